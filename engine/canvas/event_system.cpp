/*
 * Turns the input system's touches, scrolls and keys into handler calls on scene objects, and
 * implements the Button that answers them. A touch is cast at the canvases, and the nearest object
 * at or above the hit with an enabled handler of the right kind gets the call. A Finger for each
 * fingerId carries the pressed, click, drag and hovered objects from one event to the next as
 * Refs, since handlers may destroy objects. Keys go to the selected object instead.
 */
#include "engine/canvas/event_system.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/graphic.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

EventSystem* EventSystem::Find() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->GetStorage().Find<EventSystem>() : nullptr;
}

void EventSystem::RunPhase(Phase) {
    if (CanvasSystem* canvases = CanvasSystem::Find()) canvases->UpdateCanvases();
    static const std::vector<Touch> kNone;
    const InputSystem* input = Runtime::Current().GetStorage().Find<InputSystem>();
    Process(input ? input->Touches() : kNone);
    if (input) {
        ProcessScrolls(input->Scrolls());
        // Keys come after touches, so a press that changes the selection also decides who gets
        // this frame's keys.
        ProcessKeys(input->KeyInputs());
    }
}

// Walks canvases and their graphics in reverse drawing order, so the first hit is the one drawn on
// top; Raycast relies on that.
std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screen) const {
    std::vector<Graphic*> hits;
    CanvasSystem* canvases = CanvasSystem::Find();
    if (!canvases) return hits;
    std::vector<Canvas*> order = canvases->RootCanvasesInOrder();
    std::vector<Graphic*> graphics;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        graphics.clear();
        CanvasSystem::GraphicsInDrawOrder(**it, graphics);
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            Graphic& graphic = **g;
            if (!graphic.RaycastTarget() || !graphic.IsActiveAndEnabled()) continue;
            // A group that does not block touches lets them fall through to whatever is drawn
            // beneath it.
            if (!CanvasGroup::BlocksRaycastsAt(graphic.GetObject())) continue;
            if (graphic.ContainsScreenPoint(screen)) hits.push_back(&graphic);
        }
    }
    return hits;
}

Graphic* EventSystem::Raycast(Vector2 screen) const {
    std::vector<Graphic*> hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsPointerOverUI(int fingerId) {
    EventSystem* s = Find();
    if (!s) return false;
    // A negative fingerId asks about any finger. The answer comes from each finger's latest
    // processed touch; nothing is cast again here.
    for (auto& [id, f] : s->fingers_)
        if ((fingerId < 0 || id == fingerId) && f.overUI) return true;
    return false;
}

namespace {
// The first object from o upwards with an enabled handler of type I.
template <class I>
SceneObject* HandlerObject(SceneObject* o) {
    for (Transform* t = o ? &o->GetTransform() : nullptr; t; t = t->Parent()) {
        for (const auto& c : t->GetObject().Components())
            if (c->IsActiveAndEnabled() && dynamic_cast<I*>(c.get())) return &t->GetObject();
    }
    return nullptr;
}

template <class I, class F>
void Send(SceneObject* o, F&& call) {
    if (!o) return;
    std::vector<Ref<Component>> targets;
    for (const auto& c : o->Components())
        if (dynamic_cast<I*>(c.get())) targets.emplace_back(c.get());
    for (auto& ref : targets)
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) call(*dynamic_cast<I*>(c));
}

// The cast relies on these Refs being filled from SceneObject pointers only.
SceneObject* AsObject(const Ref<Entity>& r) {
    return static_cast<SceneObject*>(r.Get());
}
}  // namespace

SceneObject* EventSystem::Selected() const {
    return AsObject(selected_);
}

void EventSystem::SetSelected(SceneObject* o) {
    SceneObject* old = AsObject(selected_);
    if (old == o) return;
    // Stored before either handler runs, so Selected() already gives the new object inside them
    // and a nested SetSelected starts from it.
    selected_ = Ref<Entity>(o);
    // A deselect handler may select something else; the later choice stands.
    if (old) Send<IDeselectHandler>(old, [](auto& h) { h.OnDeselect(); });
    if (o && AsObject(selected_) == o) Send<ISelectHandler>(o, [](auto& h) { h.OnSelect(); });
}

void EventSystem::ProcessKeys(const std::vector<KeyInput>& keys) {
    for (const KeyInput& key : keys) {
        // Read again for each key, because the handler of an earlier key may move the selection.
        // With nothing active selected, the remaining keys are dropped.
        SceneObject* o = Selected();
        if (!o || !o->ActiveInHierarchy()) return;
        Send<IKeyInputHandler>(o, [&](auto& h) { h.OnKeyInput(key); });
    }
}

