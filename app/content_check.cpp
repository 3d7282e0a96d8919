// garage_content_check FOLDER: loads every baked scene, template and asset,
// holds each scene to the game's rules, and prints one line for each
// problem, naming the file, object and field.
#include <algorithm>
#include <cstdio>

#include "engine/content/content.h"
#include "engine/runtime.h"
#include "game/flow/world/scene_rules.h"
#include "game/game_types.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: garage_content_check CONTENT_FOLDER\n");
        return 2;
    }
    Engine::Log::SetEcho(false, false);  // the errors are printed once, below
    // Assets report files they cannot read to the log, not to the check. The
    // list is made before the run, so that it outlives the run's listener.
    std::vector<std::string> logged;
    Engine::Runtime::Options options;
    options.contentDir = argv[1];
    Engine::Runtime rt(options);
    Engine::Log::AddListener([&](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Error) logged.emplace_back(line);
    });
    Garage::RegisterGameTypes();
    std::vector<std::string> errors;
    Garage::WorldNames worlds;
    Engine::ContentLibrary::Get().CheckAll(
        errors, [&](const std::string& name, Engine::Scene& scene, std::vector<std::string>& found) {
            Garage::CheckSceneRules(name, scene, found);
            worlds.Collect(name, scene);
        });
    worlds.Check(errors);
    for (auto& line : logged)
        if (std::find(errors.begin(), errors.end(), line) == errors.end()) errors.push_back(line);
    for (auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    if (!errors.empty()) {
        std::fprintf(stderr, "%zu content error(s)\n", errors.size());
        return 1;
    }
    std::printf("content: every scene, template and asset loads\n");
    return 0;
}
