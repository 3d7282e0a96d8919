#pragma once
// Reads and writes save records as compact UTF-8 JSON (or CBOR bytes).
// Writes go to a temporary file that is flushed and renamed over the old
// one, so a failed save keeps the previous file whole. A save in the
// background hands the text to the run's file writer and returns at once;
// reads, removals and saves of a file wait for its pending write first.

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content.h"
#include "engine/scene/asset.h"

namespace BriskTools::Core::Save {

enum class SaveFormat : int32_t { Json = 0, Binary = 1 };

namespace SerializationManager {

enum class ExistingFileResolveMode : int32_t { Replace = 0, Increment = 1, Ignore = 2 };

bool ResolveExistingFile(ExistingFileResolveMode mode, const std::string& fullPath, std::string& newFullPath);
/// Makes the file's folder, then resolves by mode. False: nothing may be written.
bool ResolvePathConflict(const std::string& filePath, std::string& newFilePath, ExistingFileResolveMode mode);

/// The compact text of a described object: fields in declaration order, base first.
std::string ToCompactJson(const Engine::TypeInfo& type, const void* object);

bool SaveToJson(const Engine::TypeInfo& type, const void* object, const std::string& filePath,
                ExistingFileResolveMode mode);
/// Replaces the file with the object's text without waiting for the disk;
/// a failure is logged at the end of a later frame. False: nothing queued.
bool SaveToJsonInBackground(const Engine::TypeInfo& type, const void* object, const std::string& filePath);
/// Returns once no background write of the file is pending.
void Settle(const std::string& filePath);
/// Returns once no background write is pending at all.
void SettleAll();
/// Overwrites the object from the file. A file that is missing gives false
/// quietly; one that cannot be read or fits the object badly gives false,
/// logged, and leaves the object as it was. Keys in ignoredKeys are skipped.
bool OverwriteFromJson(const Engine::TypeInfo& type, void* object, const std::string& filePath,
                       const std::vector<std::string_view>& ignoredKeys = {});
bool SaveToBinary(const Engine::TypeInfo& type, const void* object, const std::string& filePath,
                  ExistingFileResolveMode mode);
bool OverwriteFromBinary(const Engine::TypeInfo& type, void* object, const std::string& filePath);

template <class T>
const void* Address(const T& value) {
    if constexpr (std::is_base_of_v<Engine::Entity, T>) {
        return static_cast<const Engine::Entity*>(&value);
    } else {
        return &value;
    }
}
/// The described type of a value: an asset's own type, which may be derived.
template <class T>
const Engine::TypeInfo& TypeOfValue(const T& value) {
    if constexpr (std::is_base_of_v<Engine::Asset, T>) {
        return value.Type();  // records come from content or Asset::Make, which set it
    } else {
        return Engine::TypeOf<T>();
    }
}

template <class T>
bool SaveToJson(const T& data, const std::string& filePath, ExistingFileResolveMode mode) {
    return SaveToJson(TypeOfValue(data), Address(data), filePath, mode);
}
template <class T>
bool SaveToJsonInBackground(const T& data, const std::string& filePath) {
    return SaveToJsonInBackground(TypeOfValue(data), Address(data), filePath);
}
template <class T>
bool OverwriteFromJson(T& data, const std::string& filePath, const std::vector<std::string_view>& ignoredKeys = {}) {
    return OverwriteFromJson(TypeOfValue(data), const_cast<void*>(Address(data)), filePath, ignoredKeys);
}

}  // namespace SerializationManager
}  // namespace BriskTools::Core::Save
