// garage: the game's command line.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/app_info.h"
#include "app/data_folder.h"
#include "app/drawing.h"
#include "app/mail_setup.h"
#include "debug/vesper_gui.h"
#include "engine/audio/audio_system.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation_system.h"
#include "engine/runtime.h"
#include "game/flow/world/game_manager.h"
#include "game/game_types.h"
#include "host/audio/openal_output.h"
#include "host/frame_pacer.h"
#include "host/mail/frame_captures.h"
#include "host/mail/smtp_mailer.h"
#include "host/screenshot.h"
#include "host/services/local_services.h"
#include "host/window.h"
#include "toolkit/core/patterns/before_scene_load.h"
#include "toolkit/core/settings/device.h"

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

/// The folder of the baked content and the services files: beside the
/// program in a build folder, else share/garage under the prefix that the
/// program was installed to, wherever that prefix was moved.
std::filesystem::path GameFolder() {
    std::filesystem::path exe = ExecutableFolder();
    std::error_code ec;
    if (std::filesystem::is_directory(exe / "content", ec)) return exe;
    return exe.parent_path() / "share" / "garage";
}

/// Prints each touch's start and end, and each button's click, for tests
/// that drive a real window.
void LogTouches() {
    for (const Engine::Touch& t : Engine::InputSystem::Get().Touches()) {
        const char* what = t.phase == Engine::TouchPhase::Began   ? "began"
                           : t.phase == Engine::TouchPhase::Ended ? "ended"
                                                                  : nullptr;
        if (what) std::printf("touch %d %s at %.0f %.0f\n", t.fingerId, what, t.position.x, t.position.y);
    }
    // Buttons loaded since the last frame are heard from now on; each
    // listener belongs to its button and goes with it.
    struct Heard {
        std::set<Engine::Ref<Engine::Button>> buttons;
    };
    Heard& heard = Engine::Runtime::Current().GetStorage().Get<Heard>();
    std::vector<Engine::Button*> buttons;
    Engine::Runtime::Current().Scenes().FindObjectsOfType(buttons, true);
    for (Engine::Button* b : buttons) {
        if (!heard.buttons.insert(Engine::Ref<Engine::Button>(b)).second) continue;
        Engine::Ref<Engine::Button> ref(b);
        b->onClick.Add(b, [ref] {
            if (ref) std::printf("button %s clicked\n", ref->GetObject().Name().c_str());
        });
    }
    std::fflush(stdout);
}

