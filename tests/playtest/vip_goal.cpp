// The VIP car: when one waits at the gate with its hand out, walk into the
// gold outline beside it. Its offer screen opens, and the video goal
// watches the video; the car then drives in ahead of the queue. The offer
// opens on stepping in, so one that did not (another screen was up as he
// arrived) has him step out and in again, as a person would.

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
        for (Garage::VIPCarSpec* vip : Found<Garage::VIPCarSpec>()) {
            Garage::TriggerEvent* trigger = vip->_trigger.Get();
            if (vip->IsCountingDown() && !vip->IsOfferOpen() && trigger && trigger->GetObject().ActiveInHierarchy())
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
    void Left() override { inSince_ = -1; }

private:
    static constexpr float kInside = 2;  // s in the outline with no offer before he steps out
    static constexpr float kOut = 1;     // s he walks out for
    Engine::Ref<Garage::VIPCarSpec> vip_;
    float inSince_ = -1;
    Engine::Vector3 outTo_{0};
    float outUntil_ = 0;
};

}  // namespace

std::unique_ptr<Goal> MakeVipCarGoal() {
    return std::make_unique<VipCarGoal>();
}

}  // namespace Playtest
