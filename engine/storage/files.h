#pragma once
// Files that must never be left half written.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

/// Writes beside the target, flushes to disk and renames over it, so that a
/// crash leaves the old file or the new one. False (logged) on any failure,
/// with the old file untouched.
bool WriteAtomically(const std::filesystem::path& path, std::string_view contents);
/// The same without logging, for any thread: the failure's text, empty on success.
std::string TryWriteAtomically(const std::filesystem::path& path, std::string_view contents);
std::optional<std::string> ReadAll(const std::filesystem::path& path);
/// Moves a damaged file aside as NAME.damaged-N and returns the new path.
std::filesystem::path KeepAside(const std::filesystem::path& path);

}  // namespace Engine::Files
