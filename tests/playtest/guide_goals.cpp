// The goals of a guided first visit: go where the tutorial's arrow points,
// and choose a skin when a skin screen asks for one.
#include <vector>

#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/characters/player/player_controller.h"
#include "game/economy/ftue/tuto_arrow.h"
#include "game/flow/cars/car.h"
#include "game/flow/lanes/base_lane.h"
#include "tests/playtest/found.h"
#include "tests/playtest/goals.h"
#include "ui/screens/skins/skin_button.h"
#include "ui/screens/utils/rewarded_video_button.h"

namespace Playtest {

namespace {

/// An arrow counts as shown once it has popped up to most of its size.
bool Shown(const TutoArrow& arrow) {
    return arrow.GetObject().ActiveInHierarchy() && arrow.GetTransform().LocalScale().x > 0.5f;
}

/// Whether the point is the spot of a parked car: the washing goal knows
/// better what to do there than standing on it.
bool AtAParkedCar(Engine::Vector3 at) {
    constexpr float kCarReach = 3.5f;
    const std::vector<Garage::BaseLane*>& lanes = Found<Garage::BaseLane>();
    for (Garage::BaseLane* lane : lanes) {
        Garage::Car* car = lane->CurrentCar();
        if (!car || !lane->CarIsParked) continue;
        Engine::Vector3 d = car->GetTransform().Position() - at;
        d.y = 0;
        if (glm::length(d) < kCarReach) return true;
    }
    return false;
}

class ArrowGoal final : public Goal {
public:
    const char* Name() const override { return "follow the arrow"; }
    bool Wanted(Context& c) override {
        arrow_ = nullptr;
        if (c.now < lookAwayUntil_) return false;
        const std::vector<TutoArrow*>& arrows = Found<TutoArrow>();
        // Standing on a zone he cannot pay earns nothing: he earns it first.
        for (TutoArrow* arrow : arrows)
            if (const Engine::Vector3 at = arrow->GetTransform().Position();
                Shown(*arrow) && !AtAParkedCar(at) && NoZoneHeCannotPayAt(c, at))
                arrow_ = arrow;
        if (!arrow_) return false;
        // Where it points nothing happens yet (a bench with no car to use it
        // on): a person looks about for what else to do.
        Engine::Vector3 d = arrow_->GetTransform().Position() - c.Where();
        d.y = 0;
        if (glm::length(d) > kThere) {
            arrivedAt_ = -1;
        } else if (arrivedAt_ < 0) {
            arrivedAt_ = c.now;
        } else if (c.now - arrivedAt_ > kWaitThere) {
            arrivedAt_ = -1;
            lookAwayUntil_ = c.now + kLookAway;
            arrow_ = nullptr;
        }
        return static_cast<bool>(arrow_);
    }
    void Act(Context& c) override {
        // The arrow glides to its next target: going after it gets there.
        if (TutoArrow* arrow = arrow_.Get()) c.WalkTo(arrow->GetTransform().Position(), 0.3f);
    }

private:
    static constexpr float kThere = 0.6f;   // how near the arrow he stands at it
    static constexpr float kWaitThere = 3;  // s at the arrow before looking about
    static constexpr float kLookAway = 10;  // s of other things before following it again
    Engine::Ref<TutoArrow> arrow_;
    float arrivedAt_ = -1, lookAwayUntil_ = 0;
};

class SkinChoiceGoal final : public Goal {
public:
    explicit SkinChoiceGoal(bool watchVideos) : watchVideos_(watchVideos) {}
    const char* Name() const override { return "choose a skin"; }
    bool OnScreen() const override { return true; }
    bool Wanted(Context&) override {
        cards_.clear();
        const std::vector<Garage::SkinButton*>& cards = Found<Garage::SkinButton>();
        for (Garage::SkinButton* card : cards)
            if (card->GetObject().ActiveInHierarchy() && card->_selectionButton) cards_.push_back(card);
        return !cards_.empty();
    }
    void Act(Context& c) override {
        c.stick.Release();
        if (c.now < nextTap_) return;
        nextTap_ = c.now + kBetweenTaps;
        // The cards in turn, one more each screen; the one that costs a video only when videos are watched.
        Garage::SkinButton* wanted = nullptr;
        for (auto& ref : cards_) {
            Garage::SkinButton* card = ref.Get();
            if (!card) continue;
            const bool video =
                dynamic_cast<BriskTools::Menus::Utils::RewardedVideoButton*>(card->_validationButton.Get());
            if (video && !watchVideos_) continue;
            if (!wanted || card->Id() == 1 + choice_ % 3) wanted = card;
        }
        if (!wanted) return;
        auto* validation = wanted->_validationButton.Get();
        if (validation && validation->GetObject().ActiveInHierarchy()) {
            Tap(c, validation->GetTransform());
            // The card that costs a video plays one: he watches it to its end.
            c.videoAsked = dynamic_cast<BriskTools::Menus::Utils::RewardedVideoButton*>(validation) != nullptr;
            ++choice_;
        } else if (auto* select = wanted->_selectionButton.Get()) {
            Tap(c, select->GetTransform());
        }
    }

private:
    static constexpr float kBetweenTaps = 0.6f;  // s of game time: a person looks before the next tap
    static void Tap(Context& c, Engine::Transform& at) {
        const Engine::Vector3 p = at.Position();
        c.stick.Tap({p.x, p.y});
    }
    bool watchVideos_;
    std::vector<Engine::Ref<Garage::SkinButton>> cards_;
    float nextTap_ = 0;
    int choice_ = 0;
};

}  // namespace

std::unique_ptr<Goal> MakeArrowGoal() {
    return std::make_unique<ArrowGoal>();
}
std::unique_ptr<Goal> MakeSkinChoiceGoal(bool watchVideos) {
    return std::make_unique<SkinChoiceGoal>(watchVideos);
}

}  // namespace Playtest
