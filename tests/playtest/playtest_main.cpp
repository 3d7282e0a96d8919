// garage_playtest: plays the shipped game headless, as a person would, only
// through touches. It boots the game on a data folder, reads the world each
// frame to choose what to do, and checks as it goes that nothing is logged
// as an error, that no car, worker or player is stuck, and that the money
// adds up. Equal seeds give equal runs and so equal state hashes.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/app_info.h"
#include "debug/vesper_gui.h"
#include "engine/audio/audio_system.h"
#include "engine/camera/screen.h"
#include "engine/canvas/event_system.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/reflection/json.h"
#include "engine/render/render_system.h"
#include "engine/runtime.h"
#include "engine/scene/transform.h"
#include "game/characters/states/base_state.h"
#include "game/characters/workers/worker_controller.h"
#include "game/economy/ftue/ftue_manager.h"
#include "game/economy/ftue/tuto_sequence.h"
#include "game/economy/zones/unlock_zone.h"
#include "game/flow/camera/camera_flow_manager.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/vip_car_spec.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/stations/gate_station.h"
#include "game/flow/world/game_manager.h"
#include "game/flow/world/world_level.h"
#include "game/game_types.h"
#include "host/audio/openal_output.h"
#include "host/frame_pacer.h"
#include "host/render/gl_renderer.h"
#include "host/screenshot.h"
#include "host/services/local_services.h"
#include "host/window.h"
#include "services/ads/advertisement.h"
#include "tests/playtest/ad_pacing.h"
#include "tests/playtest/bonus_log.h"
#include "tests/playtest/console_tour.h"
#include "tests/playtest/footprint.h"
#include "tests/playtest/found.h"
#include "tests/playtest/goals.h"
#include "tests/playtest/money_ledger.h"
#include "tests/playtest/planner.h"
#include "tests/playtest/save_journal.h"
#include "tests/playtest/stall_watch.h"
#include "tests/playtest/state_hash.h"
#include "tests/playtest/stick_driver.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/core/patterns/before_scene_load.h"
#include "ui/screens/worlds/worlds_menu.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr float kDpi = 96;
constexpr float kLoadTimeout = 30;     // s of game time for the world to come up
constexpr float kRewardWindow = 3;     // s after a video in which its reward may land
constexpr float kMonkeyTaps = 0.7f;    // random taps a second
constexpr float kMonkeyDrags = 0.15f;  // random drags of the stick a second
constexpr float kHandsOff = 120;       // s of game time a finished world runs with nobody touching it, by default
constexpr int kHandsOffCars = 4;       // cars its workers must serve alone in that time
constexpr double kLongestWait = 180;   // s of guided play a player may go without anything to buy
constexpr float kTraceEvery = 5;       // s of game time between two trace lines
constexpr double kBonusShotDelay = 1;  // s of game time: a pickup's pop, a screen's pop in
constexpr double kSettle = 2;          // s of game time a world opened again is given before it is read
constexpr double kVisitTimeout = 30;   // s of game time a world switch may take before it counts as missed

struct Options {
    std::filesystem::path dataDir = "playtest-data";
    uint64_t seed = 1;
    std::string services;
    int fps = 60;
    double minutes = 5;
    int worlds = 0;
    double restartEvery = 0;
    bool noVideos = false, monkey = false, untilDone = false, trace = false;
    std::string shots, report;
    std::string soundOut;         // a WAV of what the play sounds like, played at real time
    bool everySound = false;      // every sound of the game must have been heard
    std::string world;            // the world to open instead of the saved one
    std::string journal;          // purchases and balances, written as they happen
    bool console = false;         // tour the debug console instead of playing
    double shotEvery = 30;        // s of game time between two pictures
    double handsOff = kHandsOff;  // s of game time a finished world runs alone with --until-done
    double switchEvery = 0;       // s of game time between two switches to another world; 0 for none
    bool flat = false;            // the footprint must stay flat
    double flatWindow = 3600;     // s of game time of the first and last stretches compared
};

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

/// What one whole playtest found.
struct Findings {
    int worldsFinished = 0;
    std::set<int> finished;          // the worlds, by sequence index, whose flows and tutorials were all done
    std::vector<double> finishedAt;  // s of play at which each was, in the order they were
    int carsServed = 0;
    int vipCarsAccepted = 0;  // VIP cars whose video was watched
    int vipCarStands = 0;     // stands at which a VIP car was served and let go
    double gameSeconds = 0;
    std::vector<std::string> errors;
    std::string hash;
    // With --until-done: when every first-time flow and tutorial was done, and
    // how many cars had been served then; the hands-off stretch follows.
    double doneAt = -1;
    int servedAtDone = 0;
    bool handsOffOver = false;
    std::string progress;               // what was still open when time ran out
    std::map<std::string, int> sounds;  // sounds heard, by ID, over every run
    // With --worlds of two or more, the first world is opened again at the
    // end and must be as it was left.
    std::map<int, std::string> left;  // each world's build as last seen, by sequence index
    bool revisited = false, asLeft = false;
    double backAt = -1;      // s of play when the world gone back to had come up
    int worldSwitches = 0;   // times another world came up within a run
    int switchesMissed = 0;  // with --switch-every: switches asked that had not happened in time
};

/// Adds up the sounds that the run's audio manager started.
void CountSounds(Findings& findings) {
    if (auto* audio = BriskTools::AudioManager::AudioManager::Existing())
        for (const auto& [id, count] : audio->StartedSounds()) findings.sounds[id] += count;
}

