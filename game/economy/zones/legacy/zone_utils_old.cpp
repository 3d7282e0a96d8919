/*
 * Ties two lists together by account id: the zones registered in this run and the records kept in
 * the save. When a zone and a record meet, the record wins and its flag goes to the zone; a zone
 * without a record has its present flag written down instead. Access to the records goes through
 * Data(), which brings the file in first, so callers need no start-up call.
 */
#include "game/economy/zones/legacy/zone_utils_old.h"

#include <algorithm>

#include "engine/runtime.h"
#include "game/economy/zones/legacy/unlock_zone_old.h"

namespace BriskTools::UnlockZone {

namespace {
// Registered zones and their records live as long as the run, across scene loads.
struct State {
    std::vector<Engine::Ref<UnlockZone_OLD>> zones;
    Engine::Ref<AllZoneSaveData_OLD> data;
    bool loaded = false;
};
State& GetState() {
    return Engine::Runtime::Current().GetStorage().Get<State>();
}
// Gives a reference, so the fallback is static and outlives the call when the zone has no account.
const std::string& IdOf(const UnlockZone_OLD& zone) {
    static const std::string none;
    return zone.Account() ? zone.Account()->Id : none;
}
}  // namespace

void ZoneSaveData_OLD::Describe(Engine::TypeBuilder<ZoneSaveData_OLD>& type) {
    type.Name("BriskTools.UnlockZone.ZoneSaveData_OLD");
    type.Field("id", &ZoneSaveData_OLD::id)
        .Field("unlock", &ZoneSaveData_OLD::unlock)
        .Field("level", &ZoneSaveData_OLD::level);
}

void AllZoneSaveData_OLD::Describe(Engine::TypeBuilder<AllZoneSaveData_OLD>& type) {
    type.Name("BriskTools.UnlockZone.AllZoneSaveData_OLD").Base<Core::Save::SaveData<AllZoneSaveData_OLD>>();
    type.Field("zoneSaveDatas", &AllZoneSaveData_OLD::zoneSaveDatas);
}

AllZoneSaveData_OLD& ZoneUtils_OLD::Data() {
    LoadAllZoneData(false);
    return *GetState().data;
}

const std::vector<Engine::Ref<UnlockZone_OLD>>& ZoneUtils_OLD::Zones() {
    State& s = GetState();
    // Empty references are dropped on each call. The result is the live list, so copy it before
    // running code that may register or remove zones.
    std::erase_if(s.zones, [](const Engine::Ref<UnlockZone_OLD>& z) { return !z; });
    return s.zones;
}

void ZoneUtils_OLD::LoadAllZoneData(bool) {
    State& s = GetState();
    if (s.loaded) return;
    // Set before the read because applying the records comes back here through UpdateZone, Record
    // and Data; with the flag still false that would recurse without end.
    s.loaded = true;
    s.data = AllZoneSaveData_OLD::Create(c_filename);
    // A missing or damaged file leaves an empty list; there is nothing to apply then.
    if (s.data->Load()) UpdateZoneFromSave();
}

void ZoneUtils_OLD::UpdateZoneFromSave() {
    const std::vector<Engine::Ref<UnlockZone_OLD>> zones = Zones();  // a zone's hooks may register others
    for (const auto& z : zones)
        if (z) UpdateZone(z.Get());
}

// The pointer goes into the vector, so it is good only until a record is added or the list is
// cleared.
ZoneSaveData_OLD* ZoneUtils_OLD::Record(const std::string& id) {
    for (ZoneSaveData_OLD& record : Data().zoneSaveDatas)
        if (record.id == id) return &record;
    return nullptr;
}

void ZoneUtils_OLD::AddZone(UnlockZone_OLD* zone) {
    if (!zone) return;
    // Loading comes before registering, so that a first load does not apply the record to this
    // zone and UpdateZone then apply it again.
    LoadAllZoneData(false);
    State& s = GetState();
    if (std::ranges::find(s.zones, Engine::Ref<UnlockZone_OLD>(zone)) == s.zones.end()) s.zones.emplace_back(zone);
    UpdateZone(zone);
}

void ZoneUtils_OLD::UpdateZone(UnlockZone_OLD* zone) {
    if (!zone) return;
    // A zone with no record writes the file at once: three new zones with different ids cause
    // three writes.
    if (const ZoneSaveData_OLD* record = Record(IdOf(*zone)))
        zone->SetUnlock(record->unlock);
    else
        SaveZoneData(zone);
}

void ZoneUtils_OLD::Write(UnlockZone_OLD& zone) {
    // An existing record changes only its flag and keeps the level it was read with.
    if (ZoneSaveData_OLD* record = Record(IdOf(zone)))
        record->unlock = zone.Unlock();
    else
        Data().zoneSaveDatas.push_back({IdOf(zone), zone.Unlock(), 0});
}

void ZoneUtils_OLD::SaveZoneData(UnlockZone_OLD* zone) {
    if (!zone) return;
    Write(*zone);
    Data().Save();
}

void ZoneUtils_OLD::SaveAllZoneData() {
    for (const auto& z : Zones())
        if (z) Write(*z);
    Data().Save();
}

void ZoneUtils_OLD::RemoveZone(UnlockZone_OLD* zone) {
    // Null matches only empty entries, so it merely prunes the list.
    std::erase_if(GetState().zones, [zone](const Engine::Ref<UnlockZone_OLD>& z) { return !z || z.Get() == zone; });
}

void ZoneUtils_OLD::RemoveAllZones() {
    // With the registry emptied first, a load started by Data() finds no zones to change.
    GetState().zones.clear();
    Data().zoneSaveDatas.clear();
    Data().Save();
}

void ZoneUtils_OLD::UpdateAllZone() {
    // Records of zones not registered now are lost here, unlike in SaveAllZoneData, which keeps
    // them.
    Data().zoneSaveDatas.clear();
    SaveAllZoneData();
}

}  // namespace BriskTools::UnlockZone
