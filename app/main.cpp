// garage: the game's command line.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/data_folder.h"
#include "engine/runtime.h"
#include "toolkit/core/patterns/before_scene_load.h"
#include "toolkit/core/settings/device.h"
#include "toolkit/toolkit_types.h"

namespace {

volatile std::sig_atomic_t quitSignal = 0;
void OnQuitSignal(int) {
    quitSignal = 1;
}

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Garage: wash, paint, repair and refuel cars, and build up your roadside service area."};
    bool headless = false;
    long frames = -1;
    uint64_t seed = 1;
    std::string scene = "Boot";
    std::string dataDir;
    cli.add_flag("--headless", headless, "Run with no window or sound, as fast as frames allow");
    // A custom check: the stock one prints the whole range of a double.
    cli.add_option("--frames", frames, "Stop after this many frames")
        ->check(CLI::Validator(
            [](std::string& text) { return text.empty() || text[0] == '-' ? "must be 0 or more" : std::string(); },
            "N"));
    cli.add_option("--seed", seed, "Seed of the run's random numbers");
    cli.add_option("--scene", scene, "Start this scene instead of the boot scene");
    cli.add_option("--data-dir", dataDir,
                   "Folder for saves and preferences (default: " + Garage::App::DefaultDataFolder().string() + ")");
    cli.set_version_flag("--version", std::string("garage ") + GARAGE_VERSION);
    CLI11_PARSE(cli, argc, argv);

    if (!headless) {
        std::fprintf(stderr, "garage: no display could be opened; run with --headless to play without a window\n");
        return 2;
    }

    Garage::App::DataFolderLock lock;
    std::filesystem::path data = dataDir.empty() ? Garage::App::DefaultDataFolder() : std::filesystem::path(dataDir);
    if (std::string error; !lock.Acquire(data, error)) {
        std::fprintf(stderr, "garage: %s\n", error.c_str());
        return 1;
    }

    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);

    Engine::Runtime::Options options;
    options.seed = seed;
    options.dataDir = data;
    options.contentDir = ExecutableFolder() / "content";
    options.headless = headless;
    Engine::Runtime rt(options);
    BriskTools::RegisterToolkitTypes();
    BriskTools::Core::Helpers::AppVersion::SetApplicationVersion(GARAGE_VERSION);
    BriskTools::Core::DesignPatterns::OnBeforeSceneLoad();
    auto boot = rt.Scenes().LoadBoot(scene);

    constexpr double kHeadlessFrame = 1.0 / 60.0;
    for (long i = 0; frames < 0 || i < frames; ++i) {
        rt.Frame(kHeadlessFrame);
        if (boot->failed) {
            std::fprintf(stderr, "garage: the scene %s could not be started\n", scene.c_str());
            return 1;
        }
        if (quitSignal || rt.QuitRequested()) break;
    }
    rt.Quit();
    return 0;
}
