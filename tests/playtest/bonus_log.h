#pragma once
// The rewarded bonuses as the playtest sees them: the goals that take them
// and the log of each pickup shown, each offer answered and each effect's
// start and end, for the trace and the report.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reflection/json.h"
#include "tests/playtest/planner.h"

namespace Garage {
class RVBonus;
}

namespace Playtest {

/// What the two bonus goals share: the pickups whose offer he turned down,
/// left alone while they stand.
struct BonusMemory {
    std::vector<Engine::Ref<Garage::RVBonus>> declined;
};

/// Walks onto a pickup standing near him, empty-handed, and stops on it.
std::unique_ptr<Goal> MakeTakeBonusGoal(std::shared_ptr<BonusMemory> memory);
/// On a bonus offer, watches its video, or closes it when he plays without
/// videos or none comes.
std::unique_ptr<Goal> MakeBonusOfferGoal(bool watchVideos, std::shared_ptr<BonusMemory> memory);

class BonusLog {
public:
    explicit BonusLog(bool trace) : trace_(trace) {}
    /// A new run: every pickup and screen went with the last one.
    void Restart();
    /// Looks after a frame, at the playtest's game time.
    void Observe(double played);
    /// Something worth a picture happened this frame.
    bool WantsShot() const { return wantShot_; }
    /// Faults found: a player held after an offer went.
    const std::vector<std::string>& Faults() const { return faults_; }
    Engine::Json Report() const;

private:
    static constexpr double kJudge = 0.5;  // s after an offer closes: its pickup is gone if it was taken
    static constexpr double kFreed = 3;    // s within which a closed offer lets the player go
    struct Running {
        bool on = false;
        double since = 0;
    };
    struct Offer {
        bool open = false, judged = true;
        double at = 0, closedAt = 0, balance = 0;
        Engine::Ref<Garage::RVBonus> bonus;
        std::string kind;
    };
    struct Counts {
        int shown = 0, offered = 0, taken = 0;
        double credited = 0;
    };
    struct EffectCounts {
        int started = 0, ended = 0;
    };
    struct Record {
        std::string kind;
        double at;
        std::string outcome;
    };
    void Note(double played, const std::string& line);
    void Effect(double played, Running& effect, bool on, const char* what, float value);

    bool trace_;
    bool wantShot_ = false;
    std::vector<Engine::Ref<Garage::RVBonus>> shown_;
    Offer offer_;
    Running speed_, magnet_, workers_;
    double heldSince_ = -1;
    std::map<std::string, Counts> counts_;
    std::map<std::string, EffectCounts> effects_;
    std::vector<Record> records_;
    std::vector<std::string> faults_;
};

}  // namespace Playtest
