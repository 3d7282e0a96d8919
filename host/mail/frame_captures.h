#pragma once
// FrameCaptures: the engine's screen captures in a window. The game asks
// during a frame; the host writes each capture once the frame is drawn and
// before it is shown, to a temporary file that is then renamed, so a
// reader never sees half a picture.

#include <memory>
#include <vector>

#include "engine/runtime.h"
#include "engine/services/mail.h"

namespace Host {

class FrameCaptures final : public Engine::ScreenCapture {
public:
    /// Gives the running engine this capture until destroyed.
    FrameCaptures();
    ~FrameCaptures() override;
    FrameCaptures(const FrameCaptures&) = delete;
    FrameCaptures& operator=(const FrameCaptures&) = delete;

    std::shared_ptr<const Engine::ScreenCaptureTicket> Capture(const std::filesystem::path& path) override;
    /// Writes the captures asked for: call after drawing a frame of width by
    /// height pixels in the current GL context, before swapping.
    void Flush(int width, int height);
    size_t Pending() const { return pending_.size(); }

private:
    struct Request {
        std::filesystem::path path;
        std::shared_ptr<Engine::ScreenCaptureTicket> ticket;
    };
    std::vector<Request> pending_;
    Engine::Runtime* runtime_ = nullptr;
};

}  // namespace Host
