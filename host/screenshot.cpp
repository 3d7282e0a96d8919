/*
 * Reads the bound framebuffer back through GL, resolving it first if it is multisampled, then
 * turns the rows over and writes them as a PNG. It needs a current context. On failure it fills in
 * error and returns false, and the temporary GL objects are deleted before either outcome.
 */
#include "host/screenshot.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace Host {

bool SaveScreenshot(const std::string& path, int width, int height, std::string& error, bool keepAlpha) {
    constexpr int kChannels = 4;
    const size_t row = static_cast<size_t>(width) * kChannels;
    std::vector<uint8_t> pixels(row * static_cast<size_t>(height));
    // A multisampled window cannot be read directly: resolve it into a
    // plain framebuffer first.
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
    GLuint resolved = 0, colour = 0;
    if (samples > 0) {
        // A resolving blit needs the same format on both sides.
        GLint alphaBits = 0;
        glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
        glGenRenderbuffers(1, &colour);
        glBindRenderbuffer(GL_RENDERBUFFER, colour);
        glRenderbufferStorage(GL_RENDERBUFFER, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, width, height);
        glGenFramebuffers(1, &resolved);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
        glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        // glReadPixels takes its pixels from the read binding, so this sends it to the resolved
        // copy.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL keeps an error until it is asked for, so a failed resolve above shows up here too.
    GLenum status = glGetError();
    if (samples > 0) {
        // Sets both the draw and the read binding to the window; a caller that had another
        // framebuffer bound must bind it again.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &resolved);
        glDeleteRenderbuffers(1, &colour);
    }
    if (status != GL_NO_ERROR) {
        error = "the frame could not be read back (GL error " + std::to_string(status) + ")";
        return false;
    }
    // GL's rows start at the bottom; a PNG's at the top.
    std::vector<uint8_t> flipped(pixels.size());
    // With a height of 3, output row 0 comes from row 2 and row 2 from row 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(&flipped[row * static_cast<size_t>(y)], &pixels[row * static_cast<size_t>(height - 1 - y)], row);
    if (!keepAlpha)
        for (size_t i = kChannels - 1; i < flipped.size(); i += kChannels) flipped[i] = 0xFF;
    if (!stbi_write_png(path.c_str(), width, height, kChannels, flipped.data(), static_cast<int>(row))) {
        error = "could not write " + path;
        return false;
    }
    return true;
}

}  // namespace Host
