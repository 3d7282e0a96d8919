#pragma once
// SaveData<T>: a save record (a configuration asset) that knows its file.
// Save() writes its persistent fields as one compact JSON object; Load()
// overwrites the live record from the file, and a missing or unreadable
// file resets it. An unreadable file is first kept aside as
// NAME.damaged-N, so the next save cannot overwrite what it held.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "toolkit/core/save/file_configuration.h"
#include "toolkit/core/save/serialization_manager.h"

namespace BriskTools::Core::Save {

template <class T>
struct SaveManager {
    static bool Save(const T& data, const std::string& filePath, SerializationManager::ExistingFileResolveMode mode) {
        return SerializationManager::SaveToJson(data, filePath, mode);
    }
    /// A new record read from the file; null when the file is missing
    /// (quietly) or cannot be read (logged).
    static T* Load(const std::string& filePath) {
        SerializationManager::Settle(filePath);
        std::error_code ec;
        if (!std::filesystem::exists(filePath, ec)) return nullptr;
        T& data = Engine::Asset::Make<T>(std::string(Engine::TypeOf<T>().name));
        if (LoadTo(data, filePath)) return &data;
        Engine::Asset::Discard(&data);
        return nullptr;
    }
    static bool LoadTo(T& data, const std::string& filePath, const std::vector<std::string_view>& ignoredKeys = {}) {
        return SerializationManager::OverwriteFromJson(data, filePath, ignoredKeys);
    }
    static void DeleteSaveFile(const std::string& filePath) {
        SerializationManager::Settle(filePath);  // a pending write would bring it back
        std::error_code ec;
        if (!std::filesystem::exists(filePath, ec)) return;
        if (!std::filesystem::remove(filePath, ec) || ec)
            Engine::Log::Error("[Save] Error deleting the file at {}", filePath);
    }
};

template <class T>
class SaveData : public Engine::Asset {
public:
    static constexpr std::string_view defaultSaveExtension = "save";
    static constexpr std::string_view defaultSaveSubFolder = "";

    static void Describe(Engine::TypeBuilder<SaveData>& type) {
        type.Name("BriskTools.Core.Save.SaveData`1").template Base<Engine::Asset>();
    }

    /// A new record kept by the run; the caller sets saveFileConfig.
    static T* Create() { return &Engine::Asset::Make<T>(std::string(Engine::TypeOf<T>().name)); }
    static T* Create(const FileConfiguration& config) {
        T* t = Create();
        t->saveFileConfig = config;
        return t;
    }
    static T* Create(const std::string& saveName) {
        return Create(FileConfiguration(DirectoryMode::RelativeToPersistentDataPath, std::string(defaultSaveSubFolder),
                                        saveName, std::string(defaultSaveExtension)));
    }
    static T* Duplicate(T* record) { return record; }

    /// Writes the file; false (logged) when it could not be written, the old file kept.
    bool Save() {
        OnBeforeSave();
        bool ok = SaveManager<T>::Save(Self(), saveFileConfig.GetFilePath(),
                                       SerializationManager::ExistingFileResolveMode::Replace);
        OnAfterSave();
        return ok;
    }

    /// Hands the file's text to the run's writer and returns at once; the
    /// disk is written behind the frame, and a failure logged later.
    void SaveInBackground() {
        OnBeforeSave();
        SerializationManager::SaveToJsonInBackground(Self(), saveFileConfig.GetFilePath());
        OnAfterSave();
    }

    bool Load() {
        OnBeforeLoad();
        std::string path = saveFileConfig.GetFilePath();
        if (SaveManager<T>::LoadTo(Self(), path, KeysIgnoredOnLoad())) {
            OnAfterLoad();
            return true;
        }
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) Engine::Files::KeepAside(path);
        ResetData();
        OnAfterLoad();
        return false;
    }

    void DeleteFile() { SaveManager<T>::DeleteSaveFile(saveFileConfig.GetFilePath()); }

    /// Held in memory only; never written to the file.
    FileConfiguration saveFileConfig;

    virtual void ResetData() { Engine::Log::Info("{}) SaveData.ResetData()", saveFileConfig.fileName); }
    virtual void OnBeforeSave() {}
    virtual void OnAfterSave() {}
    virtual void OnBeforeLoad() {}
    virtual void OnAfterLoad() {}

protected:
    /// Keys that a file may carry but loading must not apply.
    virtual std::vector<std::string_view> KeysIgnoredOnLoad() const { return {}; }

private:
    T& Self() { return static_cast<T&>(*this); }
};

/// A save record held by a configuration asset: the game save, the world saves.
class AssetSaveData : public SaveData<AssetSaveData> {
public:
    static void Describe(Engine::TypeBuilder<AssetSaveData>& type);

    int32_t currentLevel = 0;
    /// Shown for information; never written.
    std::string lastSaveDate;

    void ResetData() override;
    void OnBeforeSave() override;
    void OnBeforeLoad() override;

    void SaveInEditor() { Save(); }
    void LoadInEditor() { Load(); }
    void DeleteFileInEditor() { DeleteFile(); }

    const FileConfiguration& SaveConfig() const { return saveConfig; }
    void SetSaveConfig(FileConfiguration config) { saveConfig = std::move(config); }

protected:
    /// The file's location comes from the asset alone: a location inside
    /// a file would let a damaged file choose where the next save goes.
    std::vector<std::string_view> KeysIgnoredOnLoad() const override { return {"saveConfig"}; }

    FileConfiguration saveConfig;
};

/// Maintenance commands over the persistent data folder.
namespace SaveFileUtils {
void OpenPersistentDataFolder();
/// Deletes every file directly inside the folder; subfolders stay.
void DeleteAllSaveFiles();
void DeletePrefsAllKeys();
}  // namespace SaveFileUtils

}  // namespace BriskTools::Core::Save
