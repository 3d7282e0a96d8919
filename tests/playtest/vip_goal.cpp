// The VIP car: when one waits at the gate with its hand out, walk into the
// gold outline beside it. Its offer screen opens, and the video goal
// watches the video; the car then drives in ahead of the queue.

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
        // Into the outline's middle: the offer opens as he steps in.
        c.WalkTo(trigger->GetTransform().Position(), 0.3f);
    }

private:
    Engine::Ref<Garage::VIPCarSpec> vip_;
};

}  // namespace

std::unique_ptr<Goal> MakeVipCarGoal() {
    return std::make_unique<VipCarGoal>();
}

}  // namespace Playtest
