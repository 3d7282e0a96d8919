/*
 * Reports game progress by two separate routes. The static progression and custom-event calls act
 * on one current SDK level, so SetLevel has to come first; with no level they do nothing. GetLevel
 * instead hands out one LevelEvent per level number, which builds colon-separated names and sends
 * them to the engine's analytics service, and GetStep does the same for parts of a level. The
 * current level and the cached LevelEvents share one State. AnalyticsTime adds up play time, and
 * ProgressionStart notes it so that completing or failing can send the elapsed seconds.
 */
#include "services/analytics/analytics.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "services/ads/brisk_sdk.h"

namespace BriskTools::PylonManager {

namespace {

// With no analytics service the event is dropped silently, so callers need no check of their own.
// A missing value is passed on as nullopt rather than as 0.
void SendDesign(const std::string& name, std::optional<float> value = std::nullopt) {
    if (Engine::AnalyticsService* analytics = Engine::Services::Analytics()) analytics->Design(name, value, nullptr);
}

// The parts hold one entry for a whole level and two, level then part, for a step.
void SendProgression(Engine::ProgressionStatus status, std::vector<std::string> parts) {
    if (Engine::AnalyticsService* analytics = Engine::Services::Analytics())
        analytics->Progression(status, parts, nullptr);
}

// Reads 0 while there is no AnalyticsTime instance; if that holds at both start and end, the time
// sent is 0.
float Playtime() {
    Utils::AnalyticsTime* time = Utils::AnalyticsTime::Instance();
    return time ? time->SessionPlaytime() : 0;
}

// Four is a minimum width: 7 gives "0007", while 12345 stays "12345". Up to 9999 the names
// therefore sort as text in number order.
std::string FourDigits(int index) {
    return fmt::format("{:04}", index);
}

}  // namespace

// ---- AnalyticsTime -------------------------------------------------------------

namespace Utils {

void AnalyticsTime::Describe(Engine::TypeBuilder<AnalyticsTime>& type) {
    type.Name("BriskTools.PylonManager.Utils.AnalyticsTime").Base<SingletonAutoInitialize<AnalyticsTime>>();
}

// Takes a first reading so that the first Update measures one frame; without it the gap would be
// counted from 0.
void AnalyticsTime::Start() {
    previousWallTime_ = Engine::Time::Wall();
}

void AnalyticsTime::Update() {
    double now = Engine::Time::Wall();
    lastSpan_ = now - previousWallTime_;
    previousWallTime_ = now;
    // Only the sum is capped, while lastSpan_ keeps the raw gap: a frame of 0.02 s adds 0.02, and
    // a gap of 90 s adds 1.
    sessionPlaytime_ += std::min(lastSpan_, MaxSpan);
}

}  // namespace Utils

// ---- Analytics -----------------------------------------------------------------

struct Analytics::State {
    // Points at an object obtained from the SDK; nothing here deletes it.
    Brisk::PylonSDK::ILevel* m_currentLevel = nullptr;
    // Keyed by level number. Each event has its own allocation, so references from GetLevel and
    // the owner pointers kept by steps stay valid as the map grows.
    std::map<int, std::unique_ptr<LevelEvent>> levelEvents;
};

Analytics::State& Analytics::GetState() {
    return Engine::Runtime::Current().GetStorage().Get<State>();
}

Brisk::PylonSDK::ILevel* Analytics::CurrentLevel() {
    return GetState().m_currentLevel;
}

// If the SDK has no analytics object, the previous level stays current and later events still go
// to it. The overloads differ only in what they give the SDK to find the level by.
void Analytics::SetLevel(int levelNumber) {
    if (auto* sdk = Brisk::PylonSDK::BriskSDK::Analytics()) GetState().m_currentLevel = sdk->GetLevel(levelNumber);
}
void Analytics::SetLevel(int levelNumber, std::string_view levelIdentifier) {
    if (auto* sdk = Brisk::PylonSDK::BriskSDK::Analytics())
        GetState().m_currentLevel = sdk->GetLevel(levelNumber, levelIdentifier);
}
void Analytics::SetLevel(std::string_view levelIdentifier) {
    if (auto* sdk = Brisk::PylonSDK::BriskSDK::Analytics()) GetState().m_currentLevel = sdk->GetLevel(levelIdentifier);
}

// Does nothing while no level is current, and hands a null event on as it is. The forwarding calls
// below follow the same pattern.
void Analytics::ProgressionStart(const Brisk::PylonSDK::ProgressionEvent* progressionEvent) {
    if (auto* level = CurrentLevel()) level->ProgressionStart(progressionEvent);
}
void Analytics::ProgressionCompleted(const Brisk::PylonSDK::ProgressionEndEvent* progressionEndEvent) {
    if (auto* level = CurrentLevel()) level->ProgressionComplete(progressionEndEvent);
}
void Analytics::ProgressionFailed(const Brisk::PylonSDK::ProgressionEndEvent* progressionEndEvent) {
    if (auto* level = CurrentLevel()) level->ProgressionFailed(progressionEndEvent);
}
void Analytics::CustomEvent(std::string_view eventId) {
    if (auto* level = CurrentLevel()) level->CustomEvent(eventId);
}
void Analytics::CustomEvent(std::string_view eventId, float eventValue) {
    if (auto* level = CurrentLevel()) level->CustomEvent(eventId, eventValue);
}
void Analytics::CustomEvent(std::string_view eventId, const Brisk::PylonSDK::Data& eventValue) {
    if (auto* level = CurrentLevel()) level->CustomEvent(eventId, eventValue);
}

// Needs no current level: the details all travel in the JSON fields of one design event, whose
// numeric value is a fixed 0.
void Analytics::ActionCompletion(ActionCompletionArg worldArg) {
    Engine::AnalyticsService* analytics = Engine::Services::Analytics();
    if (!analytics) return;
    Engine::Json fields = Engine::Json::object();
    fields["order_id"] = worldArg.OrderId;
    fields["world_id"] = worldArg.WorldId;
    fields["zone_id"] = worldArg.ZoneId;
    fields["watched_rv"] = worldArg.WatchedRv;
    // Sent as the enum's number, for example 6 for SwitchWorld, not as its name.
    fields["type"] = static_cast<int32_t>(worldArg.Type);
    fields["level"] = worldArg.Level;
    fields["total_money"] = worldArg.TotalMoney;
    fields["total_spent"] = worldArg.TotalSpent;
    fields["money"] = worldArg.CurrentMoney;
    analytics->Design("custom_action_completion", 0.0f, fields);
}

// Looks up first and builds only on a miss, so repeated calls with one index return the same
// object with its world, steps and start time intact.
Analytics::LevelEvent& Analytics::GetLevel(int index, std::string_view id) {
    auto& events = GetState().levelEvents;
    auto it = events.find(index);
    if (it == events.end()) it = events.emplace(index, std::make_unique<LevelEvent>(index, id)).first;
    return *it->second;
}

// ---- LevelEvent ----------------------------------------------------------------

Analytics::LevelEvent::LevelEvent(int i, std::string_view identifier)
    : index("Level_" + FourDigits(i)), id("LvlId_" + std::string(identifier)), hasId(!identifier.empty()) {
    // Level 7 with identifier "intro" has index "Level_0007" and id "LvlId_intro". The id carries
    // its prefix even when the identifier is empty, which is why hasId decides whether it is sent.
    indexAndWorld = index;
}

Analytics::LevelEvent& Analytics::LevelEvent::SetWorld(int i) {
    world = "World_" + FourDigits(i);
    hasWorld = true;
    indexAndWorld = Engine::Text::Of(i) + ":" + world;
    return *this;
}

// Finds or builds like GetLevel. The new step receives this object as its owner and reads the
// level's index from it whenever it builds a name.
Analytics::LevelEvent::StepEvent& Analytics::LevelEvent::GetStep(int i) {
    auto it = stepEvents.find(i);
    if (it == stepEvents.end()) it = stepEvents.emplace(i, std::make_unique<StepEvent>(*this, i)).first;
    return *it->second;
}

Analytics::LevelEvent& Analytics::LevelEvent::CustomEvent(std::string_view name) {
    SendDesign(index + ":" + std::string(name));
    return *this;
}
Analytics::LevelEvent& Analytics::LevelEvent::CustomEvent(std::string_view name, float value) {
    SendDesign(index + ":" + std::string(name), value);
    return *this;
}

Analytics::LevelEvent& Analytics::LevelEvent::ProgressionStart() {
    // A level with an identifier is reported twice, by number and by identifier, as two one-part
    // progressions.
    SendProgression(Engine::ProgressionStatus::Start, {index});
    if (hasId) SendProgression(Engine::ProgressionStatus::Start, {id});
    // A repeated start overwrites this reading, so the time sent at the end counts from the latest
    // start.
    sessionPlaytimeStart = Playtime();
    return *this;
}
// Shared ending of ProgressionComplete and ProgressionFailed: the status goes out under the same
// names as the start, followed by the elapsed time.
Analytics::LevelEvent& Analytics::LevelEvent::Status(Engine::ProgressionStatus status) {
    SendProgression(status, {index});
    if (hasId) SendProgression(status, {id});
    ProgressionTime();
    return *this;
}
Analytics::LevelEvent& Analytics::LevelEvent::ProgressionComplete() {
    return Status(Engine::ProgressionStatus::Complete);
}
Analytics::LevelEvent& Analytics::LevelEvent::ProgressionFailed() {
    return Status(Engine::ProgressionStatus::Fail);
}
void Analytics::LevelEvent::ProgressionTime() {
    // Started at 40 s and ended at 65 s, level 7 sends 25 under "Time:Level_0007". Without a
    // ProgressionStart the subtraction uses 0 and sends the whole session's play time.
    SendDesign("Time:" + index, Playtime() - sessionPlaytimeStart);
}
Analytics::LevelEvent& Analytics::LevelEvent::Reset() {
    SendDesign("Reset:" + index);
    return *this;
}
Analytics::LevelEvent& Analytics::LevelEvent::Skip() {
    SendDesign("Skip:" + index);
    return *this;
}
Analytics::LevelEvent& Analytics::LevelEvent::Money(float value, float valueInWallet) {
    SendDesign("ClaimableMoney:" + indexAndWorld, value);
    SendDesign("TotalMoney:" + indexAndWorld, valueInWallet);
    return *this;
}
Analytics::LevelEvent& Analytics::LevelEvent::Score(float value) {
    SendDesign("Score:" + indexAndWorld, value);
    return *this;
}
Analytics::LevelEvent& Analytics::LevelEvent::Progression(float value) {
    SendDesign("Progression:" + indexAndWorld, value);
    return *this;
}
Analytics::LevelEvent& Analytics::LevelEvent::IncrementalOfflineReward(float value) {
    SendDesign("OfflineReward:" + indexAndWorld, value);
    return *this;
}
Analytics::LevelEvent& Analytics::LevelEvent::PlayerPerformance(std::string_view name, int value) {
    // The temporary text lives until the string_view overload returns, which is long enough
    // because that overload copies it into the event name.
    return PlayerPerformance(name, std::string_view(Engine::Text::Of(value)));
}
Analytics::LevelEvent& Analytics::LevelEvent::PlayerPerformance(std::string_view name, float value) {
    return PlayerPerformance(name, std::string_view(Engine::Text::Of(value)));
}
Analytics::LevelEvent& Analytics::LevelEvent::PlayerPerformance(std::string_view name, std::string_view value) {
    // The result becomes part of the name and no number is sent: "Combo" with 12 on level 7, no
    // world set, gives "PlayerPerformance:Level_0007:Combo:12".
    SendDesign("PlayerPerformance:" + indexAndWorld + ":" + std::string(name) + ":" + std::string(value));
    return *this;
}
Analytics::LevelEvent& Analytics::LevelEvent::IncrementalUpgrade(std::string_view name, int level) {
    // The upgrade's level is in the name too: "Speed" at 4 on level 7, no world set, gives
    // "SpeedLvl:Level_0007:4".
    SendDesign(std::string(name) + "Lvl:" + indexAndWorld + ":" + Engine::Text::Of(level));
    return *this;
}

// ---- StepEvent -----------------------------------------------------------------

Analytics::LevelEvent::StepEvent::StepEvent(LevelEvent& owner, int i)
    : levelEvent(&owner), index("Part_" + FourDigits(i)) {}

// For level 3, part 2, the prefix "Time:" gives "Time:Level_0003:Part_0002", and the suffix "Jump"
// alone gives "Level_0003:Part_0002:Jump". The prefix brings its own colon, while the suffix gets
// one added.
std::string Analytics::LevelEvent::StepEvent::Name(std::string_view prefix, std::string_view suffix) const {
    std::string name = std::string(prefix) + levelEvent->Index() + ":" + index;
    if (!suffix.empty()) name += ":" + std::string(suffix);
    return name;
}

Analytics::LevelEvent::StepEvent& Analytics::LevelEvent::StepEvent::CustomEvent(std::string_view name) {
    SendDesign(Name({}, name));
    return *this;
}
Analytics::LevelEvent::StepEvent& Analytics::LevelEvent::StepEvent::CustomEvent(std::string_view name, float value) {
    SendDesign(Name({}, name), value);
    return *this;
}
Analytics::LevelEvent::StepEvent& Analytics::LevelEvent::StepEvent::ProgressionStart() {
    // Steps are reported under the level's number only; the level's identifier plays no part here.
    SendProgression(Engine::ProgressionStatus::Start, {levelEvent->Index(), index});
    sessionPlaytimeStart = Playtime();
    return *this;
}
Analytics::LevelEvent::StepEvent& Analytics::LevelEvent::StepEvent::Progression(Engine::ProgressionStatus status) {
    SendProgression(status, {levelEvent->Index(), index});
    // The status goes out before the elapsed time, in the same order as for a whole level.
    return ProgressionTime();
}
Analytics::LevelEvent::StepEvent& Analytics::LevelEvent::StepEvent::ProgressionComplete() {
    return Progression(Engine::ProgressionStatus::Complete);
}
Analytics::LevelEvent::StepEvent& Analytics::LevelEvent::StepEvent::ProgressionFailed() {
    return Progression(Engine::ProgressionStatus::Fail);
}
Analytics::LevelEvent::StepEvent& Analytics::LevelEvent::StepEvent::ProgressionTime() {
    // Measured from this step's own start, independent of the level's, so steps may overlap.
    SendDesign(Name("Time:"), Playtime() - sessionPlaytimeStart);
    return *this;
}
Analytics::LevelEvent::StepEvent& Analytics::LevelEvent::StepEvent::Reset() {
    SendDesign(Name("Reset:"));
    return *this;
}
Analytics::LevelEvent::StepEvent& Analytics::LevelEvent::StepEvent::Skip() {
    SendDesign(Name("Skip:"));
    return *this;
}

}  // namespace BriskTools::PylonManager
