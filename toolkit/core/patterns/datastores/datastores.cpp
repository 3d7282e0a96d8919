/*
 * Keeps the state of catalogue elements as text entries in a save record, looked up by element
 * guid. On loading, a store gets its record from StoreSave::Shared and hands it to its elements,
 * which read their text through SavedText. On saving, elements put text back through WriteText,
 * which changes only the record in memory until the store saves it. The store must therefore be
 * initialized before its elements can save.
 */
#include <cstdio>
#include <map>

#include "engine/runtime.h"
#include "toolkit/core/patterns/datastores/element.h"
#include "toolkit/core/patterns/datastores/store.h"
#include "toolkit/core/patterns/datastores/store_save.h"

namespace BriskTools::Core::DesignPatterns::Datastores {

// ---- Element -----------------------------------------------------------------------

void Element::Describe(Engine::TypeBuilder<Element>& type) {
    type.Name("BriskTools.Core.DesignPatterns.Datastores.Element").Base<Engine::Asset>();
    type.Field("guid", &Element::guid).Field("_name", &Element::_name);
}

std::string Element::NewGuid() {
    Engine::Random& random = Engine::Runtime::Current().GetRandom();
    uint32_t w[4];
    for (uint32_t& word : w) word = random.NextUInt();
    // Only the top four bits of the low half change: 0x12345678 becomes 0x12344678 and prints as
    // 1234-4678.
    w[1] = (w[1] & 0xffff0fffu) | 0x00004000u;  // version 4: random
    // The top two bits become 10, so the fourth group starts with 8, 9, a or b.
    w[2] = (w[2] & 0x3fffffffu) | 0x80000000u;  // the standard variant
    // 32 hex digits, four hyphens and the terminating null.
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%04x%08x", w[0], w[1] >> 16, w[1] & 0xffffu, w[2] >> 16,
                  w[2] & 0xffffu, w[3]);
    return text;
}

void Element::Initialize() {
    // Set before the callbacks run, so one that calls AfterInitialization again is served at once
    // and not queued.
    initialized = true;
    // The queue is moved out and replaced by an empty one before it is invoked, so a second
    // Initialize doesn't repeat these calls.
    Engine::Event<> waiting = std::move(OnInitialize);
    OnInitialize = Engine::Event<>();
    waiting.Invoke();
}

void Element::Check(const CheckReport& report) const {
    if (guid.empty()) report("guid", "is empty: its saved state would mix with other elements'");
}

// ---- ElementSaveable ---------------------------------------------------------------

void ElementSaveable<>::ElementSave::Describe(Engine::TypeBuilder<ElementSave>& type) {
    type.Name("BriskTools.Core.DesignPatterns.Datastores.ElementSaveable.ElementSave");
}

void ElementSaveable<>::Describe(Engine::TypeBuilder<ElementSaveable<>>& type) {
    type.Name("BriskTools.Core.DesignPatterns.Datastores.ElementSaveable").Base<Element>();
}

std::string ElementSaveable<>::SavedText() const {
    const StoreSave* save = storeSave.Get();
    // No store save and no entry both come back as empty text, which
    // ElementSaveable<T>::Initialize treats as nothing saved.
    return save ? save->GetData(guid) : std::string();
}

bool ElementSaveable<>::WriteText(const std::string& text) const {
    StoreSave* save = storeSave.Get();
    if (!save) {
        Engine::Log::Error("Element {} ({}) has no store save to keep its state in", _name, guid);
        return false;
    }
    save->SetData(guid, text);
    return true;
}

// ---- Stores ------------------------------------------------------------------------

void Store<>::Describe(Engine::TypeBuilder<Store<>>& type) {
    type.Name("BriskTools.Core.DesignPatterns.Datastores.Store").Base<Engine::Asset>();
}

void StoreSave::Data::Describe(Engine::TypeBuilder<Data>& type) {
    type.Name("BriskTools.Core.DesignPatterns.Datastores.StoreSave.Data");
    // These names are the keys in the save file; renaming one would cut off entries already
    // written.
    type.Field("guid", &Data::guid).Field("value", &Data::value);
}

void StoreSave::Describe(Engine::TypeBuilder<StoreSave>& type) {
    type.Name("BriskTools.Core.DesignPatterns.Datastores.StoreSave").Base<Save::SaveData<StoreSave>>();
    type.Field("datas", &StoreSave::datas);
}

namespace {
struct SharedStoreSaves {
    std::map<std::string, Engine::Ref<StoreSave>> byName;
};
}  // namespace

StoreSave* StoreSave::Shared(const std::string& saveName) {
    auto& shared = Engine::Runtime::Current().GetStorage().Get<SharedStoreSaves>();
    // Indexing adds an empty reference for a new name; it is filled in below once the record has
    // been loaded.
    if (StoreSave* known = shared.byName[saveName].Get()) return known;
    StoreSave* save = Create(saveName);
    save->Load();  // a missing file gives an empty list
    shared.byName[saveName] = save;
    return save;
}

const std::string& StoreSave::GetData(const std::string& guid) const {
    // Static, so that a reference to it can be returned. A reference to a stored value may not
    // outlast the next SetData, which can move the entries; SavedText takes a copy.
    static const std::string none;
    for (const Data& d : datas)
        if (d.guid == guid) return d.value;
    return none;
}

void StoreSave::SetData(const std::string& guid, std::string text) {
    // Replacing in place keeps one entry per guid, so the first match found by GetData is the
    // current one.
    for (Data& d : datas)
        if (d.guid == guid) {
            d.value = std::move(text);
            return;
        }
    datas.push_back({guid, std::move(text)});
}

void StoreSave::ResetData() {
    SaveData::ResetData();
    datas.clear();
}

}  // namespace BriskTools::Core::DesignPatterns::Datastores
