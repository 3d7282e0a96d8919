/*
 * Registers the asset-held save record's fields and editor commands, and clears stored data in
 * bulk. Hooks that run before a save or a load copy the configured location into the one held in
 * memory, from which the base class then takes its path.
 */
#include "toolkit/core/save/save_data.h"

#include "engine/storage/preferences.h"

namespace BriskTools::Core::Save {

void AssetSaveData::Describe(Engine::TypeBuilder<AssetSaveData>& type) {
    type.Name("BriskTools.Core.Save.AssetSaveData").Base<SaveData<AssetSaveData>>();
    type.Field("saveConfig", &AssetSaveData::saveConfig).Field("currentLevel", &AssetSaveData::currentLevel);
    type.Method("SaveInEditor", &AssetSaveData::SaveInEditor, {"editor"})
        .Method("LoadInEditor", &AssetSaveData::LoadInEditor, {"editor"})
        .Method("DeleteFileInEditor", &AssetSaveData::DeleteFileInEditor, {"editor"});
}

void AssetSaveData::ResetData() {
    SaveData::ResetData();
    currentLevel = 0;
}

void AssetSaveData::OnBeforeSave() {
    SaveData::OnBeforeSave();
    // Save() asks for the file path only after this hook, so a location given through
    // SetSaveConfig counts from the next save.
    saveFileConfig = saveConfig;
}

void AssetSaveData::OnBeforeLoad() {
    SaveData::OnBeforeLoad();
    saveFileConfig = saveConfig;
}

namespace SaveFileUtils {

void OpenPersistentDataFolder() {
    // The desktop has no file browser to ask; the folder is named instead.
    Engine::Log::Info("Persistent data folder: {}", PersistentDataPath());
}

void DeleteAllSaveFiles() {
    SerializationManager::SettleAll();  // pending writes would bring files back
    std::error_code ec;
    // A folder that cannot be opened gives an empty loop, not an exception.
    for (const auto& entry : std::filesystem::directory_iterator(PersistentDataPath(), ec))
        if (entry.is_regular_file(ec)) std::filesystem::remove(entry.path(), ec);
}

void DeletePrefsAllKeys() {
    Engine::Preferences::Get().DeleteAll();
}

}  // namespace SaveFileUtils
}  // namespace BriskTools::Core::Save
