#pragma once
// Where a save record's file lives.

#include <cstdint>
#include <string>

#include "engine/reflection/type_info.h"

namespace BriskTools::Core::Save {

enum class DirectoryMode : int32_t { RelativeToPersistentDataPath = 0, FullPath = 1 };

/// Joins two path parts with one separator; an empty part adds nothing and
/// an absolute second part stands alone.
std::string JoinPath(const std::string& a, const std::string& b);
/// The run's persistent data folder.
std::string PersistentDataPath();

struct FileConfiguration {
    static void Describe(Engine::TypeBuilder<FileConfiguration>& type);

    DirectoryMode directoryMode = DirectoryMode::RelativeToPersistentDataPath;
    std::string directory;
    std::string fileName = "mySave";
    std::string fileExtension = "save";

    FileConfiguration() = default;
    FileConfiguration(DirectoryMode mode, std::string dir, std::string name, std::string extension);
    /// From a full path: mode FullPath, its folder, name and extension.
    explicit FileConfiguration(const std::string& fullpath);

    std::string fileDirectory() const;
    std::string GetFilePath() const;

    /// The name unchanged below iteration 2, else name + "_" + four digits.
    static std::string GetFileIterationName(const std::string& fileName, int iteration);
    /// A FullPath copy named for the iteration; -1 takes the first free one.
    static FileConfiguration CreateIterationFrom(const FileConfiguration& config, int iterationIndex);
};

}  // namespace BriskTools::Core::Save
