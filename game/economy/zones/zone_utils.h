#pragma once
// ZoneUtils: the level of every unlock zone of every world, kept in one
// "SaveZone" file:
//
//     {"zoneSaveDatas":[{"Id":"Wash_Lane1","IsLocked":false,"Level":2}]}
//
// The file is read once a run; each zone gets its record when it is
// created, and the file is rewritten at each level-up. A zone's identity is
// its account id. The lock flag is written but never applied on load.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "toolkit/core/save/save_data.h"

namespace BriskTools::UnlockZone {
class UnlockZone;
}

struct ZoneSaveData {
    static void Describe(Engine::TypeBuilder<ZoneSaveData>& type);
    std::string Id;
    bool IsLocked = false;
    int32_t Level = 0;
};

class AllZoneSaveData final : public BriskTools::Core::Save::SaveData<AllZoneSaveData> {
public:
    static void Describe(Engine::TypeBuilder<AllZoneSaveData>& type);
    void Init() { zoneSaveDatas.clear(); }
    std::vector<ZoneSaveData> zoneSaveDatas;
};

class ZoneUtils {
public:
    static constexpr const char* c_filename = "SaveZone";

    /// Reads the file once a run; later calls do nothing.
    static void LoadAllZoneData(bool _updateLevelWithSave);
    /// Applies the zone's record; a zone without one is added to the file,
    /// once the file holds any record.
    static void UpdateZone(BriskTools::UnlockZone::UnlockZone* zone);
    /// Records the zone's id, lock flag and level and writes the file.
    static void SaveZoneData(BriskTools::UnlockZone::UnlockZone* zone);
    static void RemoveAllZones();
    /// The loaded records; null before the first load.
    static AllZoneSaveData* Data();
};

/// Places zone objects at a common height when enabled.
class ZoneHeightSetter final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ZoneHeightSetter>& type);
    std::vector<Engine::Ref<Engine::Transform>> _unlockZoneTransform;
    float _height = 0;

private:
    void OnEnabled() override;
};
