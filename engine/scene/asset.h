#pragma once
// Asset: shared data made from content (a currency, a price table, a sound,
// a transition preset). Assets are loaded by name, shared by everything that
// names them, and outlive worlds.

#include <functional>
#include <string>
#include <string_view>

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

    /// An asset made in code. The run keeps it until Discard or the run's end.
    template <class T>
    static T& Make(std::string name) {
        auto* t = new T();
        t->name_ = std::move(name);
        t->type_ = &TypeOf<T>();
        Adopt(t);
        return *t;
    }
    /// Ends an asset made in code; Refs to it read as empty.
    static void Discard(Asset* asset);

    /// Runs once after the asset's fields are read.
    virtual void OnLoaded() {}

    /// Names a field and what is wrong with its value.
    using CheckReport = std::function<void(std::string_view field, std::string_view problem)>;
    /// Reports what is wrong with the data beyond what loading can tell (a
    /// formula that does not parse, say). The content check calls it.
    virtual void Check(const CheckReport& report) const { (void)report; }

private:
    friend class ContentLibrary;
    static void Adopt(Asset* asset);
    std::string name_;
    const TypeInfo* type_ = nullptr;
};

}  // namespace Engine
