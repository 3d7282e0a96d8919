/*
 * Appends each event as one line and tracks the file's length in size_, so that it need not ask
 * the disk before every write.
 */
#include "host/services/event_log.h"

#include <fstream>

#include "engine/core/log.h"

namespace Host {

EventLog::EventLog(std::filesystem::path file, uint64_t maxBytes) : file_(std::move(file)), maxBytes_(maxBytes) {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    // Carries on from an earlier run's file, so the bound holds across restarts.
    auto size = std::filesystem::file_size(file_, ec);
    size_ = ec ? 0 : size;
}

std::filesystem::path EventLog::OldFile() const {
    std::filesystem::path old = file_;
    old += ".old";
    return old;
}

void EventLog::Append(const Engine::Json& event) {
    std::string line = event.dump() + "\n";
    if (line.size() > maxBytes_) {
        Engine::Log::Warning("An analytics event of {} bytes is longer than the event file may be; it is dropped",
                             line.size());
        return;
    }
    std::error_code ec;
    // With a bound of 100 and 90 bytes written, a line of 10 still fits; one of 11 starts a new
    // file.
    if (size_ + line.size() > maxBytes_) {
        std::filesystem::rename(file_, OldFile(), ec);
        if (ec) std::filesystem::remove(file_, ec);
        size_ = 0;
    }
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    out << line;
    out.flush();
    if (!out) {
        // Warns once per run of failures; a write that succeeds arms the warning again.
        if (!failed_) Engine::Log::Warning("Analytics events cannot be written to {}", file_.string());
        failed_ = true;
        return;
    }
    failed_ = false;
    size_ += line.size();
}

}  // namespace Host
