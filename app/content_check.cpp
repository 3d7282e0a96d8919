// garage_content_check FOLDER: loads every baked scene, template and asset
// and prints one line for each problem, naming the file, object and field.
#include <cstdio>

#include "engine/content/content.h"
#include "engine/runtime.h"
#include "toolkit/toolkit_types.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: garage_content_check CONTENT_FOLDER\n");
        return 2;
    }
    Engine::Log::SetEcho(false, false);  // the errors are printed once, below
    Engine::Runtime::Options options;
    options.contentDir = argv[1];
    Engine::Runtime rt(options);
    BriskTools::RegisterToolkitTypes();
    std::vector<std::string> errors;
    Engine::ContentLibrary::Get().CheckAll(errors);
    for (auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    if (!errors.empty()) {
        std::fprintf(stderr, "%zu content error(s)\n", errors.size());
        return 1;
    }
    std::printf("content: every scene, template and asset loads\n");
    return 0;
}
