#pragma once
// EventLog: analytics events as JSON lines in a file that never grows past
// its bound. When a line would take it over, the file becomes NAME.old
// (replacing the one before) and a new file starts.

#include <cstdint>
#include <filesystem>

#include "engine/reflection/json.h"

namespace Host {

class EventLog {
public:
    EventLog(std::filesystem::path file, uint64_t maxBytes);

    /// Appends one line; a line longer than the bound is dropped.
    void Append(const Engine::Json& event);

    const std::filesystem::path& File() const { return file_; }
    std::filesystem::path OldFile() const;

private:
    std::filesystem::path file_;
    uint64_t maxBytes_;
    uint64_t size_ = 0;
    bool failed_ = false;
};

}  // namespace Host
