#pragma once
// GateStation: the entry gate between the start of the road and the first
// service station. Ordinary cars stop at the barrier on the normal lane
// (lanes[1]) until the gate bench lets them pass; they drop the gate lane's
// revenue and drive out under the raised barrier. The VIP lane (lanes[0])
// is where the rewarded VIP car waits.
#include "game/flow/lanes/skins/lane_exit.h"
#include "game/flow/stations/base_station.h"

namespace Garage {

class GateStation final : public BaseStation {
public:
    static void Describe(Engine::TypeBuilder<GateStation>& type);
    static constexpr const char* FIRST_TIME = "TutoFirstTime";

    bool IsGate() const override { return true; }
    BaseLane* GetNearestLane(Car& car) override;
    void AssignCar(Car& newCar, ExitCallback callback) override;
    /// Any update of the parked car (the bench's pass) finishes it.
    bool CheckCar(Car&) override { return true; }
    /// The first-visit flag of this gate, kept in the preference store.
    bool IsFirstTime() const;
    void SetIsFirstTime(bool value);

    bool VIPCarIsBlocking = false;

protected:
    void OnCreated() override;
    void DisplayReaction(Car&) override {}
    void OnCarFinishedStand(Car& car) override;
    void OnUnlockBottomLane(bool) override {}
    void OnUnlockTopLane(bool) override {}
};

/// GateExit: the gate's barrier. It turns a pole up and down instead of
/// playing a door animation, and every call turns it.
class GateExit final : public LaneExit {
public:
    static void Describe(Engine::TypeBuilder<GateExit>& type);

    void Open() override;
    void Close() override;

protected:
    void OnCreated() override;

private:
    Engine::Ref<Engine::Transform> _barrier;
};

}  // namespace Garage