/// Plays frames at real time in the window until it closes, the run asks to
/// quit, a signal comes or the frame count is reached. The screenshot is the
/// last of --frames, or else the first frame that starts with the boot scene
/// loaded; taking it ends the run.
int RunWindowed(Engine::Runtime& rt, Host::Window& window, const Engine::SceneOperation& boot, long frames, int fps,
                const std::string& screenshot, bool transparent, bool logTouches) {
    std::string error;
    std::unique_ptr<Engine::RenderBackend> backend = Garage::App::MakeRenderBackend(error);
    if (!backend) {
        std::fprintf(stderr, "garage: the drawing could not start (%s); run with --headless to play without a window\n",
                     error.c_str());
        return 2;
    }
    Garage::App::ConnectRenderBackend(rt, backend.get());
    // Sound plays in a window, not in a run that only takes a picture. With
    // no device the output says so in one line and stays silent.
    std::unique_ptr<Host::OpenAlOutput> sound;
    if (screenshot.empty()) {
        sound = std::make_unique<Host::OpenAlOutput>();
        Engine::AudioSystem::Get().SetOutput(sound.get());
    }
    struct Disconnect {
        Engine::Runtime& rt;
        ~Disconnect() {
            Garage::App::ConnectRenderBackend(rt, nullptr);
            Engine::AudioSystem::Get().SetOutput(nullptr);
        }
    } disconnect{rt};

    // Captures asked for during a frame are written once it is drawn.
    Host::FrameCaptures captures;
    Host::FramePacer pacer(fps);
    for (long i = 0; frames < 0 || i < frames; ++i) {
        window.PumpEvents(rt);
        if (quitSignal || window.CloseRequested()) break;
        if (window.Minimised()) {
            // Nothing shows: wait for the window to come back, then take up
            // the pace afresh.
            window.WaitForEvents(std::max(1, 1000 / fps));
            pacer.Reset();
            --i;
            continue;
        }
        bool loadedBefore = boot.done;
        // A screenshot run steps the game by exactly one frame's time, as
        // fast as drawing allows, so its picture shows the state a headless
        // run of the same seed has after as many frames.
        rt.Frame(screenshot.empty() ? pacer.Wait() : 1.0 / fps);
        if (boot.failed) {
            std::fprintf(stderr, "garage: the scene %s could not be started\n", boot.sceneName.c_str());
            return 1;
        }
        if (logTouches) LogTouches();
        captures.Flush(window.DrawableWidth(), window.DrawableHeight());
        bool last = frames >= 0 ? i + 1 == frames : loadedBefore;
        if (!screenshot.empty() && last) {
            if (!Host::SaveScreenshot(screenshot, window.DrawableWidth(), window.DrawableHeight(), error,
                                      transparent)) {
                std::fprintf(stderr, "garage: %s\n", error.c_str());
                return 1;
            }
            return 0;
        }
        window.SwapBuffers();
    }
    if (!screenshot.empty()) {
        std::fprintf(stderr, "garage: no frame was drawn, so no screenshot was written\n");
        return 1;
    }
    return 0;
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
    cli.add_option("--scene", scene, "Start this scene instead of the boot scene; a world opens through it");
    cli.add_option("--data-dir", dataDir,
                   "Folder for saves and preferences (default: " + Garage::App::DefaultDataFolder().string() + ")");
    std::string size, screenshot;
    int fps = 60;
    bool logTouches = false;
    cli.add_option("--size", size, "Window size as WIDTHxHEIGHT (default: portrait, fitted to the display)")
        ->check([](const std::string& s) {
            int w = 0, h = 0;
            char x = 0, extra = 0;
            return std::sscanf(s.c_str(), "%d%c%d%c", &w, &x, &h, &extra) == 3 && x == 'x' && w > 0 && h > 0
                       ? std::string()
                       : std::string("expected WIDTHxHEIGHT, such as 540x960");
        });
    auto* headlessFlag = cli.get_option("--headless");
    cli.add_option("--screenshot", screenshot,
                   "Write the frame to this PNG and stop: the last of --frames, else the first after loading; "
                   "works with no display too")
        ->excludes(headlessFlag);
    bool transparent = false;
    cli.add_flag("--transparent", transparent,
                 "With --screenshot: keep the alpha that cameras clear to, so a see-through background stays "
                 "see-through")
        ->needs(cli.get_option("--screenshot"));
    cli.add_option("--fps", fps, "Target frame rate of the window (default: 60)")->check(CLI::PositiveNumber);
    std::string servicesFile;
    cli.add_option("--services", servicesFile,
                   "JSON file of the local ad and analytics services: the ads on offer, the remote values and "
                   "when they arrive (default: the game's services/default.json)");
    cli.add_flag("--log-touches", logTouches, "Print where touches begin and end")->group("");
    std::string bakeNavMeshes;
    cli.add_option("--bake-navmeshes", bakeNavMeshes, "Also write each navigation mesh built into this folder")
        ->group("");
    bool console = false;
    cli.add_flag("--console", console,
                 "Keep the debug console: its button opens a panel of live settings, logs and facts");
    cli.set_version_flag("--version", std::string("garage ") + GARAGE_VERSION);
    CLI11_PARSE(cli, argc, argv);

    // A file named on the command line must be there and sound; the
    // shipped default may be missing, and then the game has no services.
    Host::ServicesConfig services;
    bool haveServices = true;
    {
        std::filesystem::path file =
            servicesFile.empty() ? GameFolder() / "services" / "default.json" : std::filesystem::path(servicesFile);
        std::string error;
        if (servicesFile.empty() && !std::filesystem::exists(file)) {
            std::fprintf(stderr, "garage: no services file at %s; playing with no ads or analytics\n",
                         file.string().c_str());
            haveServices = false;
        } else if (!Host::ServicesConfig::Read(file, services, error)) {
            std::fprintf(stderr, "garage: %s\n", error.c_str());
            return 1;
        }
    }

    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);

    Host::Window window;
    if (!headless) {
        Host::WindowOptions windowOptions;
        std::sscanf(size.c_str(), "%dx%d", &windowOptions.width, &windowOptions.height);
        windowOptions.allowOffscreen = !screenshot.empty();
        windowOptions.alpha = transparent;
        if (std::string error; !window.Open(windowOptions, error)) {
            std::fprintf(stderr, "garage: %s\n", error.c_str());
            return 2;
        }
    }

    Garage::App::DataFolderLock lock;
    std::filesystem::path data = dataDir.empty() ? Garage::App::DefaultDataFolder() : std::filesystem::path(dataDir);
    if (std::string error; !lock.Acquire(data, error)) {
        std::fprintf(stderr, "garage: %s\n", error.c_str());
        return 1;
    }

    Engine::Runtime::Options options;
    options.seed = seed;
    options.dataDir = data;
    options.contentDir = GameFolder() / "content";
    options.headless = headless;
    Engine::Runtime rt(options);
    if (!bakeNavMeshes.empty()) Engine::NavigationSystem::Get().SetBakeFolder(bakeNavMeshes);
    if (!headless) window.SyncScreen();
    Garage::RegisterGameTypes();
    BriskTools::Core::Helpers::AppVersion::SetApplicationVersion(GARAGE_VERSION);
    BriskTools::Core::DesignPatterns::OnBeforeSceneLoad();
    Garage::App::LoadMailSettings(data);
    Garage::App::FillApplicationInfo(data, headless, fps);
    BriskTools::Vesper::SetKeepsConsole(console);
    // Goes before the run does, cancelling a report still being sent.
    Host::SmtpMailer mailer;
    std::unique_ptr<Host::LocalServices> localServices;
    if (haveServices)
        localServices = std::make_unique<Host::LocalServices>(services, data / "analytics" / "events.jsonl");
    // A world opens through the boot scene, as the game itself opens it.
    if (Garage::GameManager::IsWorldScene(scene)) {
        Garage::GameManager::OpenAtStart(scene);
        scene = "Boot";
    }
    auto boot = rt.Scenes().LoadBoot(scene);
    if (!headless) {
        int status = RunWindowed(rt, window, *boot, frames, fps, screenshot, transparent, logTouches);
        rt.Quit();
        return status;
    }

    constexpr double kHeadlessFrame = 1.0 / 60.0;
    for (long i = 0; frames < 0 || i < frames; ++i) {
        rt.Frame(kHeadlessFrame);
        if (boot->failed) {
            std::fprintf(stderr, "garage: the scene %s could not be started\n", scene.c_str());
            return 1;
        }
        if (quitSignal) break;
    }
    rt.Quit();
    return 0;
}
