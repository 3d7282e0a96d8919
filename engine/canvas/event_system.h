#pragma once
// The event system: once a frame, in the input phase after the input system
// has made its touches (order 100), each touch is cast at the UI. The hit is
// the topmost graphic (by canvas sorting order, then the order the hierarchy
// draws in) that is a touch target, under no group that lets touches through
// and inside its masks; alpha plays no part. Pointer events go to the first
// handler on the hit object or its parents, so a press on a button's label
// reaches the button. A click comes on release, over the object that was
// pressed. Touches over the UI still reach everyone who reads the input.
//
// Drags: a press whose finger then travels DragThreshold pixels from where
// it went down begins a drag on the first drag handler over the pressed
// graphic; a handler may ask for no threshold (a slider follows the finger
// at once). A press that became a drag clicks nothing.
// Selection: one object at a time holds the keyboard. A press anywhere
// other than the selected object deselects it; a widget selects itself
// (an input field on a tap). The frame's keyboard events go to the
// selected object's key handlers, and wheel turns to the scroll handler
// under the pointer.

#include <map>
#include <vector>

#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/scene/component.h"
#include "engine/scheduling/event.h"

namespace Engine {

class Graphic;
class SceneObject;

struct PointerEventData {
    int fingerId = 0;
    Vector2 position{0};
    Vector2 pressPosition{0};
    Vector2 delta{0};                // since the finger's last event, in pixels
    SceneObject* pressed = nullptr;  // what took the press
    bool dragging = false;
    float scrollSteps = 0;  // for a wheel turn: above 0 scrolls up
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& e) = 0;
};

struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
    /// False: the drag begins with the finger's first move.
    virtual bool UsesDragThreshold() const { return true; }
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& e) = 0;
};
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
struct IDeselectHandler {
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};
struct IKeyInputHandler {
    virtual ~IKeyInputHandler() = default;
    virtual void OnKeyInput(const KeyInput& key) = 0;
};

class EventSystem final : public System {
public:
    static EventSystem& Get() { return Runtime::Current().GetSystem<EventSystem>(); }
    static EventSystem* Find();

    void Attach(Runtime& runtime) { runtime.AddSystem(Phase::Input, *this, 100); }
    void RunPhase(Phase phase) override;

    /// Handles one frame's touches; the input phase passes the input system's.
    void Process(const std::vector<Touch>& touches);
    /// Hands keyboard events to the selected object.
    void ProcessKeys(const std::vector<KeyInput>& keys);
    /// Hands wheel turns to the scroll handler under each.
    void ProcessScrolls(const std::vector<ScrollInput>& scrolls);

    /// Pixels a finger travels from its press before a drag begins.
    float DragThreshold() const { return dragThreshold_; }

    /// The object holding the keyboard, or null.
    SceneObject* Selected() const;
    /// Deselects the current object (its deselect handlers hear it), then
    /// selects o (null: nothing). Selecting the selected object does nothing.
    void SetSelected(SceneObject* o);

    /// The topmost graphic under a screen point, or null.
    Graphic* Raycast(Vector2 screen) const;
    /// Every graphic under the point, topmost first.
    std::vector<Graphic*> RaycastAll(Vector2 screen) const;

    /// The finger's touch was over the UI at its last down or move; a finger
    /// below 0 asks about any finger.
    static bool IsPointerOverUI(int fingerId = -1);

private:
    struct Finger {
        Ref<Entity> hovered;      // an object
        Ref<Entity> pressed;      // took the down
        Ref<Entity> clickTarget;  // will take the click
        Ref<Entity> dragTarget;   // would take a drag
        Vector2 pressPosition{0};
        Vector2 lastPosition{0};
        bool dragging = false;
        bool overUI = false;
    };
    void Hover(Finger& f, SceneObject* target, const PointerEventData& e);
    void Drag(Finger& f, PointerEventData& e);
    std::map<int, Finger> fingers_;
    Ref<Entity> selected_;
    float dragThreshold_ = 10;
};

class Button final : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler {
public:
    static void Describe(TypeBuilder<Button>& type);

    /// Its own flag; clicks also need the groups above it to allow them.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v);
    bool IsInteractable() const;

    Graphic* TargetGraphic() const { return target_.Get(); }
    void SetTargetGraphic(Graphic* g);
    const Color& NormalColor() const { return normal_; }
    const Color& PressedColor() const { return pressed_; }
    const Color& DisabledColor() const { return disabled_; }
    void SetDisabledColor(const Color& c) { disabled_ = c; }
    bool IsPressed() const { return isPressed_; }

    /// Raised on a release over the button while it is interactable.
    Event<> onClick;

    /// Tints the target graphic for the button's state.
    void RefreshState();

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;
    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool interactable_ = true;
    Ref<Graphic> target_;
    Color normal_ = Color::White();
    Color pressed_{0.78f, 0.78f, 0.78f, 1};
    Color disabled_{0.78f, 0.78f, 0.78f, 0.5f};
    bool isPressed_ = false;
};

}  // namespace Engine
