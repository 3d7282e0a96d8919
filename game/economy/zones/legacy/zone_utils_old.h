#pragma once
// ZoneUtils_OLD: the registry and save of the legacy zones. Each zone is
// recorded by its account id with whether it is unlocked:
//
//     {"zoneSaveDatas":[{"id":"Shed","unlock":true,"level":0}]}
//
// The file is the legacy zones' own, "SaveZone_OLD", so that it never meets
// the current zones' "SaveZone". It is read on first use; a zone that goes
// away (with its scene) is only unregistered and keeps its record.
#include <string>
#include <vector>

#include "toolkit/core/save/save_data.h"

namespace BriskTools::UnlockZone {

class UnlockZone_OLD;

struct ZoneSaveData_OLD {
    static void Describe(Engine::TypeBuilder<ZoneSaveData_OLD>& type);
    std::string id;
    bool unlock = false;
    int32_t level = 0;  // never written
};

class AllZoneSaveData_OLD final : public Core::Save::SaveData<AllZoneSaveData_OLD> {
public:
    static void Describe(Engine::TypeBuilder<AllZoneSaveData_OLD>& type);
    void ResetData() override { zoneSaveDatas.clear(); }
    std::vector<ZoneSaveData_OLD> zoneSaveDatas;
};

class ZoneUtils_OLD {
public:
    static constexpr const char* c_filename = "SaveZone_OLD";

    /// Registers the zone (once) and applies its record, or records it.
    static void AddZone(UnlockZone_OLD* zone);
    /// The zone's record gives its unlock flag; without one the zone is recorded.
    static void UpdateZone(UnlockZone_OLD* zone);
    /// Unregisters the zone; its record stays.
    static void RemoveZone(UnlockZone_OLD* zone);
    /// Forgets every zone and record, and writes the empty file.
    static void RemoveAllZones();
    /// Records every registered zone and writes once.
    static void SaveAllZoneData();
    /// Records the zone's unlock flag and writes the file.
    static void SaveZoneData(UnlockZone_OLD* zone);
    /// Reads the file (once a run; later calls do nothing) and applies it to
    /// the registered zones. The argument is not used.
    static void LoadAllZoneData(bool updateLevelWithSave);
    static void UpdateZoneFromSave();
    /// Empties the records, then records every registered zone again.
    static void UpdateAllZone();

    /// The records, read on first use.
    static AllZoneSaveData_OLD& Data();
    static const std::vector<Engine::Ref<UnlockZone_OLD>>& Zones();

private:
    static ZoneSaveData_OLD* Record(const std::string& id);
    static void Write(UnlockZone_OLD& zone);
};

}  // namespace BriskTools::UnlockZone