/// Every sound the game has: the effects and the music, by ID.
std::vector<std::string> EverySound() {
    using namespace BriskTools::AudioManager;
    std::vector<std::string> ids;
    for (int i = 0; i <= static_cast<int>(SFX::Worker); ++i) ids.push_back(NameOf(static_cast<SFX>(i)));
    ids.push_back(NameOf(Music::Intro));
    return ids;
}

/// The game's real sound output, with the sound library's file writer as
/// its device: what it mixes goes to a WAV file. The writer keeps real
/// time, so a recorded play is paced to the wall clock.
class SoundRecording {
public:
    bool Open(const std::filesystem::path& file, const std::filesystem::path& folder, std::string& error) {
        const std::filesystem::path conf = folder / "alsoft.conf";
        std::ofstream(conf) << "[general]\ndrivers = wave\n[wave]\nfile = " << std::filesystem::absolute(file).string()
                            << "\n";
        setenv("ALSOFT_DRIVERS", "wave", 1);
        setenv("ALSOFT_CONF", conf.c_str(), 1);
        output_ = std::make_unique<Host::OpenAlOutput>();
        if (!output_->IsOpen()) {
            error = "the sound library's file writer did not open";
            output_.reset();
            return false;
        }
        return true;
    }
    bool IsOpen() const { return output_ != nullptr; }
    void Start(Engine::Runtime& rt, int fps) {
        rt.GetSystem<Engine::AudioSystem>().SetOutput(output_.get());
        pacer_ = std::make_unique<Host::FramePacer>(fps);
    }
    /// Before each frame: waits for the wall clock to catch up.
    void Pace() {
        if (pacer_) pacer_->Wait();
    }
    /// Closing the device finishes the file.
    void Close() {
        pacer_.reset();
        output_.reset();
    }

private:
    std::unique_ptr<Host::OpenAlOutput> output_;
    std::unique_ptr<Host::FramePacer> pacer_;
};

/// With --switch-every, the open world after the loaded one in the
/// sequence, round again to the first. A new player has only the first
/// open: then the debug console's command opens every world but the last.
int OtherOpenWorld(Garage::GameManager& game) {
    const int count = static_cast<int>(Menus::WorldsMenu::SequenceWorlds().size());
    for (int pass = 0; pass < 2; ++pass) {
        for (int step = 1; step < count; ++step) {
            const int i = (game.LevelIndex() + step) % count;
            const auto* save = game.GetWorldSave(i);
            if (save && save->IsUnlocked) return i;
        }
        game.DebugUnlockAllLevels();
    }
    return -1;
}

/// Whether a play with --worlds has done all it was asked.
bool WorldsDone(const Options& options, const Findings& findings) {
    return options.worlds > 0 && findings.worldsFinished >= options.worlds &&
           (options.worlds < 2 || findings.revisited);
}

/// The first line in which two world builds differ, for the message.
std::string FirstDifference(const std::string& was, const std::string& is) {
    size_t a = 0, b = 0;
    while (a < was.size() || b < is.size()) {
        const size_t ea = std::min(was.find('\n', a), was.size()), eb = std::min(is.find('\n', b), is.size());
        if (was.compare(a, ea - a, is, b, eb - b) != 0)
            return "was \"" + was.substr(a, ea - a) + "\", is \"" + is.substr(b, eb - b) + "\"";
        a = ea + 1;
        b = eb + 1;
    }
    return "the same";
}

bool GuidanceDone(std::string& open);

/// A zone's name with its parents', for telling the lanes' zones apart.
std::string ZonePath(const BriskTools::UnlockZone::UnlockZone& zone) {
    std::string path = zone.GetObject().Name();
    const Engine::Transform* t = zone.GetTransform().Parent();
    for (int depth = 0; t && depth < 2; ++depth, t = t->Parent()) path = t->GetObject().Name() + "/" + path;
    return path;
}

/// The purchases of a run, seen as rises of the unlock zones' levels: for
/// the pacing, the longest wait between two of them while guided play goes
/// on, over the whole play and within each world.
struct Purchases {
    int count = 0;
    double last = -1, longest = 0;
    int world = -1;                           // the world of the last reading, by sequence index
    double lastIn = -1;                       // the last purchase in that world
    std::map<std::string, double> longestIn;  // by world index, as text for the report
    int levels = -1;                          // the levels summed at the last reading; -1 takes the next as a start
    bool trace = false;                       // print each purchase as it happens
    std::map<const BriskTools::UnlockZone::UnlockZone*, int> seen;

    void Observe(double played) {
        auto* game = Garage::GameManager::Existing();
        if (!game || game->IsLevelLoading()) {
            levels = -1;
            return;
        }
        if (game->LevelIndex() != world) {
            world = game->LevelIndex();
            lastIn = -1;
        }
        const std::vector<BriskTools::UnlockZone::UnlockZone*>& zones =
            Playtest::Found<BriskTools::UnlockZone::UnlockZone>(true);
        int sum = 0;
        for (auto* zone : zones) {
            sum += zone->Level();
            if (!trace) continue;
            auto [at, added] = seen.try_emplace(zone, zone->Level());
            if (!added && levels >= 0 && zone->Level() > at->second)
                std::printf("%7.1f bought %s level %d\n", played, ZonePath(*zone).c_str(), zone->Level());
            at->second = zone->Level();
        }
        // A restart or a new world reads its saved levels: no purchase.
        if (levels >= 0 && sum > levels) {
            count += sum - levels;
            if (last >= 0) longest = std::max(longest, played - last);
            last = played;
            double& in = longestIn[std::to_string(world)];
            if (lastIn >= 0) in = std::max(in, played - lastIn);
            lastIn = played;
        }
        levels = sum;
    }
};

