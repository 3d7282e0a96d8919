// The VIP car: when one waits at the gate with its hand out, walk into the
// gold outline beside it. Its offer screen opens, and the video goal
// watches the video; the car then drives in ahead of the queue. The offer
// opens on stepping in, so one that did not (another screen was up as he
// arrived) has him step out and in again, as a person would. An offer that
// was shown and closed, with no video to be had, he leaves be.

#include <algorithm>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/vip_car_spec.h"
#include "services/ads/screens/rv_bonus_menu.h"
#include "tests/playtest/found.h"
#include "tests/playtest/goals.h"

namespace Playtest {

namespace {

class VipCarGoal final : public Goal {
public:
    const char* Name() const override { return "take the VIP car"; }

    bool Wanted(Context&) override {
        vip_ = nullptr;
        // Another offer is up: this one would not open over it.
        if (Menus::RVBonusMenu* menu = Menus::RVBonusMenu::Existing(); menu && !menu->IsHiddenOrAlmost()) return false;
        std::erase_if(offered_, [](const Engine::Ref<Garage::VIPCarSpec>& v) { return !v; });
        for (Garage::VIPCarSpec* vip : Found<Garage::VIPCarSpec>()) {
            const bool offered = std::find(offered_.begin(), offered_.end(), vip) != offered_.end();
            Garage::TriggerEvent* trigger = vip->_trigger.Get();
            if (!offered && vip->IsCountingDown() && !vip->IsOfferOpen() && trigger &&
                trigger->GetObject().ActiveInHierarchy())
                vip_ = vip;
        }
        return static_cast<bool>(vip_);
    }

    void Act(Context& c) override {
        Garage::VIPCarSpec* vip = vip_.Get();
        Garage::TriggerEvent* trigger = vip ? vip->_trigger.Get() : nullptr;
        if (!trigger) return;
        if (c.now < outUntil_) {
            c.PushToward(outTo_);
            return;
        }
        // Into the outline's middle: the offer opens as he steps in.
        const Engine::Vector3 target = trigger->GetTransform().Position();
        near_ = glm::length(Engine::Vector2(target.x - c.Where().x, target.z - c.Where().z)) < kNear;
        if (c.WalkTo(target, 0.3f)) {
            if (inSince_ < 0) inSince_ = c.now;
            if (c.now - inSince_ > kInside) {
                Engine::Vector3 away = target - vip->GetTransform().Position();
                away.y = 0;
                outTo_ = target + (glm::length(away) > 0.01f ? glm::normalize(away) : Engine::Vector3(0, 0, 1)) * 3.0f;
                outUntil_ = c.now + kOut;
                inSince_ = -1;
            }
        } else {
            inSince_ = -1;
        }
    }
    /// Given way at the outline: its offer opened, and the offer goals
    /// answer it.
    void Left() override {
        if (near_ && vip_) offered_.emplace_back(vip_);
        near_ = false;
        inSince_ = -1;
    }

private:
    static constexpr float kInside = 2;   // s in the outline with no offer before he steps out
    static constexpr float kOut = 1;      // s he walks out for
    static constexpr float kNear = 2.5f;  // m from the outline's middle within which he may be in it
    Engine::Ref<Garage::VIPCarSpec> vip_;
    std::vector<Engine::Ref<Garage::VIPCarSpec>> offered_;  // whose offer has been shown
    float inSince_ = -1;
    bool near_ = false;
    Engine::Vector3 outTo_{0};
    float outUntil_ = 0;
};

}  // namespace

std::unique_ptr<Goal> MakeVipCarGoal() {
    return std::make_unique<VipCarGoal>();
}

}  // namespace Playtest
