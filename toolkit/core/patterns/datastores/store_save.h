#pragma once
// StoreSave: the save file of a saveable store: one JSON text per element,
// by identifier ({"datas": [{"guid": ..., "value": ...}]}). Stores of one
// save name share one record in a run, so each one's save keeps the
// other's entries.

#include <string>
#include <vector>

#include "toolkit/core/save/save_data.h"

namespace BriskTools::Core::DesignPatterns::Datastores {

class StoreSave final : public Save::SaveData<StoreSave> {
public:
    struct Data {
        static void Describe(Engine::TypeBuilder<Data>& type);
        std::string guid;
        std::string value;

        const std::string& Guid() const { return guid; }
        const std::string& Value() const { return value; }
        void SetValue(std::string text) { value = std::move(text); }
    };

    static void Describe(Engine::TypeBuilder<StoreSave>& type);

    /// The run's record of that save name, made and loaded on first use.
    static StoreSave* Shared(const std::string& saveName);

    /// The stored text, or "" when the identifier is not there.
    const std::string& GetData(const std::string& guid) const;
    /// Replaces the text of that identifier, or adds an entry.
    void SetData(const std::string& guid, std::string text);

    void ResetData() override;

    std::vector<Data> datas;
};

}  // namespace BriskTools::Core::DesignPatterns::Datastores