/// One line of what the player is doing, for following a run by eye.
void Trace(double played, const Playtest::Planner& planner) {
    auto* player = Playtest::First<Garage::PlayerController>();
    if (!player) return;
    const Engine::Vector3 at = player->GetTransform().Position();
    auto account = player->Account();
    std::string open;
    GuidanceDone(open);
    auto* visits = Garage::CameraFlowManager::Existing();
    auto* state = player->CurrentState();
    std::printf("%7.1f s  %-18s at (%5.1f, %5.1f) %s%s%s  holds %5.0f  %s\n", played, planner.CurrentGoal(), at.x, at.z,
                state ? std::string(state->Type().name).c_str() : "-", player->IsLocked() ? " locked" : "",
                visits && visits->QueuedCount() ? " visiting" : "", account ? account->Get(0) : 0.0, open.c_str());
    for (Garage::WorkerController* worker : Playtest::Found<Garage::WorkerController>()) {
        if (!worker->GetObject().ActiveInHierarchy()) continue;
        const Engine::Vector3 w = worker->GetTransform().Position();
        const Garage::BaseLane* lane = worker->DefaultLane();
        const Engine::Transform* target = worker->CurrentTarget();
        auto* s = worker->CurrentState();
        std::printf("           worker of %-28s at (%5.1f, %5.1f) %-15s heads for %s\n",
                    lane ? lane->GetObject().Name().c_str() : "-", w.x, w.z,
                    s ? std::string(s->Type().name).c_str() : "-", target ? target->GetObject().Name().c_str() : "-");
    }
}

/// Whether every first-time flow and tutorial of the loaded world is done;
/// otherwise says what is still open. Both keep their progress in the
/// preferences, so this holds across restarts.
bool GuidanceDone(std::string& open) {
    const std::vector<Garage::FTUEManager*>& flows = Playtest::Found<Garage::FTUEManager>(true);
    const std::vector<Garage::TutoSequence*>& tutorials = Playtest::Found<Garage::TutoSequence>(true);
    open.clear();
    for (Garage::FTUEManager* flow : flows)
        if (flow->CurrentStep() < flow->StepCount())
            open += "flow " + flow->Name() + " at step " + std::to_string(flow->CurrentStep()) + " of " +
                    std::to_string(flow->StepCount()) + "; ";
    for (Garage::TutoSequence* tutorial : tutorials)
        if (tutorial->IsFirstTime()) open += "tutorial " + std::string(tutorial->GetObject().Name()) + "; ";
    return !flows.empty() && open.empty();
}

/// Draws a frame now and then, off screen when there is no display.
class Shots {
public:
    bool Open(const std::string& folder, std::string& error) {
        folder_ = folder;
        std::filesystem::create_directories(folder_);
        Host::WindowOptions options;
        options.title = "Garage playtest";
        options.width = kWidth;
        options.height = kHeight;
        options.allowOffscreen = true;
        return window_.Open(options, error);
    }
    bool IsOpen() const { return !folder_.empty(); }
    /// For a new run: its own drawing backend.
    bool Start(Engine::Runtime& rt, std::string& error) {
        backend_ = std::make_unique<Host::GlRenderer>();
        if (!backend_->Init(error)) return false;
        window_.SyncScreen();
        rt_ = &rt;
        return true;
    }
    void Stop() {
        if (rt_) rt_->GetSystem<Engine::RenderSystem>().SetBackend(nullptr);
        backend_.reset();
        rt_ = nullptr;
    }
    /// Plays one frame drawn, and writes it, under `named` when given.
    bool Take(double dt, std::string& error, const char* named = nullptr) {
        rt_->GetSystem<Engine::RenderSystem>().SetBackend(backend_.get());
        rt_->Frame(dt);
        char name[64];
        if (named)
            std::snprintf(name, sizeof name, "%s.png", named);
        else
            std::snprintf(name, sizeof name, "shot-%04d.png", count_++);
        const bool ok = Host::SaveScreenshot((std::filesystem::path(folder_) / name).string(), window_.DrawableWidth(),
                                             window_.DrawableHeight(), error);
        window_.SwapBuffers();
        rt_->GetSystem<Engine::RenderSystem>().SetBackend(nullptr);
        return ok;
    }

private:
    std::string folder_;
    Host::Window window_;
    std::unique_ptr<Host::GlRenderer> backend_;
    Engine::Runtime* rt_ = nullptr;
    int count_ = 0;
};

/// VIP cars accepted: each one seen done with its offer.
class VipWatch {
public:
    void Observe(int& accepted) {
        for (Garage::VIPCarSpec* vip : Playtest::Found<Garage::VIPCarSpec>()) {
            if (!vip->IsDone()) continue;
            Engine::Ref<Garage::VIPCarSpec> ref(vip);
            if (std::find(seen_.begin(), seen_.end(), ref) != seen_.end()) continue;
            seen_.push_back(ref);
            ++accepted;
        }
        std::erase_if(seen_, [](const Engine::Ref<Garage::VIPCarSpec>& v) { return !v; });
    }

private:
    std::vector<Engine::Ref<Garage::VIPCarSpec>> seen_;
};

