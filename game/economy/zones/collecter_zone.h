#pragma once
// CollecterZone: a trigger zone that money collecters walk into. It keeps
// the collecters inside, in the order they came, times how long each has
// waited, and starts an interaction with each, either by itself once the
// trigger delay has passed, or (manual mode) when the collecter asks with
// StartManualInteraction. What an interaction is belongs to the derived
// zone: the unlock zone takes payment.
//
// Each collecter has at most one waiting routine. Turning the trigger off
// removes every collecter (the engine raises no exit for a disabled volume;
// turning it on again gives a fresh enter for whoever is still inside), and
// so does switching the zone off, which also ends its routines.

#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scheduling/event.h"
#include "engine/scheduling/routine.h"
#include "game/economy/vault/collecter.h"

namespace BriskTools::UnlockZone {

class CollecterZone : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CollecterZone>& type);

    struct CollecterData {
        explicit CollecterData(float enterTime) : EnterTime(enterTime) {}
        Engine::RoutineHandle WaitRoutine;
        /// Game time of entering, or of the last restart.
        float EnterTime = 0;
        /// Manual mode: set by StartManualInteraction.
        bool CanInteract = false;
    };

    /// The trigger volume on the zone's own object, looked up once.
    Engine::Collider* Collider();
    float TriggerDelay() const { return _triggerDelay; }
    bool IsVisible() const { return _isVisible; }
    /// Stores the flag and updates the trigger; a trigger that ends up off
    /// drops every collecter.
    void SetIsVisible(bool value);

    bool Contains(ICollecter* collecter) const;
    /// Manual mode: the collecter, already inside, may now interact; the
    /// waiting routine notices it at its next step.
    void StartManualInteraction(ICollecter& collecter);
    /// Every collecter inside waits afresh; then EventRestartTrigger.
    void RestartInteraction();
    void RemoveAllCollecters();
    /// Enables the trigger exactly when the zone may take collecters; returns that.
    virtual bool UpdateCollider();

    /// The first collecter inside, in the order they came, that is a T.
    template <class T>
    T* GetLastCollecter() const {
        for (const auto& [ref, data] : _collecters)
            if (T* t = dynamic_cast<T*>(ref.Get())) return t;
        return nullptr;
    }

    /// A collecter is accepted for interaction: at entering in automatic
    /// mode, at StartManualInteraction in manual mode.
    Engine::Event<ICollecter&> EventCollecterEnter;
    /// Each frame for each waiting collecter: the waiting progress in [0, 1].
    Engine::Event<float> EventCollecterWaitingInteraction;
    Engine::Event<ICollecter&> EventCollecterExit;
    Engine::Event<CollecterZone&> EventRestartTrigger;

    bool _autoInteraction = true;
    /// Seconds from entering to the interaction; also the span of the progress.
    float _triggerDelay = 1;
    bool _isVisible = true;

protected:
    virtual void OnCollecterStartInteraction(ICollecter& collecter) = 0;
    /// Must do nothing when no interaction is running for the collecter.
    virtual void OnCollecterStopInteraction(ICollecter& collecter) = 0;

    void OnCreated() override;
    void OnDisabled() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    static ICollecter* AsCollecter(const Engine::Ref<Engine::Component>& c);
    static Engine::Ref<Engine::Component> RefOf(ICollecter& collecter);

private:
    using Entry = std::pair<Engine::Ref<Engine::Component>, CollecterData>;
    Entry* Find(const Engine::Ref<Engine::Component>& c);
    void StartWaiting(Entry& entry);
    Engine::Routine Wait(Engine::Ref<Engine::Component> collecter);

    Engine::Ref<Engine::Collider> _collider;
    // In entering order: enumeration never depends on an address.
    std::vector<Entry> _collecters;
};

}  // namespace BriskTools::UnlockZone
