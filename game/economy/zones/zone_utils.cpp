/*
 * Holds the zone records in run-wide storage and mirrors them to disk. LoadAllZoneData has to come
 * first, because until then Data() is null and the other calls return without effect. Afterwards
 * UpdateZone hands a record to its zone, while SaveZoneData copies the zone's state into the list
 * and writes it out. A separate small component sets the height of zone objects.
 */
#include "game/economy/zones/zone_utils.h"

#include "engine/core/storage.h"
#include "engine/runtime.h"
#include "engine/scene/transform.h"
#include "game/economy/zones/unlock_zone.h"

namespace {
// The loaded records live as long as the run, across world loads.
struct ZoneSaveState {
    Engine::Ref<AllZoneSaveData> data;
};
ZoneSaveState& State() {
    return Engine::Runtime::Current().GetStorage().Get<ZoneSaveState>();
}
const std::string& IdOf(BriskTools::UnlockZone::UnlockZone& zone) {
    // Static, so that a reference can be returned even for a zone without an account.
    static const std::string none;
    return zone.Account() ? zone.Account()->Id : none;
}
}  // namespace

void ZoneSaveData::Describe(Engine::TypeBuilder<ZoneSaveData>& type) {
    type.Name("ZoneSaveData");
    type.Field("Id", &ZoneSaveData::Id).Field("IsLocked", &ZoneSaveData::IsLocked).Field("Level", &ZoneSaveData::Level);
}

void AllZoneSaveData::Describe(Engine::TypeBuilder<AllZoneSaveData>& type) {
    type.Name("AllZoneSaveData").Base<BriskTools::Core::Save::SaveData<AllZoneSaveData>>();
    type.Field("zoneSaveDatas", &AllZoneSaveData::zoneSaveDatas);
}

AllZoneSaveData* ZoneUtils::Data() {
    return State().data.Get();
}

void ZoneUtils::LoadAllZoneData(bool) {
    ZoneSaveState& s = State();
    if (s.data) return;
    AllZoneSaveData* data = AllZoneSaveData::Create(c_filename);
    s.data = data;
    // A failed load ends in an empty list, not a missing one, so Data() is usable either way.
    if (!data->Load()) data->Init();
}

void ZoneUtils::UpdateZone(BriskTools::UnlockZone::UnlockZone* zone) {
    AllZoneSaveData* data = Data();
    // An empty list stops here, before the save at the end, so the first record of a run without
    // any comes from a direct SaveZoneData call.
    if (!zone || !data || data->zoneSaveDatas.empty()) return;
    const std::string& id = IdOf(*zone);
    for (const ZoneSaveData& record : data->zoneSaveDatas)
        if (record.Id == id) {
            ZoneSaveData copy = record;  // the zone's hooks may write the list
            zone->SetSave(copy);
            return;
        }
    SaveZoneData(zone);
}

void ZoneUtils::SaveZoneData(BriskTools::UnlockZone::UnlockZone* zone) {
    AllZoneSaveData* data = Data();
    if (!zone || !data) return;
    const std::string& id = IdOf(*zone);
    // The pointer goes into the vector, so it must not be used after a push_back; the code below
    // does one or the other.
    ZoneSaveData* found = nullptr;
    for (ZoneSaveData& record : data->zoneSaveDatas)
        if (record.Id == id) found = &record;
    if (!found) {
        data->zoneSaveDatas.push_back({id, zone->IsLocked(), zone->Level()});
    } else {
        found->IsLocked = zone->IsLocked();
        found->Level = zone->Level();
    }
    data->Save();
}

// Zones in the scene keep their level, and the next save of one puts its record back.
void ZoneUtils::RemoveAllZones() {
    AllZoneSaveData* data = Data();
    if (!data) return;
    data->zoneSaveDatas.clear();
    data->Save();
}

void ZoneHeightSetter::Describe(Engine::TypeBuilder<ZoneHeightSetter>& type) {
    type.Name("ZoneHeightSetter").Base<Engine::Component>();
    type.Field("_unlockZoneTransform", &ZoneHeightSetter::_unlockZoneTransform)
        .Field("_height", &ZoneHeightSetter::_height);
}

void ZoneHeightSetter::OnEnabled() {
    for (const auto& t : _unlockZoneTransform) {
        if (!t) continue;
        // Only the local y changes: at height 0.5, a zone at (2, 0, 3) moves to (2, 0.5, 3).
        Engine::Vector3 p = t->LocalPosition();
        t->SetLocalPosition(Engine::Vector3(p.x, _height, p.z));
    }
}
