/*
 * Picks the data folder and holds it for one process through an flock on a file inside it. Acquire
 * makes the folder, opens the lock file, locks it, then tries a write. The lock lasts as long as
 * the descriptor, so the DataFolderLock must outlive all use of the folder.
 */
#include "app/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace Garage::App {

std::filesystem::path DefaultDataFolder() {
    // A variable set to an empty string counts as unset, so the path never starts from nothing.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "garage";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "garage";
    return std::filesystem::current_path() / "garage-data";
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

bool DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "The data folder " + folder.string() + " cannot be made: " + ec.message();
        return false;
    }
    std::filesystem::path lock = folder / "garage.lock";
    fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error = "The data folder " + folder.string() + " cannot be written: " + std::strerror(errno);
        return false;
    }
    // LOCK_NB makes a second copy fail at once instead of waiting. A leftover garage.lock does no
    // harm, since the kernel drops the lock when its process ends.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        error = "Another copy of the game is using the data folder " + folder.string() +
                "; close it or choose another folder with --data-dir";
        ::close(fd_);
        // Keeps the destructor from closing this number again.
        fd_ = -1;
        return false;
    }
    // A folder can be open for a lock and still refuse new files.
    std::filesystem::path probe = folder / ".write-test";
    int p = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (p < 0 || ::write(p, "ok", 2) != 2) {
        error = "The data folder " + folder.string() + " cannot be written: " + std::strerror(errno);
        if (p >= 0) ::close(p);
        return false;
    }
    ::close(p);
    ::unlink(probe.c_str());
    return true;
}

}  // namespace Garage::App
