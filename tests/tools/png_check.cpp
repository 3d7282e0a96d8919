// png_check FILE WIDTH HEIGHT R,G,B: passes when the PNG has that size and
// shows a picture: pixels of more than one colour, or all of the given
// background colour (what a window shows before anything is drawn in it).
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: png_check FILE WIDTH HEIGHT R,G,B\n");
        return 2;
    }
    int r = 0, g = 0, b = 0;
    std::sscanf(argv[4], "%d,%d,%d", &r, &g, &b);
    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load(argv[1], &w, &h, &n, 3);
    if (!pixels) {
        std::fprintf(stderr, "%s: not a readable PNG\n", argv[1]);
        return 1;
    }
    int status = 0;
    if (w != std::atoi(argv[2]) || h != std::atoi(argv[3])) {
        std::fprintf(stderr, "%s is %dx%d, not %sx%s\n", argv[1], w, h, argv[2], argv[3]);
        status = 1;
    }
    constexpr int kTolerance = 2;
    bool uniform = true, background = true;
    for (long i = 0; i < static_cast<long>(w) * h * 3; i += 3) {
        for (int c = 0; c < 3; ++c) uniform = uniform && pixels[i + c] == pixels[c];
        background = background && std::abs(pixels[i] - r) <= kTolerance && std::abs(pixels[i + 1] - g) <= kTolerance &&
                     std::abs(pixels[i + 2] - b) <= kTolerance;
    }
    if (uniform && !background) {
        std::fprintf(stderr, "%s is one colour (%d,%d,%d) and not the background\n", argv[1], pixels[0], pixels[1],
                     pixels[2]);
        status = 1;
    }
    stbi_image_free(pixels);
    return status;
}