void EventSystem::ProcessScrolls(const std::vector<ScrollInput>& scrolls) {
    for (const ScrollInput& s : scrolls) {
        Graphic* hit = Raycast(s.position);
        PointerEventData e;
        e.position = e.pressPosition = s.position;
        e.scrollSteps = s.steps;
        // When nothing was hit, HandlerObject returns null and Send does nothing.
        Send<IScrollHandler>(HandlerObject<IScrollHandler>(hit ? &hit->GetObject() : nullptr),
                             [&](auto& h) { h.OnScroll(e); });
    }
}

// Moves of a pressed finger: a drag begins past the threshold (or at the
// first move for a handler that wants none), then follows the finger.
void EventSystem::Drag(Finger& f, PointerEventData& e) {
    SceneObject* target = AsObject(f.dragTarget);
    if (!target) return;
    if (!f.dragging) {
        if (e.delta == Vector2{0}) return;
        // One enabled handler that wants no threshold turns it off for the whole object. An object
        // with no begin-drag handler keeps it.
        bool threshold = true;
        for (const auto& c : target->Components())
            if (auto* h = dynamic_cast<IBeginDragHandler*>(c.get()); h && c->IsActiveAndEnabled())
                threshold = threshold && h->UsesDragThreshold();
        // The distance is measured from the press, not from the last event. With a threshold of
        // 10, two moves of 6 in the same direction begin the drag at the second, when the distance
        // is 12.
        if (threshold && glm::length(e.position - f.pressPosition) < dragThreshold_) return;
        f.dragging = e.dragging = true;
        f.clickTarget = {};  // a press that became a drag clicks nothing
        Send<IBeginDragHandler>(target, [&](auto& h) { h.OnBeginDrag(e); });
        // The begin handler may have destroyed the target, so the Ref is checked before the raw
        // pointer is used again.
        if (!AsObject(f.dragTarget)) return;
    }
    // The move that begins a drag also sends OnDrag straight after OnBeginDrag, with only the
    // latest step as its delta.
    if (e.delta != Vector2{0}) Send<IDragHandler>(target, [&](auto& h) { h.OnDrag(e); });
}

void EventSystem::Hover(Finger& f, SceneObject* target, const PointerEventData& e) {
    SceneObject* enter = HandlerObject<IPointerEnterHandler>(target);
    SceneObject* old = AsObject(f.hovered);
    // Handler objects are compared, not the graphics hit, so moving between two children of the
    // same handler sends neither exit nor enter.
    if (enter == old) return;
    f.hovered = Ref<Entity>(enter);
    Send<IPointerExitHandler>(HandlerObject<IPointerExitHandler>(old), [&](auto& h) { h.OnPointerExit(e); });
    Send<IPointerEnterHandler>(enter, [&](auto& h) { h.OnPointerEnter(e); });
}

void EventSystem::Process(const std::vector<Touch>& touches) {
    for (const Touch& touch : touches) {
        Finger& f = fingers_[touch.fingerId];
        Graphic* hit = Raycast(touch.position);
        SceneObject* hitObject = hit ? &hit->GetObject() : nullptr;
        f.overUI = hit != nullptr;
        PointerEventData e;
        e.fingerId = touch.fingerId;
        e.position = touch.position;
        switch (touch.phase) {
            case TouchPhase::Began: {
                f.pressPosition = f.lastPosition = touch.position;
                f.dragging = false;
                e.pressPosition = touch.position;
                // A press away from the selected object takes the keyboard from it.
                if (SceneObject* selected = Selected()) {
                    bool inside = false;
                    // Walks up from the hit, so pressing a child of the selected object keeps the
                    // selection. A press on no graphic never enters the loop and clears it.
                    for (Transform* t = hitObject ? &hitObject->GetTransform() : nullptr; t && !inside; t = t->Parent())
                        inside = &t->GetObject() == selected;
                    if (!inside) SetSelected(nullptr);
                }
                Hover(f, hitObject, e);
                SceneObject* down = HandlerObject<IPointerDownHandler>(hitObject);
                SceneObject* click = HandlerObject<IPointerClickHandler>(hitObject);
                SceneObject* drag = HandlerObject<IDragHandler>(hitObject);
                // Without a down handler the click object counts as pressed, so that the release
                // can still find an OnPointerUp handler from there.
                f.pressed = Ref<Entity>(down ? down : click);
                f.clickTarget = Ref<Entity>(click);
                // The targets are fixed at the press: a finger that slides off still sends its
                // drag and release to the objects chosen here.
                f.dragTarget = Ref<Entity>(drag);
                e.pressed = AsObject(f.pressed);
                Send<IPointerDownHandler>(down, [&](auto& h) { h.OnPointerDown(e); });
                break;
            }
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                e.pressPosition = f.pressPosition;
                e.pressed = AsObject(f.pressed);
                // Taken before lastPosition is overwritten two lines below; in the other order the
                // delta would always be zero.
                e.delta = touch.position - f.lastPosition;
                e.dragging = f.dragging;
                f.lastPosition = touch.position;
                Hover(f, hitObject, e);
                Drag(f, e);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled: {
                e.pressPosition = f.pressPosition;
                e.pressed = AsObject(f.pressed);
                e.delta = touch.position - f.lastPosition;
                f.lastPosition = touch.position;
                // Has to come before the targets are read: this last move may begin a drag, which
                // clears clickTarget and so prevents a click.
                if (e.delta != Vector2{0}) Drag(f, e);  // the last stretch before the release
                SceneObject* pressed = AsObject(f.pressed);
                SceneObject* clickTarget = AsObject(f.clickTarget);
                // Stays null unless a drag really began, so OnEndDrag is not sent for a plain
                // press.
                SceneObject* dragged = f.dragging ? AsObject(f.dragTarget) : nullptr;
                e.dragging = f.dragging;
                // The finger's state is cleared before the handlers run; they get what they need
                // from e and the local copies.
                f.pressed = {};
                f.clickTarget = {};
                f.dragTarget = {};
                f.dragging = false;
                Send<IEndDragHandler>(dragged, [&](auto& h) { h.OnEndDrag(e); });
                Send<IPointerUpHandler>(HandlerObject<IPointerUpHandler>(pressed), [&](auto& h) { h.OnPointerUp(e); });
                // A click needs a release that was not cancelled, no drag since the press, and the
                // same click object under the finger. Pressing a button's label and releasing on
                // its icon still counts, as both lead up to the button.
                if (touch.phase == TouchPhase::Ended && clickTarget &&
                    HandlerObject<IPointerClickHandler>(hitObject) == clickTarget)
                    Send<IPointerClickHandler>(clickTarget, [&](auto& h) { h.OnPointerClick(e); });
                // A lifted finger hovers over nothing, so the object it was on gets its exit after
                // the up and click calls.
                Hover(f, nullptr, e);
                break;
            }
        }
    }
}

