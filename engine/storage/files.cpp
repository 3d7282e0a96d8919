/*
 * Replaces, reads and sets aside whole files. TryWriteAtomically fills a temporary file beside the
 * target, syncs it and renames it over the target, so the path holds either the old contents or
 * the complete new ones. It returns an error message, empty on success, which WriteAtomically logs
 * and turns into a bool.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace Engine::Files {

std::string TryWriteAtomically(const std::filesystem::path& path, std::string_view contents) {
    std::filesystem::path tmp = path;
    // A sibling name keeps the rename within one directory. It is the same for each write of a
    // path, so two such writes must not overlap.
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int err = errno;
        return fmt::format("Cannot write {}: {}", path.string(), std::generic_category().message(err));
    }
    const char* p = contents.data();
    size_t left = contents.size();
    bool ok = true;
    // write may accept fewer bytes than asked, so the loop goes on from where it stopped.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // Saved at once because the calls below can overwrite errno; the message should name the first
    // failure.
    int err = errno;
    if (ok && ::fsync(fd) != 0) ok = false, err = errno;
    if (::close(fd) != 0 && ok) ok = false, err = errno;
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) ok = false, err = errno;
    if (ok) return {};
    std::error_code ec;
    std::filesystem::remove(tmp, ec);
    return fmt::format("Cannot write {}: {}", path.string(), std::generic_category().message(err));
}

bool WriteAtomically(const std::filesystem::path& path, std::string_view contents) {
    const std::string error = TryWriteAtomically(path, contents);
    if (!error.empty()) Log::Error("{}", error);
    return error.empty();
}

std::optional<std::string> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // An empty file still gives an empty string; nullopt means it could not be opened.
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::filesystem::path KeepAside(const std::filesystem::path& path) {
    // Takes the first free number, so copies kept earlier are not replaced: if .damaged-1 exists,
    // .damaged-2 is tried next.
    for (int i = 1;; ++i) {
        std::filesystem::path aside = path;
        aside += ".damaged-" + std::to_string(i);
        if (std::filesystem::exists(aside)) continue;
        std::error_code ec;
        std::filesystem::rename(path, aside, ec);
        if (ec) Log::Error("Cannot keep {} aside: {}", path.string(), ec.message());
        return aside;
    }
}

}  // namespace Engine::Files
