// garage_compact_json IN OUT: writes the JSON document IN to OUT without the
// white space between its tokens. Baked scenes come out of Jsonnet indented,
// several times their size in spaces, and the game reads every byte of them
// as a world loads. Strings and numbers are copied byte for byte, so the
// document means exactly what it did.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: garage_compact_json IN OUT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "garage_compact_json: %s cannot be read\n", argv[1]);
        return 1;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string out;
    out.reserve(text.size());
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            out += c;
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
            out += c;
        } else if (c != ' ' && c != '\n' && c != '\r' && c != '\t') {
            out += c;
        }
    }
    if (inString) {
        std::fprintf(stderr, "garage_compact_json: %s ends inside a string\n", argv[1]);
        return 1;
    }
    out += '\n';
    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    if (!file.write(out.data(), static_cast<std::streamsize>(out.size())) || !file.flush()) {
        std::fprintf(stderr, "garage_compact_json: %s cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
