#pragma once
// ClearBackend: the simplest drawing a window can have. It fills the screen
// with the sky colour of the frame's lighting and draws nothing else.

#include "engine/render/render_frame.h"

namespace Host {

class ClearBackend final : public Engine::RenderBackend {
public:
    void Draw(const Engine::RenderFrame& frame) override;
};

}  // namespace Host
