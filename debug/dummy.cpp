#include "debug/dummy.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "debug/vesper.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"

namespace BriskTools::Vesper {

namespace {

// Vectors and colours print as the console's own readouts do, two and three
// decimals, whatever the locale.
std::string VectorText(Engine::Vector2 v) {
    return fmt::format("({:.2f}, {:.2f})", v.x, v.y);
}
std::string VectorText(Engine::Vector3 v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}
std::string ColorText(const Engine::Color& c) {
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a);
}

constexpr const char* kRestartHelp = "Vesper.Command:Allow you to restart the game";
constexpr const char* kTeleportHelp = "Vesper.Command:Teleport player on grid";

}  // namespace

// ---- Dummy -----------------------------------------------------------------------

void Dummy::Describe(Engine::TypeBuilder<Dummy>& type) {
    Engine::DescribeEnum<Animal>({{"DOG", Animal::DOG}, {"CAT", Animal::CAT}, {"HORSE", Animal::HORSE}});
    Engine::DescribeEnum<LogType>({{"Error", LogType::Error},
                                   {"Assert", LogType::Assert},
                                   {"Warning", LogType::Warning},
                                   {"Log", LogType::Log},
                                   {"Exception", LogType::Exception}});
    type.Name("BriskTools.Vesper.Dummy").Base<Engine::Component>();
    type.Field("dead", &Dummy::dead, {"Vesper.Command"})
        .Field("index", &Dummy::index, {"Vesper.Command.RangeInt:-10,10"})
        .Field("health", &Dummy::health, {"Vesper.Command.StepFloat:1"})
        .Field("message", &Dummy::message, {"Vesper.Command"})
        .Field("animal", &Dummy::animal, {"Vesper.Command:LogTime"});
    type.Method("LogTime", &Dummy::LogTime, {"Vesper.Command:Log the current Time.time"})
        .Method("LogMessage", &Dummy::LogMessage, {kRestartHelp}, {{"message"}, {"capslock"}})
        .Method("Restart", &Dummy::Restart, {kRestartHelp})
        .Method("Log", &Dummy::Log, {kRestartHelp}, {{"type"}})
        .Method("GoTo", &Dummy::GoTo, {"Vesper.Command"}, {{"index"}})
        .Method("TeleportCoord", &Dummy::TeleportCoord, {kTeleportHelp}, {{"coord"}})
        .Method("TeleportPos", &Dummy::TeleportPos, {kTeleportHelp}, {{"position"}})
        .Method("LogAnimal", &Dummy::LogAnimal, {"Vesper.Command"}, {{"anim"}});
}

void Dummy::OnCreated() {
    Vesper::Subscribe(*this);
}

void Dummy::LogTime() {
    Engine::Log::Info(Engine::Text::Of(Engine::Time::Now()));
}

void Dummy::LogMessage(std::string text, bool capslock) {
    if (capslock)
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    Engine::Log::Info(text + " " + Engine::Text::Of(capslock));
}

void Dummy::Restart() {
    Engine::Log::Info("Restart()");
}

void Dummy::Log(LogType type) {
    switch (type) {
        case LogType::Error: Engine::Log::Error("Error something..."); break;
        case LogType::Warning: Engine::Log::Warning("Warning something..."); break;
        case LogType::Log: Engine::Log::Info("Logging something..."); break;
        case LogType::Assert:
        case LogType::Exception: break;
    }
}

void Dummy::GoTo(int level) {
    Engine::Log::Info("Going to level " + Engine::Text::Of(level));
}

void Dummy::TeleportCoord(Engine::Vector2 coord) {
    Engine::Log::Info("Teleport player at " + VectorText(coord));
}

void Dummy::TeleportPos(Engine::Vector3 position) {
    Engine::Log::Info("Teleport player at " + VectorText(position));
}

void Dummy::LogAnimal(Animal anim) {
    switch (anim) {
        case Animal::DOG: Engine::Log::Info("DOG"); break;
        case Animal::CAT: Engine::Log::Info("CAT"); break;
        case Animal::HORSE: Engine::Log::Info("HORSE"); break;
    }
}

// ---- Dummy2 ----------------------------------------------------------------------

void Dummy2::Describe(Engine::TypeBuilder<Dummy2>& type) {
    type.Name("BriskTools.Vesper.Dummy2").Base<Engine::Component>();
    type.Field("euh", &Dummy2::euh, {"Vesper.Command"})
        .Field("coord", &Dummy2::coord, {"Vesper.Command"})
        .Field("pos", &Dummy2::pos, {"Vesper.Command"})
        .Field("color", &Dummy2::color, {"Vesper.Command:Test"});
    type.Method("Test", &Dummy2::Test);
}

void Dummy2::Start() {
    Vesper::Subscribe(*this);
}

void Dummy2::Test() {
    Engine::Log::Info(ColorText(color));
}

}  // namespace BriskTools::Vesper