/// Cars served: each car that a station's lane held parked and let go.
class ServedCount {
public:
    void Reset() { parked_.clear(); }
    void Observe(int& served, int& vipServed) {
        const std::vector<Garage::BaseLane*>& lanes = Playtest::Found<Garage::BaseLane>();
        std::vector<Parked> now;
        for (Garage::BaseLane* lane : lanes) {
            // The gate only lets cars through; the stations behind it serve them.
            if (!lane->IsActive || dynamic_cast<Garage::GateStation*>(lane->GetBaseStation())) continue;
            if (Garage::Car* car = lane->CurrentCar(); car && lane->CarIsParked) now.push_back({lane, car});
        }
        // A car stops counting as parked when it is done, and is served once its lane lets it go.
        for (const Parked& before : parked_) {
            bool known = false;
            for (const Parked& p : now) known |= p.lane == before.lane && p.car == before.car;
            if (known) continue;
            if (before.lane && before.car && before.lane->CurrentCar() == before.car.Get()) {
                now.push_back(before);
            } else {
                ++served;
                if (before.car && before.car->TryGetCarSpec<Garage::VIPCarSpec>()) ++vipServed;
            }
        }
        parked_ = std::move(now);
    }

private:
    struct Parked {
        Engine::Ref<Garage::BaseLane> lane;
        Engine::Ref<Garage::Car> car;
    };
    std::vector<Parked> parked_;
};

}  // namespace

