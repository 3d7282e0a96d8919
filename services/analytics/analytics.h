/*
 * Levels and steps form a small ownership tree: the run's state owns the LevelEvents, and each of
 * those owns its StepEvents. Both are fetched by number, created on first use, and mostly return
 * themselves so that calls can be chained. The static SetLevel and GetLevel are unrelated:
 * choosing a current SDK level does not touch the LevelEvents, and fetching a LevelEvent does not
 * change the current level.
 */
#pragma once
// Analytics: the static front through which the game reports progress and
// actions. Progression and custom events go on the current level object of
// the services SDK; the action-completion record and the level-scoped names
// of LevelEvent go straight to the analytics service. Its state lives in
// the run's storage.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/ads/analytics_manager.h"
#include "toolkit/core/patterns/singleton_auto_initialize.h"

namespace BriskTools::PylonManager {

namespace Utils {
/// Play time of the run in wall-clock seconds; a frame after a long pause
/// adds at most one second.
class AnalyticsTime final : public Core::DesignPatterns::SingletonAutoInitialize<AnalyticsTime> {
public:
    // Upper limit, in seconds, on what a single frame may add to the play time.
    static constexpr double MaxSpan = 1;

    static void Describe(Engine::TypeBuilder<AnalyticsTime>& type);
    float SessionPlaytime() const { return static_cast<float>(sessionPlaytime_); }

private:
    void Start() override;
    void Update() override;

    // The sum is kept in double because it grows by many tiny frame spans; it is narrowed to float
    // only when read.
    double sessionPlaytime_ = 0, previousWallTime_ = 0, lastSpan_ = 0;
};
}  // namespace Utils

class Analytics {
public:
    // ActionCompletion sends these numbers as they are, so renumbering an entry would change what
    // is reported for it.
    enum class ActionType : int32_t {
        UpdateCar = 0,
        CollectMonney = 1,
        SpendMoney = 2,
        LevelUpUnlockZone = 3,
        WatchInter = 4,
        WatchRV = 5,
        SwitchWorld = 6
    };

    struct ActionCompletionArg {
        int OrderId = 0;
        int WorldId = 0;
        ActionType Type = ActionType::UpdateCar;
        std::string ZoneId;
        int Level = 0;
        int TotalMoney = 0;
        int TotalSpent = 0;
        int CurrentMoney = 0;
        int WatchedRv = 0;

        ActionCompletionArg() = default;
        // The zone comes before the type here, although the fields are declared the other way
        // round. The last five parameters are all int, so swapping two of them still compiles;
        // check their order at each call.
        ActionCompletionArg(int id, int worldId, std::string zoneId, ActionType type, int level, int totalMoney,
                            int totalSpent, int currentMoney, int watchedRV)
            : OrderId(id),
              WorldId(worldId),
              Type(type),
              ZoneId(std::move(zoneId)),
              Level(level),
              TotalMoney(totalMoney),
              TotalSpent(totalSpent),
              CurrentMoney(currentMoney),
              WatchedRv(watchedRV) {}
    };

    // Builds the event names for one level. Obtain it through GetLevel, which keeps one per
    // number; a separately built one would have its own world, steps and start time.
    class LevelEvent {
    public:
        // Names one part of a level. It is numbered within its level, so part 2 of two different
        // levels is two separate objects.
        class StepEvent {
        public:
            StepEvent(LevelEvent& owner, int index);
            StepEvent& CustomEvent(std::string_view name);
            StepEvent& CustomEvent(std::string_view name, float value);
            StepEvent& ProgressionStart();
            StepEvent& ProgressionComplete();
            StepEvent& ProgressionFailed();
            StepEvent& ProgressionTime();
            StepEvent& Reset();
            StepEvent& Skip();

            const std::string& Index() const { return index; }

        private:
            StepEvent& Progression(Engine::ProgressionStatus status);
            // Joins prefix, level index, part index and an optional suffix; an empty suffix leaves
            // no trailing colon.
            std::string Name(std::string_view prefix, std::string_view suffix = {}) const;

            // Not owned. The level owns this step through its map, so the pointer stays valid for
            // as long as the step is kept there.
            LevelEvent* levelEvent;
            std::string index;
            // Session play time in seconds at the latest ProgressionStart, or 0 before the first.
            float sessionPlaytimeStart = 0;
        };

        LevelEvent(int index, std::string_view id);

        LevelEvent& SetWorld(int index);
        StepEvent& GetStep(int index);
        LevelEvent& CustomEvent(std::string_view name);
        LevelEvent& CustomEvent(std::string_view name, float value);
        LevelEvent& ProgressionStart();
        LevelEvent& ProgressionComplete();
        LevelEvent& ProgressionFailed();
        // Returns nothing, unlike the step's version, so it cannot continue a chain. Completing or
        // failing the level already calls it.
        void ProgressionTime();
        LevelEvent& Reset();
        LevelEvent& Skip();
        LevelEvent& Money(float value, float valueInWallet);
        LevelEvent& Score(float value);
        // Sends a plain number as a design event; it does not report a start, completion or
        // failure.
        LevelEvent& Progression(float value);
        LevelEvent& IncrementalOfflineReward(float value);
        LevelEvent& PlayerPerformance(std::string_view name, int value);
        LevelEvent& PlayerPerformance(std::string_view name, float value);
        LevelEvent& PlayerPerformance(std::string_view name, std::string_view value);
        LevelEvent& IncrementalUpgrade(std::string_view name, int level);

        const std::string& Index() const { return index; }
        const std::string& Id() const { return id; }
        bool HasId() const { return hasId; }
        const std::string& World() const { return world; }
        bool HasWorld() const { return hasWorld; }
        const std::string& IndexAndWorld() const { return indexAndWorld; }

    private:
        LevelEvent& Status(Engine::ProgressionStatus status);

        // world stays empty until SetWorld. The id is never empty because of its prefix, so test
        // HasId instead of the text.
        std::string index, id, world, indexAndWorld;
        bool hasId = false, hasWorld = false;
        std::map<int, std::unique_ptr<StepEvent>> stepEvents;
        float sessionPlaytimeStart = 0;
    };

    // Call one of these before the progression and custom-event calls below, which otherwise have
    // no level to act on.
    static void SetLevel(int levelNumber);
    static void SetLevel(int levelNumber, std::string_view levelIdentifier);
    static void SetLevel(std::string_view levelIdentifier);
    static void ProgressionStart(const Brisk::PylonSDK::ProgressionEvent* progressionEvent = nullptr);
    static void ProgressionCompleted(const Brisk::PylonSDK::ProgressionEndEvent* progressionEndEvent = nullptr);
    static void ProgressionFailed(const Brisk::PylonSDK::ProgressionEndEvent* progressionEndEvent = nullptr);
    static void CustomEvent(std::string_view eventId);
    static void CustomEvent(std::string_view eventId, float eventValue);
    static void CustomEvent(std::string_view eventId, const Brisk::PylonSDK::Data& eventValue);
    static void ActionCompletion(ActionCompletionArg worldArg);
    /// Made with the identifier on the first request and kept; a later
    /// identifier is ignored.
    static LevelEvent& GetLevel(int index, std::string_view id = {});

    /// The level object events are sent on; null until the first SetLevel.
    static Brisk::PylonSDK::ILevel* CurrentLevel();

private:
    // Defined in the source file, so its contents can change without touching this header.
    struct State;
    static State& GetState();
};

}  // namespace BriskTools::PylonManager
