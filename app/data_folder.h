#pragma once
// The player's data folder: chosen, made, and held by one running copy.

#include <filesystem>
#include <string>

namespace Garage::App {

/// $XDG_DATA_HOME/garage, else ~/.local/share/garage.
std::filesystem::path DefaultDataFolder();

/// Makes the folder, checks that it can be written and takes its lock.
/// On failure, error says why in a sentence for the player.
class DataFolderLock {
public:
    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    bool Acquire(const std::filesystem::path& folder, std::string& error);

private:
    int fd_ = -1;
};

}  // namespace Garage::App