namespace {

/// One run: from starting the engine on the data folder to quitting it.
class Run {
public:
    Run(const Options& options, int index, Playtest::StickDriver& stick, Findings& findings)
        : options_(options), stick_(stick), findings_(findings) {
        Engine::Runtime::Options o;
        // Each run of a seed draws its own numbers, the same ones every time.
        o.seed = options.seed + static_cast<uint64_t>(index) * 7919;
        o.dataDir = options.dataDir;
        o.contentDir = ExecutableFolder() / "content";
        o.headless = true;
        rt_ = std::make_unique<Engine::Runtime>(o);
        ++Playtest::FoundRun();
        // The log echoes errors to standard error itself; the playtest counts them.
        Engine::Log::AddListener([this](Engine::LogLevel level, std::string_view message) {
            if (level != Engine::LogLevel::Error) return;
            findings_.errors.emplace_back(message);
        });
        Engine::Screen::SetSize(kWidth, kHeight);
        Engine::Screen::SetDpi(kDpi);
        Garage::RegisterGameTypes();
        BriskTools::Core::DesignPatterns::OnBeforeSceneLoad();
    }
    ~Run() {
        // Quitting writes the saves, with the services still there to hear it.
        rt_->Quit();
        services_.reset();
        rt_.reset();
    }
    Engine::Runtime& Runtime() { return *rt_; }
    void SetServices(const Host::ServicesConfig& config) {
        services_ = std::make_unique<Host::LocalServices>(config, options_.dataDir / "analytics" / "events.jsonl");
    }
    /// Boots and waits for the world behind the cover.
    bool Boot(const std::function<void()>& beforeFrame = {}) {
        if (!options_.world.empty()) {
            if (!Garage::GameManager::IsWorldScene(options_.world)) {
                std::fprintf(stderr, "garage_playtest: no world '%s'\n", options_.world.c_str());
                return false;
            }
            Garage::GameManager::OpenAtStart(options_.world);
        }
        auto boot = rt_->Scenes().LoadBoot("Boot");
        const double dt = 1.0 / options_.fps;
        while (rt_->GetClock().Time() < kLoadTimeout) {
            if (beforeFrame) beforeFrame();
            rt_->Frame(dt);
            if (boot->failed) return false;
            auto* game = Garage::GameManager::Existing();
            if (boot->done && game && game->CurrentWorld() && !game->IsLevelLoading()) return true;
        }
        return false;
    }
    Host::LocalServices* Services() const { return services_.get(); }

private:
    const Options& options_;
    Playtest::StickDriver& stick_;
    Findings& findings_;
    std::unique_ptr<Engine::Runtime> rt_;
    std::unique_ptr<Host::LocalServices> services_;
};

/// The books of every world played: each world has its own money, and
/// keeps it while another is played.
class Ledgers {
public:
    /// Follows the loaded world: a world loaded anew, after a restart or a
    /// switch, opens its books again. Nothing is read while one loads.
    void Observe() {
        const int world = LoadedWorld();
        if (world < 0) {
            // The first frame of a switch still shows the world being left, whole.
            if (current_) current_->Close(StillShown());
            current_ = nullptr;
            return;
        }
        if (!current_ || world != index_) {
            current_ = &books_[world];
            index_ = world;
            current_->Open();
            return;
        }
        current_->Observe();
    }
    /// A new run: every world's accounts and listeners went with the last one.
    void Restart() { current_ = nullptr; }
    void AcceptWindfall() {
        if (current_) current_->AcceptWindfall();
    }
    std::string FirstFault() const {
        for (const auto& [world, books] : books_)
            if (!books.FirstFault().empty()) return books.FirstFault();
        return {};
    }
    bool Balanced() const {
        for (const auto& [world, books] : books_)
            if (!books.Balanced()) return false;
        return true;
    }
    /// The books of every world together.
    Playtest::MoneyLedger::Books Total() const {
        Playtest::MoneyLedger::Books total;
        for (const auto& [world, books] : books_) {
            const auto& b = books.Current();
            total.earned += b.earned;
            total.lying += b.lying;
            total.held += b.held;
            total.spent += b.spent;
            total.leftBehind += b.leftBehind;
        }
        return total;
    }

private:
    /// Whether the world whose books are open is still the one in the scene.
    bool StillShown() const {
        auto* game = Garage::GameManager::Existing();
        return game && game->CurrentWorld() && game->LevelIndex() == index_;
    }
    static int LoadedWorld() {
        auto* game = Garage::GameManager::Existing();
        return game && game->CurrentWorld() && !game->IsLevelLoading() ? game->LevelIndex() : -1;
    }
    std::map<int, Playtest::MoneyLedger> books_;
    Playtest::MoneyLedger* current_ = nullptr;
    int index_ = -1;
};

/// The console tour instead of a play: the world boots with the console
/// kept, and a finger goes through the panel.
int TourConsole(const Options& options) {
    Shots shots;
    if (!options.shots.empty()) {
        std::string error;
        if (!shots.Open(options.shots, error)) {
            std::fprintf(stderr, "garage_playtest: no pictures: %s\n", error.c_str());
            return 1;
        }
    }
    std::filesystem::create_directories(options.dataDir);
    Findings findings;
    Playtest::StickDriver stick({kWidth * 0.5f, kHeight * 0.3f});
    Run run(options, 0, stick, findings);
    BriskTools::Vesper::SetKeepsConsole(true);
    Garage::App::FillApplicationInfo(options.dataDir, true, options.fps);
    if (!run.Boot()) {
        std::fprintf(stderr, "garage_playtest: the world did not come up from the boot scene\n");
        return 1;
    }
    if (shots.IsOpen())
        if (std::string error; !shots.Start(run.Runtime(), error)) {
            std::fprintf(stderr, "garage_playtest: no pictures: %s\n", error.c_str());
            return 1;
        }
    const double dt = 1.0 / options.fps;
    std::vector<std::string> faults = Playtest::TourConsole([&](const char* picture) {
        if (picture && shots.IsOpen()) {
            if (std::string error; !shots.Take(dt, error, picture))
                std::fprintf(stderr, "garage_playtest: a picture failed: %s\n", error.c_str());
        } else {
            run.Runtime().Frame(dt);
        }
    });
    shots.Stop();
    for (const std::string& e : findings.errors) faults.push_back("an error was logged: " + e);
    for (const std::string& f : faults) std::fprintf(stderr, "garage_playtest: console: %s\n", f.c_str());
    if (faults.empty()) std::printf("console tour: every step did what it should\n");
    return faults.empty() ? 0 : 1;
}

int Play(const Options& options) {
    const auto wallStart = std::chrono::steady_clock::now();
    Host::ServicesConfig services;
    bool haveServices = !options.services.empty();
    if (haveServices) {
        std::string error;
        if (!Host::ServicesConfig::Read(options.services, services, error)) {
            std::fprintf(stderr, "garage_playtest: %s\n", error.c_str());
            return 1;
        }
    }
    Shots shots;
    if (!options.shots.empty()) {
        std::string error;
        if (!shots.Open(options.shots, error)) {
            std::fprintf(stderr, "garage_playtest: no pictures: %s\n", error.c_str());
            return 1;
        }
    }
    std::filesystem::create_directories(options.dataDir);
    SoundRecording recording;
    if (!options.soundOut.empty()) {
        if (std::string error; !recording.Open(options.soundOut, options.dataDir, error)) {
            std::fprintf(stderr, "garage_playtest: no sound: %s\n", error.c_str());
            return 1;
        }
    }

    Findings findings;
    Ledgers ledger;
    Playtest::StallWatch stalls;
    Playtest::Planner planner(!options.noVideos);
    Playtest::StickDriver stick({kWidth * 0.5f, kHeight * 0.3f});
    Engine::Random monkey(options.seed ^ 0x6d6f6e6b6579ull);
    ServedCount served;
    VipWatch vips;
    Purchases purchases;
    purchases.trace = options.trace;
    Playtest::BonusLog bonuses(options.trace);
    Playtest::AdPacing adPacing;
    Playtest::SaveJournal journal;
    if (!options.journal.empty() && !journal.Open(options.journal)) {
        std::fprintf(stderr, "garage_playtest: cannot write the journal %s\n", options.journal.c_str());
        return 1;
    }
    Playtest::Footprint footprint;
    if (options.flat) footprint.Print();
    double nextSwitch = options.switchEvery, visitAsked = -1;
    Playtest::WorldToVisit() = -1;
    const double total = options.minutes * 60;
    const double dt = 1.0 / options.fps;
    bool bootFailed = false;

    for (int index = 0; findings.gameSeconds < total && !findings.handsOffOver; ++index) {
        if (WorldsDone(options, findings)) break;
        Run run(options, index, stick, findings);
        if (haveServices) run.SetServices(services);
        stick.Reset();
        planner.Reset();
        stalls.Restart();
        served.Reset();
        purchases.levels = -1;
        purchases.seen.clear();
        bonuses.Restart();
        // Heard from the boot on, so that the music that starts there is too.
        if (recording.IsOpen()) recording.Start(run.Runtime(), options.fps);
        if (!run.Boot([&] {
                recording.Pace();
                journal.Observe(run.Runtime().GetClock().TimeExact());
            })) {
            std::fprintf(stderr, "garage_playtest: the world did not come up from the boot scene\n");
            bootFailed = true;
            break;
        }
        if (shots.IsOpen()) {
            if (std::string error; !shots.Start(run.Runtime(), error)) {
                std::fprintf(stderr, "garage_playtest: no pictures: %s\n", error.c_str());
                return 1;
            }
        }
        adPacing.Restart(BriskTools::PylonManager::Advertisement::FirstInterShown());
        ledger.Restart();
        ledger.Observe();
        Engine::Clock& clock = run.Runtime().GetClock();
        const double runStart = clock.TimeExact();
        const double runStartReal = clock.UnscaledTime();
        const double runLength = options.restartEvery > 0 ? options.restartEvery : total;
        double nextShot = runStart, bonusShotAt = -1;
        float monkeyUntil = -1, rewardUntil = -1;
        double nextGuidanceCheck = 0;  // once a second of game time is often enough
        double nextUntilDoneCheck = 0;
        double nextTrace = 0;
        int lastWorld = -1;  // the world up at the last look, for counting switches
        Engine::Vector3 monkeyWay{0};
        // Frames whose game time stands still (an ad on screen) still end.
        long frames = 0;
        const long maxFrames = static_cast<long>((runLength + 60) * options.fps * 4);
        while (clock.TimeExact() - runStart < runLength &&
               findings.gameSeconds + (clock.TimeExact() - runStart) < total && frames++ < maxFrames) {
            const float now = clock.Time();
            const double played = findings.gameSeconds + (clock.TimeExact() - runStart);
            const bool handsOff = findings.doneAt >= 0;
            Host::LocalServices* ads = run.Services();
            if (ads && ads->CardShown()) {
                // A video the playtest asked for plays to its end; any other card is closed.
                stick.Release();
                if (!options.noVideos && now <= rewardUntil) {
                    rewardUntil = now + kRewardWindow;
                } else if (Engine::Button* close = ads->CloseButton()) {
                    const Engine::Vector3 at = close->GetTransform().Position();
                    stick.Tap({at.x, at.y});
                }
            } else if (handsOff) {
                // The world is built: it must run with nobody touching it.
                stick.Release();
            } else if (options.monkey && now < monkeyUntil) {
                stick.Steer(monkeyWay, 1.2f);
            } else {
                if (options.monkey) {
                    if (monkey.Value() < kMonkeyTaps * dt)
                        stick.Tap({monkey.Range(0.0f, static_cast<float>(kWidth)),
                                   monkey.Range(0.0f, static_cast<float>(kHeight))});
                    if (monkey.Value() < kMonkeyDrags * dt) {
                        const float a = monkey.Range(0.0f, 6.2831853f);
                        monkeyWay = {std::cos(a), 0, std::sin(a)};
                        monkeyUntil = now + monkey.Range(0.3f, 1.5f);
                    }
                }
                const char* before = planner.CurrentGoal();
                // The goals time themselves by the whole play, which goes on
                // across restarts: the game's clock starts again with each.
                planner.Step(stick, static_cast<float>(played));
                if ((std::string_view(planner.CurrentGoal()) == "watch a video" && before != planner.CurrentGoal()) ||
                    planner.VideoAsked())
                    rewardUntil = now + kRewardWindow;
            }
            stick.BeforeFrame();
            recording.Pace();
            // Each bonus shown, offered, taken or ending is pictured too, a moment later.
            if (bonusShotAt >= 0 && clock.TimeExact() >= bonusShotAt) {
                bonusShotAt = -1;
                nextShot = std::min(nextShot, clock.TimeExact());
            }
            if (shots.IsOpen() && clock.TimeExact() >= nextShot) {
                if (std::string error; !shots.Take(dt, error))
                    std::fprintf(stderr, "garage_playtest: a picture failed: %s\n", error.c_str());
                // A picture pulled early for a bonus does not bring on a burst of others.
                nextShot = std::max(nextShot + options.shotEvery, clock.TimeExact() + std::min(options.shotEvery, 1.0));
            } else {
                run.Runtime().Frame(dt);
            }
            journal.Observe(clock.TimeExact());
            // A video's reward is money from outside the roads: it joins what was earned.
            if (now <= rewardUntil) ledger.AcceptWindfall();
            ledger.Observe();
            stalls.Observe(findings.gameSeconds + (clock.TimeExact() - runStart),
                           stick.Held() && stick.Pushed() != Engine::Vector2(0));
            served.Observe(findings.carsServed, findings.vipCarStands);
            vips.Observe(findings.vipCarsAccepted);
            bonuses.Observe(played);
            adPacing.Observe(clock.TimeExact() - runStart, clock.UnscaledTime() - runStartReal, run.Services());
            footprint.Observe(played);
            if (bonuses.WantsShot() && bonusShotAt < 0) bonusShotAt = clock.TimeExact() + kBonusShotDelay;
            if (options.trace && played >= nextTrace) {
                nextTrace = played + kTraceEvery;
                Trace(played, planner);
            }
            if (played >= nextGuidanceCheck) {
                nextGuidanceCheck = played + 1;
                if (findings.doneAt < 0) purchases.Observe(played);
                auto* game = Garage::GameManager::Existing();
                const bool done = game && !game->IsLevelLoading() && GuidanceDone(findings.progress);
                if (done && findings.finished.insert(game->LevelIndex()).second) {
                    findings.finishedAt.push_back(played);
                    std::printf("garage_playtest: world %d finished at %.0f s of play\n", game->LevelIndex(), played);
                }
                findings.worldsFinished = static_cast<int>(findings.finished.size());
                if (game && !game->IsLevelLoading() && game->CurrentWorld()) {
                    const int at = game->LevelIndex();
                    if (lastWorld >= 0 && at != lastWorld) ++findings.worldSwitches;
                    lastWorld = at;
                    if (options.switchEvery > 0) {
                        int& to = Playtest::WorldToVisit();
                        if (to >= 0 && played - visitAsked > kVisitTimeout) {
                            ++findings.switchesMissed;
                            to = -1;
                        }
                        if (to < 0 && played >= nextSwitch) {
                            nextSwitch = played + options.switchEvery;
                            to = OtherOpenWorld(*game);
                            visitAsked = played;
                        }
                    }
                    if (Playtest::WorldToRevisit() < 0) {
                        findings.left[at] = Playtest::WorldBuild();
                    } else if (at == Playtest::WorldToRevisit() && findings.backAt < 0) {
                        findings.backAt = played;
                    } else if (at == Playtest::WorldToRevisit() && played - findings.backAt >= kSettle) {
                        // Back in the first world: it must be as it was left.
                        const std::string build = Playtest::WorldBuild();
                        findings.asLeft = build == findings.left[at];
                        if (!findings.asLeft)
                            findings.errors.push_back(
                                "world " + std::to_string(at) +
                                " opened again is not as it was left: " + FirstDifference(findings.left[at], build));
                        findings.revisited = true;
                        Playtest::WorldToRevisit() = -1;
                        if (findings.asLeft) std::printf("garage_playtest: world %d opened again as it was left\n", at);
                    }
                }
                if (options.worlds > 0 && findings.worldsFinished >= options.worlds && !findings.revisited &&
                    options.worlds >= 2 && Playtest::WorldToRevisit() < 0 && findings.left.count(0))
                    Playtest::WorldToRevisit() = 0;
                if (WorldsDone(options, findings)) break;
            }
            if (options.untilDone && played >= nextUntilDoneCheck) {
                nextUntilDoneCheck = played + 1;
                if (!handsOff && GuidanceDone(findings.progress)) {
                    findings.doneAt = played;
                    findings.servedAtDone = findings.carsServed;
                    footprint.StartAt(played);
                } else if (handsOff && played - findings.doneAt >= options.handsOff) {
                    findings.handsOffOver = true;
                    break;
                }
            }
            if (!ledger.FirstFault().empty() || !stalls.Stalls().empty() || !bonuses.Faults().empty() ||
                !adPacing.Faults().empty())
                break;
        }
        findings.gameSeconds += clock.TimeExact() - runStart;
        findings.hash = Playtest::StateHash();
        CountSounds(findings);
        // The run's sources stop as it quits; the device and its file end here.
        if (recording.IsOpen()) {
            run.Runtime().GetSystem<Engine::AudioSystem>().SetOutput(nullptr);
            recording.Close();
        }
        shots.Stop();
        if (!ledger.FirstFault().empty() || !stalls.Stalls().empty() || !bonuses.Faults().empty() ||
            !adPacing.Faults().empty())
            break;
    }
    // The books are read once more as the last run left them on disk.
    if (!bootFailed && ledger.FirstFault().empty()) {
        Run run(options, -1, stick, findings);
        if (run.Boot()) {
            ledger.Restart();
            ledger.Observe();
        }
    }

    for (const std::string& s : stalls.Stalls()) std::fprintf(stderr, "garage_playtest: stall: %s\n", s.c_str());
    for (const std::string& s : bonuses.Faults()) std::fprintf(stderr, "garage_playtest: %s\n", s.c_str());
    for (const std::string& s : adPacing.Faults()) std::fprintf(stderr, "garage_playtest: ads: %s\n", s.c_str());
    if (!ledger.FirstFault().empty()) std::fprintf(stderr, "garage_playtest: %s\n", ledger.FirstFault().c_str());
    const std::vector<std::string> growth =
        options.flat ? footprint.Check(options.flatWindow) : std::vector<std::string>{};
    for (const std::string& s : growth) std::fprintf(stderr, "garage_playtest: not flat: %s\n", s.c_str());
    if (options.switchEvery > 0)
        std::printf("garage_playtest: %d world switches, %d asked for and missed\n", findings.worldSwitches,
                    findings.switchesMissed);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const auto books = ledger.Total();
    std::printf(
        "garage_playtest: %.0f s of game time in %.1f s; %d cars served; earned %.0f, lying %.0f, held %.0f, "
        "spent %.0f, in flight at restarts %.0f; state %s\n",
        findings.gameSeconds, wall, findings.carsServed, books.earned, books.lying, books.held, books.spent,
        books.leftBehind, findings.hash.c_str());
    if (findings.vipCarsAccepted > 0)
        std::printf("garage_playtest: %d VIP cars accepted, served at %d stands\n", findings.vipCarsAccepted,
                    findings.vipCarStands);
    if (!options.report.empty()) {
        Engine::Json report = {{"worlds_finished", findings.worldsFinished},
                               {"worlds_finished_at", findings.finishedAt},
                               {"first_world_as_left", findings.asLeft},
                               {"cars_served", findings.carsServed},
                               {"vip_cars_accepted", findings.vipCarsAccepted},
                               {"vip_car_stands_served", findings.vipCarStands},
                               {"game_seconds", findings.gameSeconds},
                               {"wall_seconds", wall},
                               {"errors", findings.errors},
                               {"stalls", stalls.Stalls()},
                               {"money_balanced", ledger.Balanced()},
                               {"guidance_done_at", findings.doneAt},
                               {"purchases", purchases.count},
                               {"longest_wait_between_purchases", purchases.longest},
                               {"longest_wait_by_world", purchases.longestIn},
                               {"cars_served_hands_off", findings.carsServed - findings.servedAtDone},
                               {"bonuses", bonuses.Report()},
                               {"ads", adPacing.Report()},
                               {"sounds_played", findings.sounds},
                               {"world_switches", findings.worldSwitches},
                               {"world_switches_missed", findings.switchesMissed},
                               {"footprint", footprint.Report()},
                               {"footprint_growth", growth},
                               {"state_hash", findings.hash}};
        std::ofstream(options.report) << report.dump(2) << "\n";
    }
    if (bootFailed || !findings.errors.empty()) return 1;
    if (!stalls.Stalls().empty() || !bonuses.Faults().empty() || !adPacing.Faults().empty()) return 2;
    if (!ledger.Balanced()) return 3;
    if (!growth.empty()) return 6;
    std::string unheard;
    for (const std::string& id : EverySound())
        if (!findings.sounds.contains(id)) unheard += " " + id;
    if (options.everySound && !unheard.empty()) {
        std::fprintf(stderr, "garage_playtest: sounds never played:%s\n", unheard.c_str());
        return 5;
    }
    if (options.untilDone) {
        if (findings.doneAt < 0) {
            std::fprintf(stderr, "garage_playtest: not finished in time: %s\n", findings.progress.c_str());
            return 4;
        }
        const int alone = findings.carsServed - findings.servedAtDone;
        std::printf("garage_playtest: guidance done at %.0f s; %d cars served hands off in %.0f s\n", findings.doneAt,
                    alone, options.handsOff);
        std::printf("garage_playtest: %d purchases; the longest wait between two was %.0f s\n", purchases.count,
                    purchases.longest);
        if (purchases.longest > kLongestWait) {
            std::fprintf(stderr, "garage_playtest: %.0f s without anything bought, over %.0f s\n", purchases.longest,
                         kLongestWait);
            return 4;
        }
        if (!findings.handsOffOver || alone < kHandsOffCars) {
            std::fprintf(stderr, "garage_playtest: the finished world does not run itself: %d cars in %.0f s\n", alone,
                         options.handsOff);
            return 4;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Plays the game headless through touches and checks that it holds together."};
    Options o;
    std::string dataDir = o.dataDir.string();
    cli.add_option("--data-dir", dataDir, "Folder of the saves (default: playtest-data)");
    cli.add_option("--seed", o.seed, "Seed of every random choice, the game's and the playtest's");
    cli.add_option("--services", o.services, "Services file of the local ads and analytics (default: none)");
    cli.add_option("--fps", o.fps, "Frames a second of game time (default: 60)")->check(CLI::PositiveNumber);
    cli.add_option("--minutes", o.minutes, "Minutes of game time to play (default: 5)")->check(CLI::PositiveNumber);
    cli.add_option("--worlds", o.worlds,
                   "Stop once this many worlds are finished (every first-time flow and tutorial done); a finished "
                   "world leads on to the next through the worlds screen")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--restart-every", o.restartEvery, "Quit and start again every this many seconds of game time")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--world", o.world, "Open this world (its scene's name, say Desert) instead of the saved one");
    cli.add_flag("--no-videos", o.noVideos, "Never accept a rewarded video");
    cli.add_flag("--monkey", o.monkey, "Mix random touches into the play");
    cli.add_flag("--console", o.console,
                 "Instead of playing, keep the debug console and go through its panel by touch");
    cli.add_flag("--trace", o.trace, "Print what the player does every 5 s of game time");
    cli.add_flag("--until-done", o.untilDone,
                 "Play until every first-time flow and tutorial is done, then hands off for two minutes; exit 4 "
                 "when time runs out first or the world does not serve cars alone");
    cli.add_option("--shots", o.shots, "Draw a frame now and then into this folder, as PNGs");
    cli.add_option("--shot-every", o.shotEvery, "Seconds of game time between two pictures (default: 30)")
        ->check(CLI::PositiveNumber);
    cli.add_option("--report", o.report, "Write the findings to this JSON file");
    cli.add_option("--journal", o.journal,
                   "Append what is bought and held to this file as it happens, for checking the saves after a kill");
    cli.add_flag("--every-sound", o.everySound, "Exit 5 when a sound of the game was never played");
    cli.add_option("--sound-out", o.soundOut,
                   "Play at real time with the game's sound output and write what it mixes to this WAV file")
        ->excludes("--restart-every");
    double handsOffMinutes = o.handsOff / 60, flatMinutes = o.flatWindow / 60;
    cli.add_option("--hands-off-minutes", handsOffMinutes,
                   "With --until-done: minutes of game time the finished world runs alone (default: 2)")
        ->check(CLI::PositiveNumber);
    cli.add_option("--switch-every", o.switchEvery,
                   "Go over to another open world through the worlds screen every this many seconds of game time, "
                   "when only one is open, opening every world but the last first, as the debug console does")
        ->check(CLI::NonNegativeNumber)
        ->excludes("--until-done")
        ->excludes("--worlds");
    cli.add_flag("--flat", o.flat,
                 "Exit 6 when the scene's objects, the live entities or the resident memory sampled each game minute "
                 "rise over the last stretch of the play above the first (after the world was built, with "
                 "--until-done); prints each sample");
    cli.add_option("--flat-minutes", flatMinutes, "Minutes of game time of each stretch --flat compares (default: 60)")
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(cli, argc, argv);
    o.handsOff = handsOffMinutes * 60;
    o.flatWindow = flatMinutes * 60;
    o.dataDir = dataDir;
    return o.console ? TourConsole(o) : Play(o);
}
