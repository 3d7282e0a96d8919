/*
 * Carries a cover request from start to callback. Transitioner readies its own canvas group,
 * activates the animator its mode selects and hands it a bound Closed or Opened to call at the
 * end. The two animators work alike: each stops its running routine, raises a request number and
 * starts a new routine that steps alpha or size once a frame on unscaled time. The cover in charge
 * is kept in the runtime's storage, where Instance looks it up. FullScreenUi is independent of the
 * rest and fits its own rectangle to a canvas above it.
 */
#include "ui/framework/transitions/transitioner.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "ui/framework/menu_manager.h"

namespace BriskTools::Menus::Transitions {

namespace {
/// A missing curve reads as a straight line.
float Shape(const Engine::AnimationCurve& curve, float t) {
    return curve.Empty() ? t : curve.Evaluate(t);
}
// A finished open switches the animator's object off, so a close has to bring it back before it
// starts a routine on it.
void Activate(Engine::Component& c) {
    if (!c.GetObject().ActiveSelf()) c.GetObject().SetActive(true);
}
}  // namespace

// ---- UiFader ---------------------------------------------------------------------

void UiFader::Describe(Engine::TypeBuilder<UiFader>& type) {
    type.Name("BriskTools.Menus.Transitions.UiFader").Base<Engine::Component>();
    type.Field("_background", &UiFader::_background)
        .Field("_closeDuration", &UiFader::_closeDuration)
        .Field("_openDuration", &UiFader::_openDuration);
}

// Looked up on first use and kept. An empty reference is looked up again at the next call, so
// callers still have to check for null.
Engine::CanvasGroup* UiFader::GetCanvasGroup() {
    if (!m_canvasGroup) m_canvasGroup = GetComponent<Engine::CanvasGroup>();
    return m_canvasGroup.Get();
}

void UiFader::Setup(const Engine::Color& color, float closeDuration, float openDuration) {
    if (Engine::Image* b = _background.Get()) b->SetColor(color);
    _closeDuration = closeDuration;
    _openDuration = openDuration;
}

// Stopping the running routine before it reaches its end is what keeps the earlier onEnd from
// being called.
void UiFader::Close(const Engine::AnimationCurve& curve, Action onEnd) {
    Activate(*this);
    StopRoutine(_fader);
    _fader = StartRoutine(Fading(curve, std::move(onEnd), true, ++_request));
}

// Does not activate the object itself; StartOpen has ShowAnimatorOfMode do that before it calls
// here.
void UiFader::Open(const Engine::AnimationCurve& curve, Action onEnd) {
    StopRoutine(_fader);
    _fader = StartRoutine(Fading(curve, std::move(onEnd), false, ++_request));
}

void UiFader::CloseInstantly() {
    Activate(*this);
    StopRoutine(_fader);
    // The number goes up although no routine starts: an open whose callback calls this then sees a
    // different number and leaves the object active.
    ++_request;
    if (Engine::CanvasGroup* g = GetCanvasGroup()) g->SetAlpha(1);
}

// Each run starts from its fixed end, alpha 0 to close or 1 to open, whatever an interrupted run
// left behind. The curve is taken by value so that the routine has its own copy across frames.
Engine::Routine UiFader::Fading(Engine::AnimationCurve curve, Action onEnd, bool closing, uint32_t request) {
    // Read once, so a Setup made during a fade changes the duration of the next one only.
    const float duration = closing ? _closeDuration : _openDuration;
    const float start = Engine::Time::Unscaled();
    auto alpha = [this](float a) {
        if (Engine::CanvasGroup* g = GetCanvasGroup()) g->SetAlpha(a);
    };
    alpha(closing ? 0.0f : 1.0f);
    // A duration of zero skips the loop, so the division below is never reached and the fade goes
    // straight to its end value and callback.
    while (Engine::Time::Unscaled() < start + duration) {
        // With a duration of 0.5 and no curve, 0.125 s in gives c = 0.25: alpha 0.25 when closing,
        // 0.75 when opening. The clamp holds back a curve that overshoots.
        const float c = std::clamp(Shape(curve, (Engine::Time::Unscaled() - start) / duration), 0.0f, 1.0f);
        alpha(closing ? c : 1 - c);
        co_await Engine::NextFrame();
    }
    // The last frame of the loop falls short of the full duration, so the exact end value is set
    // here, before the callback runs.
    alpha(closing ? 1.0f : 0.0f);
    onEnd.Invoke();
    // A close asked for inside the callback goes on; only an untouched open
    // puts the fader away.
    if (!closing && _request == request) GetObject().SetActive(false);
}

// ---- UiSizeAnimator --------------------------------------------------------------

void UiSizeAnimator::Describe(Engine::TypeBuilder<UiSizeAnimator>& type) {
    type.Name("BriskTools.Menus.Transitions.UiSizeAnimator").Base<Engine::Component>();
    type.Field("_background", &UiSizeAnimator::_background)
        .Field("_spriteImage", &UiSizeAnimator::_spriteImage)
        .Field("_fullSize", &UiSizeAnimator::_fullSize)
        .Field("_closeDuration", &UiSizeAnimator::_closeDuration)
        .Field("_openDuration", &UiSizeAnimator::_openDuration);
}

Engine::RectTransform* UiSizeAnimator::GetRectTransform() {
    if (!m_rectTransform) m_rectTransform = GetComponent<Engine::RectTransform>();
    return m_rectTransform.Get();
}

void UiSizeAnimator::SetSize(Engine::Vector2 size) {
    if (Engine::RectTransform* r = GetRectTransform()) r->SetSizeDelta(size);
}

void UiSizeAnimator::Setup(Engine::Sprite* sprite, const Engine::Color& color, float closeDuration,
                           float openDuration) {
    if (Engine::Image* i = _spriteImage.Get()) i->SetSprite(sprite);
    if (Engine::Image* b = _background.Get()) b->SetColor(color);
    _closeDuration = closeDuration;
    _openDuration = openDuration;
}

void UiSizeAnimator::Close(const Engine::AnimationCurve& curve, Action onEnd) {
    Activate(*this);
    StopRoutine(_player);
    _player = StartRoutine(Sizing(curve, std::move(onEnd), true, ++_request));
}

void UiSizeAnimator::Open(const Engine::AnimationCurve& curve, Action onEnd) {
    StopRoutine(_player);
    _player = StartRoutine(Sizing(curve, std::move(onEnd), false, ++_request));
}

// Ends in the size a finished Close leaves, but with no animation and no callback; a callback
// still pending in the stopped routine is dropped.
void UiSizeAnimator::CloseInstantly() {
    Activate(*this);
    StopRoutine(_player);
    ++_request;
    SetSize({0, 0});
}

Engine::Routine UiSizeAnimator::Sizing(Engine::AnimationCurve curve, Action onEnd, bool closing, uint32_t request) {
    const float duration = closing ? _closeDuration : _openDuration;
    const float start = Engine::Time::Unscaled();
    SetSize(closing ? _fullSize : Engine::Vector2(0));
    while (Engine::Time::Unscaled() < start + duration) {
        // Unlike the fade, this value is not clamped, so a curve that overshoots carries through
        // to the size. With _fullSize 2000 by 2000, a duration of 0.5 and no curve, 0.125 s in
        // gives c = 0.25: 1500 a side when closing, 500 when opening.
        const float c = Shape(curve, (Engine::Time::Unscaled() - start) / duration);
        SetSize(_fullSize * (closing ? 1 - c : c));
        co_await Engine::NextFrame();
    }
    if (closing) SetSize({0, 0});
    onEnd.Invoke();
    // Compared after the callback, because a Close made inside it raises _request and needs this
    // object to stay active.
    if (!closing && _request == request) GetObject().SetActive(false);
}

// ---- Transitioner -----------------------------------------------------------------

namespace {
// Lives in the current runtime's storage and not in a static, so each runtime has its own cover.
struct CoverSlot {
    Engine::Ref<Transitioner> instance;
};
CoverSlot& Slot() {
    return Engine::Runtime::Current().GetStorage().Get<CoverSlot>();
}
}  // namespace

void Transitioner::Describe(Engine::TypeBuilder<Transitioner>& type) {
    Engine::DescribeEnum<EMode>({{"ColorFade", EMode::ColorFade}, {"SpriteMask", EMode::SpriteMask}});
    type.Name("BriskTools.Menus.Transitions.Transitioner").Base<Engine::Component>();
    type.Field("_mode", &Transitioner::_mode)
        .Field("_startClosed", &Transitioner::_startClosed)
        .Field("_autoOpenAtStart", &Transitioner::_autoOpenAtStart)
        .Field("_hideAllMenusOnClosed", &Transitioner::_hideAllMenusOnClosed)
        .Field("_sprite", &Transitioner::_sprite)
        .Field("_color", &Transitioner::_color)
        .Field("_closeDuration", &Transitioner::_closeDuration)
        .Field("_closeCurve", &Transitioner::_closeCurve)
        .Field("_openDuration", &Transitioner::_openDuration)
        .Field("_openCurve", &Transitioner::_openCurve)
        .Field("OnClosed", &Transitioner::OnClosed)
        .Field("OnOpened", &Transitioner::OnOpened);
    type.Method("Close", &Transitioner::CloseBound).Method("Open", &Transitioner::OpenBound);
}

// TryCurrent is asked first, so a call made while there is no runtime gets null and does not reach
// Slot.
Transitioner* Transitioner::Instance() {
    Engine::Runtime* rt = Engine::Runtime::TryCurrent();
    return rt ? Slot().instance.Get() : nullptr;
}

UiFader* Transitioner::Fader() {
    if (!m_fader) m_fader = GetComponentInChildren<UiFader>(true);
    return m_fader.Get();
}

UiSizeAnimator* Transitioner::SizeAnimator() {
    if (!m_sizeAnimator) m_sizeAnimator = GetComponentInChildren<UiSizeAnimator>(true);
    return m_sizeAnimator.Get();
}

Engine::CanvasGroup* Transitioner::GetCanvasGroup() {
    if (!m_canvasGroup) m_canvasGroup = GetComponent<Engine::CanvasGroup>();
    return m_canvasGroup.Get();
}

void Transitioner::OnCreated() {
    if (Transitioner* other = Instance(); other && other != this) {
        Destroy();  // the cover in use stays in charge
        return;
    }
    Slot().instance = this;
    _starting = StartRoutine(Starting());
}

void Transitioner::OnDestroyed() {
    // A surplus cover that OnCreated destroyed must not empty the slot of the one in charge.
    if (Slot().instance.Get() == this) Slot().instance.Reset();
}

// Sets the covered state directly and not through Close, so at the start there is no animation, no
// OnClosed event and no hiding of menus.
Engine::Routine Transitioner::Starting() {
    if (_startClosed) {
        if (Engine::CanvasGroup* g = GetCanvasGroup()) {
            g->SetAlpha(1);
            g->SetBlocksRaycasts(true);
        }
        ShowAnimatorOfMode();
        if (_mode == EMode::SpriteMask) {
            if (UiSizeAnimator* s = SizeAnimator()) s->CloseInstantly();
        } else if (_mode == EMode::ColorFade) {
            if (UiFader* f = Fader()) f->CloseInstantly();
        }
        _isClosed = true;
    }
    co_await Engine::Seconds(INIT_DELAY);
    // The handle is dropped before the opening, so a later Close or Open has no finished routine
    // to stop.
    _starting = {};
    if (_startClosed && _autoOpenAtStart) StartOpen({});
}

// Runs before each animated Close or Open, since the chosen animator may have been put away by its
// last open. It also switches the other one off, which matters if the mode has changed in between.
void Transitioner::ShowAnimatorOfMode() {
    if (UiFader* f = Fader()) f->GetObject().SetActive(_mode == EMode::ColorFade);
    if (UiSizeAnimator* s = SizeAnimator()) s->GetObject().SetActive(_mode == EMode::SpriteMask);
}

void Transitioner::Close(Action onEnd) {
    // A request of the game's own overrides the automatic opening, which
    // would otherwise cut a close short and leave the cover half way.
    StopRoutine(_starting);
    StartClose(std::move(onEnd));
}

void Transitioner::Open(Action onEnd) {
    StopRoutine(_starting);
    StartOpen(std::move(onEnd));
}

void Transitioner::StartClose(Action onEnd) {
    // Opened left this group invisible and open to raycasts. Both are reversed before the
    // animation starts, so input is blocked from the beginning of a close and not just once the
    // screen is covered.
    if (Engine::CanvasGroup* g = GetCanvasGroup()) {
        g->SetAlpha(1);
        g->SetBlocksRaycasts(true);
    }
    ShowAnimatorOfMode();
    // Replaces the callback of a close still under way, which is then never called.
    _onClosed = std::move(onEnd);
    if (_mode == EMode::SpriteMask) {
        if (UiSizeAnimator* s = SizeAnimator()) s->Close(_closeCurve, Action::Bind(this, &Transitioner::Closed));
    } else if (_mode == EMode::ColorFade) {
        if (UiFader* f = Fader()) f->Close(_closeCurve, Action::Bind(this, &Transitioner::Closed));
    }
}

void Transitioner::StartOpen(Action onEnd) {
    // Cleared as the opening starts, while raycasts stay blocked until Opened runs.
    _isClosed = false;
    ShowAnimatorOfMode();
    _onOpened = std::move(onEnd);
    if (_mode == EMode::SpriteMask) {
        if (UiSizeAnimator* s = SizeAnimator()) s->Open(_openCurve, Action::Bind(this, &Transitioner::Opened));
    } else if (_mode == EMode::ColorFade) {
        if (UiFader* f = Fader()) f->Open(_openCurve, Action::Bind(this, &Transitioner::Opened));
    }
}

// Called by the animator at the end of a close. The flag is set first, so the callback and the
// OnClosed listeners already see IsClosed as true.
void Transitioner::Closed() {
    _isClosed = true;
    // Taken out and cleared before the call: the callback may itself ask for a Close, and clearing
    // the member afterwards would wipe the callback of that new request.
    Action once = std::move(_onClosed);
    _onClosed = {};
    once.Invoke();
    OnClosed.Invoke();
    // Menus are hidden only now that the cover is complete, so the player does not see them
    // vanish.
    if (_hideAllMenusOnClosed)
        if (MenuManager* registry = MenuManager::Existing()) registry->HideAllMenusImmediately();
}

// The group is hidden before the callbacks run. A Close asked for in one of them turns alpha and
// raycasts back on, and hiding the group afterwards would undo that.
void Transitioner::Opened() {
    if (Engine::CanvasGroup* g = GetCanvasGroup()) {
        g->SetAlpha(0);
        g->SetBlocksRaycasts(false);
    }
    Action once = std::move(_onOpened);
    _onOpened = {};
    once.Invoke();
    OnOpened.Invoke();
}

// ---- FullScreenUi ------------------------------------------------------------------

void FullScreenUi::Describe(Engine::TypeBuilder<FullScreenUi>& type) {
    type.Name("BriskTools.Menus.Transitions.FullScreenUi").Base<Engine::Component>();
}

Engine::RectTransform* FullScreenUi::GetRectTransform() {
    if (!m_rect) m_rect = GetComponent<Engine::RectTransform>();
    return m_rect.Get();
}

// The search starts at the parent, so a canvas on this very object is passed over. The result is
// kept, and looked up again if the reference empties.
Engine::RectTransform* FullScreenUi::Copy() {
    if (!m_copy) {
        Engine::Transform* parent = GetTransform().Parent();
        Engine::Canvas* canvas = parent ? parent->GetObject().GetComponentInParent<Engine::Canvas>() : nullptr;
        if (canvas) m_copy = canvas->GetComponent<Engine::RectTransform>();
    }
    return m_copy.Get();
}

// Repeated each frame, so the rectangle follows a canvas that moves or changes size. With no
// canvas above, it is left as it is.
void FullScreenUi::LateUpdate() {
    Engine::RectTransform* own = GetRectTransform();
    Engine::RectTransform* copy = Copy();
    if (!own || !copy) return;
    GetTransform().SetPosition(copy->GetTransform().Position());
    own->SetSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, copy->Width());
    own->SetSizeWithCurrentAnchors(Engine::RectAxis::Vertical, copy->Height());
}

}  // namespace BriskTools::Menus::Transitions
