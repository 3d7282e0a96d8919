/*
 * Clears colour, depth and stencil together, at full alpha, and needs a current GL context on the
 * calling thread.
 */
#include "host/clear_backend.h"

#include <GLES3/gl3.h>

namespace Host {

void ClearBackend::Draw(const Engine::RenderFrame& frame) {
    const Engine::Color& sky = frame.settings.ambientSkyColor;
    glViewport(0, 0, frame.width, frame.height);
    glClearColor(sky.r, sky.g, sky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace Host
