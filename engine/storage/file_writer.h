#pragma once
// FileWriter: saves that do not stall a frame. The main thread hands over a
// file's whole contents; one background thread writes them atomically
// (beside the target, flushed to disk, renamed over it), in the order they
// were handed over. A file handed over again before its earlier contents
// were written is written once, with the newest contents, after everything
// handed over before it.
//
// The writer belongs to the run, which drains it when it ends: a change
// handed over just before quitting is on disk once the run is gone. A read,
// move or removal of a file first waits for its pending write (Settle).
// Failures are logged on the main thread, at the end of the next frame; the
// old file is then left whole. A file that keeps failing (a full or
// read-only folder) is logged once, and again once a write of it succeeds.

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime.h"

namespace Engine {

class FileWriter final : public System {
public:
    FileWriter() = default;
    /// Drains what is still queued, then stops the thread.
    ~FileWriter() override;
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    /// The running engine's writer.
    static FileWriter& Get();

    /// Queues the contents for the path and returns at once.
    void Write(const std::filesystem::path& path, std::string contents);
    /// Writes now, on this thread, after any pending write of the path:
    /// for callers that need the outcome. False (logged) on failure.
    bool WriteNow(const std::filesystem::path& path, std::string_view contents);
    /// Returns once nothing for the path is queued or being written.
    void Settle(const std::filesystem::path& path);
    /// Returns once everything handed over has been written or has failed,
    /// and logs the failures.
    void Drain();
    /// Files handed over and not yet written.
    size_t Pending() const;

    /// Logs failures that the thread met since the last report.
    void ReportFailures();
    void RunPhase(Phase phase) override;

private:
    struct Job {
        std::filesystem::path path;
        std::string contents;
    };
    void Work();
    bool Busy(const std::filesystem::path& path) const;  // the lock is held

    mutable std::mutex mutex_;
    std::condition_variable wake_;  // a job was queued, or the thread must stop
    std::condition_variable idle_;  // a job finished
    std::deque<Job> queue_;
    std::filesystem::path writing_;  // the job the thread holds, empty when none
    bool working_ = false;
    std::vector<std::string> failures_;
    std::vector<std::string> recoveries_;
    std::set<std::filesystem::path> failing_;  // files whose last write failed
    bool stop_ = false;
    std::thread thread_;  // started with the first write
};

}  // namespace Engine
