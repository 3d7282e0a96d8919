#pragma once
// Collectible: an item lying in the world that a collecter picks up by
// touching it. It flies to the collecter (or is taken at once), then raises
// Collected and disappears. CurrencyCollectible credits its amount to the
// collecter's account when collected.
//
// The first active collecter to touch an item takes it: starting a flight
// switches the trigger off. Whether a collecter is Active() is asked when the
// flight starts; the collecter that started it is credited on arrival, even if
// it has become inactive meanwhile. At most MAX_COLLECTIBLE_ANIMATION_COUNT
// flights run at once; further items are taken at once, so one sweep through
// a large pile never runs hundreds of routines.

#include <cstdint>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scheduling/event.h"
#include "engine/scheduling/routine.h"
#include "engine/tween/animation_curve.h"
#include "game/economy/vault/collecter.h"

namespace BriskTools::Vault {
class Currency;
}

class Collectible : public Engine::Component {
public:
    enum class Mode : int32_t { Instant = 0, Lerp = 1, Bump = 2 };

    static void Describe(Engine::TypeBuilder<Collectible>& type);

    static constexpr float SCALE_DOWN = 0.35f;
    static constexpr float RANDOM_EULER_RANGE = 360.0f;
    static constexpr int MAX_COLLECTIBLE_ANIMATION_COUNT = 15;
    static constexpr uint32_t RandomSeed = 270369;

    /// The trigger sphere, added on first use.
    Engine::SphereCollider& GetCollider();

    virtual void Initialize();
    /// Hands the item to its collecter (OnCollect, then Collected), then Destroy().
    virtual void Collect();
    /// Gives a pooled item back to its pool; removes any other at the end of the frame.
    virtual void Destroy();

    /// Starts a flight to the current collecter, if there is one.
    void TryMoveToCurrentCollecter();
    void CreateVisuals(const Engine::SceneObject* visualTemplate);
    void SetVisuals(Engine::SceneObject* visuals);

    /// (collecter, item); every listener is dropped when the item is disabled.
    Engine::Event<ICollecter&, Collectible&> Collected;

    /// Flights in progress across every item.
    static int FlightCount();
    /// A draw in [0, 1) from the items' shared generator.
    static float NextRandom();

    Mode CollectMode = Mode::Instant;
    float _radius = 3;
    float _trajectoryDuration = 0.8f;
    float _animPercentageThreshold = 0.9f;
    Engine::AnimationCurve _lerpCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    bool _addScaleDown = true;
    Engine::Vector3 _bumpLocalOffset{0, 0.5f, 1};
    float _bumpDuration = 0.5f;
    bool _addRotationForBump = true;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    /// The current collecter, or null once its component is gone.
    ICollecter* CurrentCollecter() const;

private:
    struct Shared {
        uint32_t random = RandomSeed;
        int flights = 0;
        bool started = false;
    };
    static Shared& GetShared();
    static ICollecter* AsCollecter(const Engine::Ref<Engine::Component>& c);

    Engine::Routine Fly(Engine::Ref<Engine::Component> collecter);
    Engine::Routine FlyTo(Engine::Ref<Engine::Component> collecter, Engine::Vector3 from);
    void StopFlight();
    void EndFlight();

    Engine::Ref<Engine::SphereCollider> _collider;
    Engine::Ref<Engine::SceneObject> _visuals;
    Engine::Ref<Engine::Component> _collecter;
    std::vector<Engine::Ref<Engine::Component>> _waiting;
    Engine::RoutineHandle _flight;
    bool _inFlightCount = false;
    Engine::Vector3 _restScale{1};
};

namespace BriskTools::Vault {

/// A collectible that credits Amount of Currency to the collecter's account.
class CurrencyCollectible : public ::Collectible {
public:
    static void Describe(Engine::TypeBuilder<CurrencyCollectible>& type);

    void Initialize() override;
    void Collect() override;

    Engine::Ref<::BriskTools::Vault::Currency> Currency;
    float Amount = 0;

private:
    void Credit(ICollecter& collecter, ::Collectible& item);
};

}  // namespace BriskTools::Vault
