/*
 * Turns a folder, name and extension into a save file's path, and back again from a full path.
 * GetFilePath asks fileDirectory for the folder, which puts the run's data folder in front in
 * relative mode, and JoinPath sets the separators. CreateIterationFrom builds numbered variants on
 * the same path code and can probe the disk for an unused one.
 */
#include "toolkit/core/save/file_configuration.h"

#include <filesystem>

#include "engine/runtime.h"

namespace BriskTools::Core::Save {

std::string JoinPath(const std::string& a, const std::string& b) {
    if (b.empty()) return a;
    if (a.empty() || b.front() == '/') return b;
    return a.back() == '/' ? a + b : a + "/" + b;
}

std::string PersistentDataPath() {
    return Engine::Runtime::Current().GetOptions().dataDir.string();
}

void FileConfiguration::Describe(Engine::TypeBuilder<FileConfiguration>& type) {
    Engine::DescribeEnum<DirectoryMode>({{"RelativeToPersistentDataPath", DirectoryMode::RelativeToPersistentDataPath},
                                         {"FullPath", DirectoryMode::FullPath}});
    type.Name("BriskTools.Core.Save.FileConfiguration")
        .Field("directoryMode", &FileConfiguration::directoryMode)
        .Field("directory", &FileConfiguration::directory)
        .Field("fileName", &FileConfiguration::fileName)
        .Field("fileExtension", &FileConfiguration::fileExtension);
}

FileConfiguration::FileConfiguration(DirectoryMode mode, std::string dir, std::string name, std::string extension)
    : directoryMode(mode), directory(std::move(dir)), fileName(std::move(name)), fileExtension(std::move(extension)) {}

// For "/data/run.1.save" this gives folder "/data", name "run.1" and extension "save", as only the
// last dot splits.
FileConfiguration::FileConfiguration(const std::string& fullpath) : directoryMode(DirectoryMode::FullPath) {
    std::filesystem::path p(fullpath);
    directory = p.parent_path().string();
    fileName = p.stem().string();
    std::string ext = p.extension().string();
    // extension() keeps its leading dot, while GetFilePath adds one itself, so the dot is dropped
    // here.
    fileExtension = ext.empty() ? ext : ext.substr(1);
}

std::string FileConfiguration::fileDirectory() const {
    // Any mode but 0 takes the folder as it stands.
    return directoryMode == DirectoryMode::RelativeToPersistentDataPath ? JoinPath(PersistentDataPath(), directory)
                                                                        : directory;
}

std::string FileConfiguration::GetFilePath() const {
    return JoinPath(fileDirectory(), fileName + "." + fileExtension);
}

std::string FileConfiguration::GetFileIterationName(const std::string& name, int iteration) {
    if (iteration < 2) return name;
    char suffix[16];
    // Four digits is a minimum width: 7 gives "_0007" and 12345 gives "_12345". The largest int
    // still fits the buffer.
    std::snprintf(suffix, sizeof suffix, "_%04d", iteration);
    return name + suffix;
}

FileConfiguration FileConfiguration::CreateIterationFrom(const FileConfiguration& config, int iterationIndex) {
    auto make = [&](int i) {
        // The folder is already resolved here, so the copy must be FullPath, or the data folder
        // would be put in front twice.
        return FileConfiguration(DirectoryMode::FullPath, config.fileDirectory(),
                                 GetFileIterationName(config.fileName, i), config.fileExtension);
    };
    if (iterationIndex != -1) return make(iterationIndex);
    // Indices 0 and 1 both give the plain name, so numbering starts at "_0002". Nothing is created
    // here: until the caller writes the file, another search returns the same name.
    for (int i = 0;; ++i) {
        FileConfiguration c = make(i);
        if (!std::filesystem::exists(c.GetFilePath())) return c;
    }
}

}  // namespace BriskTools::Core::Save
