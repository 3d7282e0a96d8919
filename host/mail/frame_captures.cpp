/*
 * Queues picture requests and settles them later. Capture only stores the path and returns a
 * ticket shared with the caller; Flush writes the files and records success or failure in those
 * tickets. The constructor registers the object with the engine when a runtime is current.
 */
#include "host/mail/frame_captures.h"

#include "host/screenshot.h"

namespace Host {

FrameCaptures::FrameCaptures() {
    runtime_ = Engine::Runtime::TryCurrent();
    if (runtime_) Engine::Mail::SetScreenCapture(this);
}

FrameCaptures::~FrameCaptures() {
    // Anyone still waiting learns that no picture comes.
    for (Request& r : pending_) {
        r.ticket->state = Engine::ScreenCaptureTicket::State::Failed;
        r.ticket->error = "the window closed";
    }
    // Withdraws only from the same runtime and only while still registered, so a capture set since
    // then stays in place.
    if (runtime_ && Engine::Runtime::TryCurrent() == runtime_ && Engine::Mail::Capture() == this)
        Engine::Mail::SetScreenCapture(nullptr);
}

std::shared_ptr<const Engine::ScreenCaptureTicket> FrameCaptures::Capture(const std::filesystem::path& path) {
    auto ticket = std::make_shared<Engine::ScreenCaptureTicket>();
    pending_.push_back({path, ticket});
    return ticket;
}

void FrameCaptures::Flush(int width, int height) {
    std::vector<Request> requests = std::move(pending_);
    // A moved-from vector has no promised contents, so it is emptied explicitly.
    pending_.clear();
    for (Request& r : requests) {
        std::filesystem::path part = r.path;
        // Appended to the full name, so shot.png is first shot.png.part in the same folder, where
        // a rename needs no copying.
        part += ".part";
        std::string error;
        std::error_code ec;
        if (!SaveScreenshot(part.string(), width, height, error)) {
            std::filesystem::remove(part, ec);
            r.ticket->error = error;
            r.ticket->state = Engine::ScreenCaptureTicket::State::Failed;
            continue;
        }
        std::filesystem::rename(part, r.path, ec);
        if (ec) {
            r.ticket->error = "the capture could not be moved to " + r.path.string() + ": " + ec.message();
            r.ticket->state = Engine::ScreenCaptureTicket::State::Failed;
            continue;
        }
        r.ticket->state = Engine::ScreenCaptureTicket::State::Written;
    }
}

}  // namespace Host
