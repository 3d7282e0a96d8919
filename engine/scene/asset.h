#pragma once
// Asset: shared data made from content (a currency, a price table, a sound,
// a transition preset). Assets are loaded by name, shared by everything that
// names them, and outlive worlds.

#include <string>

#include "engine/core/ref.h"
#include "engine/reflection/type_info.h"

namespace Engine {

class Asset : public Entity {
public:
    static void Describe(TypeBuilder<Asset>& type);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const TypeInfo& Type() const { return *type_; }

    /// A shallow copy of the same type: fields copied, references shared.
    Asset* Copy() const;

    /// Runs once after the asset's fields are read.
    virtual void OnLoaded() {}

private:
    friend class ContentLibrary;
    std::string name_;
    const TypeInfo* type_ = nullptr;
};

}  // namespace Engine
