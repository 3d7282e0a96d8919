/*
 * Passes file contents from callers to one background thread and carries the outcomes back. Write
 * queues jobs and Work takes them from the front, with mutex_ guarding what they share; wake_
 * rouses the thread and idle_ rouses those waiting for a job to finish. The thread only stores its
 * messages, and ReportFailures logs them on whichever thread calls it.
 */
#include "engine/storage/file_writer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace Engine {

FileWriter& FileWriter::Get() {
    return Runtime::Current().Writer();
}

FileWriter::~FileWriter() {
    Drain();
    {
        // Setting the flag under the lock keeps the thread from missing it between testing its
        // condition and going to sleep.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void FileWriter::Write(const std::filesystem::path& path, std::string contents) {
    {
        std::lock_guard lock(mutex_);
        // Older contents still waiting are stale: the newest go after
        // everything handed over before them.
        std::erase_if(queue_, [&](const Job& job) { return job.path == path; });
        queue_.push_back({path, std::move(contents)});
        if (!thread_.joinable()) thread_ = std::thread(&FileWriter::Work, this);
    }
    wake_.notify_one();
}

bool FileWriter::WriteNow(const std::filesystem::path& path, std::string_view contents) {
    // An older queued job for this path could otherwise run later and replace these newer
    // contents.
    Settle(path);
    return Files::WriteAtomically(path, contents);
}

bool FileWriter::Busy(const std::filesystem::path& path) const {
    if (working_ && writing_ == path) return true;
    return std::any_of(queue_.begin(), queue_.end(), [&](const Job& job) { return job.path == path; });
}

void FileWriter::Settle(const std::filesystem::path& path) {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return !Busy(path); });
}

void FileWriter::Drain() {
    {
        std::unique_lock lock(mutex_);
        // The job being written has already left the queue, so an empty queue alone does not mean
        // the work is done.
        idle_.wait(lock, [&] { return queue_.empty() && !working_; });
    }
    ReportFailures();
}

size_t FileWriter::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size() + (working_ ? 1 : 0);
}

void FileWriter::ReportFailures() {
    std::vector<std::string> failures, recoveries;
    {
        // Swapping takes each message out once and lets the logging run without holding up the
        // worker.
        std::lock_guard lock(mutex_);
        failures.swap(failures_);
        recoveries.swap(recoveries_);
    }
    for (const std::string& failure : failures) Log::Error("{}", failure);
    for (const std::string& recovery : recoveries) Log::Info("{}", recovery);
}

void FileWriter::RunPhase(Phase) {
    ReportFailures();
}

void FileWriter::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, with nothing left
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // Recorded before the lock is released, so Busy finds the path either in the queue or
        // here, with no gap between.
        writing_ = job.path;
        working_ = true;
        lock.unlock();
        std::string error = Files::TryWriteAtomically(job.path, job.contents);
        lock.lock();
        working_ = false;
        writing_.clear();
        if (!error.empty()) {
            // insert reports true only for a path not already failing, so a run of failures leaves
            // one message until a success erases the path.
            if (failing_.insert(job.path).second)
                failures_.push_back(error + "; the last good file is kept, and writes of it go on being tried");
        } else if (failing_.erase(job.path) != 0) {
            recoveries_.push_back(job.path.string() + " is written again");
        }
        idle_.notify_all();
    }
}

}  // namespace Engine