// Button

void Button::Describe(TypeBuilder<Button>& type) {
    type.Name("Engine.Button").Base<Component>();
    type.Field("interactable", &Button::interactable_)
        .Field("targetGraphic", &Button::target_)
        .Field("normalColor", &Button::normal_)
        .Field("pressedColor", &Button::pressed_)
        .Field("disabledColor", &Button::disabled_)
        .Field("onClick", &Button::onClick);
}

void Button::OnCreated() {
    // A target that is already set is kept; otherwise the button tints the graphic on its own
    // object.
    if (!target_) target_ = Ref<Graphic>(GetObject().GetComponent<Graphic>());
}

void Button::OnEnabled() {
    CanvasSystem::Get().Add(*this);
    RefreshState();
}

void Button::OnDisabled() {
    // Send skips disabled components, so a button disabled while held gets no OnPointerUp and has
    // to drop the press itself.
    isPressed_ = false;
    if (CanvasSystem* s = CanvasSystem::Find()) s->Remove(*this);
    // Sets the normal colour directly, because RefreshState would choose the disabled colour for a
    // button that is not interactable.
    if (Graphic* g = target_.Get()) g->SetTint(normal_);
}

void Button::SetInteractable(bool v) {
    interactable_ = v;
    if (!v) isPressed_ = false;
    RefreshState();
}

bool Button::IsInteractable() const {
    // Both the button's own flag and the groups above it have to allow interaction.
    return interactable_ && CanvasGroup::InteractableAt(GetObject());
}

void Button::SetTargetGraphic(Graphic* g) {
    // The graphic being given up returns to white, so it does not keep this button's last tint.
    if (Graphic* old = target_.Get(); old && old != g) old->SetTint(Color::White());
    target_ = Ref<Graphic>(g);
    RefreshState();
}

void Button::RefreshState() {
    Graphic* g = target_.Get();
    if (!g) return;
    // The disabled colour wins over the pressed one, so a group that turns interaction off during
    // a press shows at the next refresh.
    g->SetTint(!IsInteractable() ? disabled_ : isPressed_ ? pressed_ : normal_);
}

void Button::OnPointerDown(const PointerEventData&) {
    isPressed_ = IsInteractable();
    RefreshState();
}

void Button::OnPointerUp(const PointerEventData&) {
    isPressed_ = false;
    RefreshState();
}

void Button::OnPointerClick(const PointerEventData&) {
    // Checked again at the release, because the button or a group above it may have been turned
    // off since the press.
    if (IsInteractable() && IsActiveAndEnabled()) onClick.Invoke();
}

// Hovering changes no colour: the tint depends only on whether the button is interactable and
// pressed.
void Button::OnPointerEnter(const PointerEventData&) {}
void Button::OnPointerExit(const PointerEventData&) {}

}  // namespace Engine
