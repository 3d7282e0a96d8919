#pragma once
// Component: behaviour attached to a scene object.
//
// The engine calls the hooks below at fixed moments of a frame (see
// engine/runtime.h for the order). Only the hooks a type overrides are
// scheduled, so a component with none costs nothing per frame.

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

class SceneObject;
class Transform;
class Collider;
class Runtime;
struct TypeInfo;
class Routine;
template <class T>
class TypeBuilder;

/// Hooks a component type may override. A type starts with every bit set;
/// the first call that reaches a default hook clears its bit, and the runtime
/// then stops scheduling that hook for every component of the type.
enum CallbackBits : uint32_t {
    kStart = 1u << 0,
    kUpdate = 1u << 1,
    kLateUpdate = 1u << 2,
    kFixedUpdate = 1u << 3,
    kTriggerEnter = 1u << 4,
    kTriggerStay = 1u << 5,
    kTriggerExit = 1u << 6,
    kApplicationPause = 1u << 7,
    kApplicationFocus = 1u << 8,
    kApplicationQuit = 1u << 9,
    kAllCallbacks = (1u << 10) - 1,
};

/// Handle of a running routine; stale once it ends. Stopping a stale or empty
/// handle does nothing.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

class Component : public Entity {
public:
    Component() = default;
    ~Component() override;

    SceneObject& GetObject() const { return *object_; }
    Transform& GetTransform() const;
    const TypeInfo& Type() const { return *type_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object active in the hierarchy, and created.
    bool IsActiveAndEnabled() const;
    /// Start has run; no update, physics or trigger hook reaches a component before.
    bool HasStarted() const { return started_; }
    /// Scheduled for removal at the end of this frame.
    bool IsDestroyPending() const { return destroyPending_; }
    /// Removes this component at the end of the frame.
    void Destroy();

    static void Describe(TypeBuilder<Component>& type);

    /// Runs the routine at once up to its first wait. Does nothing (and
    /// returns an empty handle) on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);

    /// Calls a described method of this component by name after a delay of
    /// game time, then every repeatRate seconds when that is above 0. Invokes
    /// go on while the component is disabled or inactive.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float repeatRate);
    void CancelInvoke(std::string_view method = {});
    bool IsInvoking(std::string_view method = {}) const;

    // Searches that start at this component's object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

protected:
    friend class Runtime;
    friend class SceneObject;
    friend class PhysicsSystem;  // raises the trigger hooks

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void Start();
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnTriggerEnter(Collider&);
    virtual void OnTriggerStay(Collider&);
    virtual void OnTriggerExit(Collider&);
    /// Whether OnTriggerStay would do anything now. A started component that
    /// says no is skipped; the physics step then raises no stay it would ignore.
    virtual bool HearsTriggerStay() const { return true; }
    virtual void OnApplicationPause(bool);
    virtual void OnApplicationFocus(bool);
    virtual void OnApplicationQuit();

private:
    SceneObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;  // has had OnEnabled without a matching OnDisabled
    bool destroyPending_ = false;
    int32_t frameSlots_[3] = {-1, -1, -1};  // in the update, late and fixed lists; -1: not listed
    int32_t startSlot_ = -1;
    uint32_t order_ = 0;  // creation sequence, for stable ordering
};

}  // namespace Engine
