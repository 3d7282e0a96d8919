/*
 * Takes a screen through its states: Show and Hide set the passing state, raise the start events
 * and hand over to a transition, whose end callback runs EndShow or EndHide to set the final state
 * and raise the end events. When no transition is found, the immediate forms do all of this in one
 * call. The MenuManager, looked up at each use, plays a part throughout: it supplies default
 * transitions, stops running ones, counts blocks and unloads transient screens. A screen holds at
 * most one block of its own, remembered in _transitionBlocks.
 */
#include "ui/framework/menu.h"

#include "engine/core/log.h"
#include "ui/framework/menu_manager.h"
#include "ui/framework/transitions/transition.h"

namespace BriskTools::Menus {

namespace {
/// The three extra texture-coordinate channels screens pass to their shaders.
constexpr int kShaderChannels = 7;

// May be null, so each caller tests the result and goes on without the registry's share of the
// work.
MenuManager* Registry() {
    return MenuManager::Existing();
}
}  // namespace

void Body::Describe(Engine::TypeBuilder<Body>& type) {
    type.Name("BriskTools.Menus.Body").Base<Engine::Component>();
    type.Field("rectTransform", &Body::rectTransform).Field("canvasGroup", &Body::canvasGroup);
}

void Menu::Basics::Describe(Engine::TypeBuilder<Basics>& type) {
    Engine::DescribeEnum<EMenuInstanceMode>({{"Persistent", EMenuInstanceMode::Persistent},
                                             {"Transient", EMenuInstanceMode::Transient},
                                             {"Managed", EMenuInstanceMode::Managed}});
    type.Name("BriskTools.Menus.Menu.Basics");
    type.Field("InstanceMode", &Basics::InstanceMode)
        .Field("TransitionIn", &Basics::TransitionIn)
        .Field("TransitionOut", &Basics::TransitionOut)
        .Field("ShowAtStart", &Basics::ShowAtStart)
        .Field("Body", &Basics::Body)
        .Field("OverrideCanvasGroup", &Basics::OverrideCanvasGroup);
}

void Menu::Events::Describe(Engine::TypeBuilder<Events>& type) {
    type.Name("BriskTools.Menus.Menu.Events");
    type.Field("OnShowStart", &Events::OnShowStart)
        .Field("OnShowEnd", &Events::OnShowEnd)
        .Field("OnHideStart", &Events::OnHideStart)
        .Field("OnHideEnd", &Events::OnHideEnd);
}

// Show and Hide are overloaded, so the casts pick the forms without arguments. Those pass
// autoBlock as true.
void Menu::Describe(Engine::TypeBuilder<Menu>& type) {
    Engine::DescribeEnum<States>({{"NotInit", States::NotInit},
                                  {"Hidden", States::Hidden},
                                  {"Hide", States::Hide},
                                  {"Shown", States::Shown},
                                  {"Show", States::Show}});
    type.Name("BriskTools.Menus.Menu").Base<Engine::Component>();
    type.Field("Tags", &Menu::Tags)
        .Field("basics", &Menu::basics)
        .Field("invisibleMode", &Menu::invisibleMode)
        .Field("events", &Menu::events);
    // Bindable, so that a button in data can show or hide its screen.
    type.Method("Show", static_cast<void (Menu::*)()>(&Menu::Show))
        .Method("Hide", static_cast<void (Menu::*)()>(&Menu::Hide))
        .Method("ShowImmediately", &Menu::ShowImmediatelyBound)
        .Method("HideImmediately", &Menu::HideImmediatelyBound);
}

// Built from the type alone, so two instances of one screen type have the same ID.
std::string Menu::ID() const {
    return MenuManager::GetMenuID(Type());
}

// Changes only the flag and the alpha of the override group: the object stays active and the state
// is untouched. Without an override group just the flag is kept.
void Menu::SetInvisibleMode(bool invisible) {
    invisibleMode = invisible;
    if (Engine::CanvasGroup* group = basics.OverrideCanvasGroup.Get()) group->SetAlpha(invisible ? 0.0f : 1.0f);
}

// The component is looked up once and remembered; while there is none, the search is repeated at
// each call.
MenuVisibility* Menu::GetMenuVisibility() {
    if (!_menuVisibility) _menuVisibility = GetComponent<MenuVisibility>();
    return _menuVisibility.Get();
}

bool Menu::InInvisibleList() {
    MenuVisibility* v = GetMenuVisibility();
    return v && v->InInvisibleList;
}

Engine::Canvas* Menu::canvas() {
    if (!m_canvas) m_canvas = GetComponent<Engine::Canvas>();
    return m_canvas.Get();
}

Engine::RenderMode Menu::RenderMode() {
    Engine::Canvas* c = canvas();
    // A screen without a canvas counts as an overlay.
    return c ? c->GetRenderMode() : Engine::RenderMode::ScreenSpaceOverlay;
}

Engine::SceneObject* Menu::uiCollectObject() const {
    MenuManager* registry = Registry();
    return registry ? registry->UiCollectObject() : nullptr;
}

Engine::RectTransform* Menu::BodyRect() const {
    Menus::Body* body = basics.Body.Get();
    return body ? body->GetRectTransform() : nullptr;
}

Engine::CanvasGroup* Menu::BodyGroup() const {
    Menus::Body* body = basics.Body.Get();
    return body ? body->GetCanvasGroup() : nullptr;
}

// The first one found wins: the transition given by the caller, the screen's own, then the
// registry's default. Null tells the caller to take the immediate path.
Transitions::Transition* Menu::ChooseIn(Transitions::Transition* given) const {
    if (given) return given;
    if (Transitions::Transition* own = basics.TransitionIn.Get()) return own;
    MenuManager* registry = Registry();
    return registry ? registry->DefaultTransitionIn() : nullptr;
}

Transitions::Transition* Menu::ChooseOut(Transitions::Transition* given) const {
    if (given) return given;
    if (Transitions::Transition* own = basics.TransitionOut.Get()) return own;
    MenuManager* registry = Registry();
    return registry ? registry->DefaultTransitionOut() : nullptr;
}

// Must run before the new transition's Play, as it stops whatever still runs on this screen.
// Without a registry nothing is blocked, and the later release then finds its flag unset and does
// nothing.
void Menu::PrepareTransition(bool autoBlock) {
    MenuManager* registry = Registry();
    if (!registry) return;
    // The replaced transition's end step never runs, so its block goes back
    // now, and what it alone animated is put back at rest.
    SettleTransition();
    if (autoBlock) {
        registry->Block();
        _transitionBlocks = true;
    }
}

// The flag is cleared before Unblock, so each Block taken here is matched by one Unblock, however
// many end paths call this.
void Menu::ReleaseTransitionBlock() {
    if (!_transitionBlocks) return;
    _transitionBlocks = false;
    if (MenuManager* registry = Registry()) registry->Unblock();
}

void Menu::SettleTransition() {
    MenuManager* registry = Registry();
    // With no transition running the pose is left alone, so an idle screen does not jump.
    if (!registry || !registry->HasTransition(*this)) return;
    registry->StopTransition(*this);
    // Half way either way, the body may be part faded, moved or scaled by
    // whichever of the two ran: both give back what they animate, the out
    // transition's start pose last, as a hidden screen keeps it.
    if (Transitions::Transition* in = ChooseIn(nullptr)) in->SetToTo(*this);
    if (Transitions::Transition* out = ChooseOut(nullptr)) out->SetToFrom(*this);
}

// The callback is moved out and the member emptied before the call. It therefore runs once per
// show, even if it hides the screen again, and one that it sets through a new Show is not lost.
void Menu::RunOnHide() {
    if (!_onHide.IsSet()) return;
    Action once = std::move(_onHide);
    _onHide = {};
    once.Invoke();
}

// ---- show --------------------------------------------------------------------

void Menu::Show() {
    Show(true);
}

void Menu::Show(Action onHide) {
    // On this early return the new onHide is dropped and one stored earlier stays in place.
    if (IsShownOrAlmost()) return;
    // Stored before the show begins, so a listener that hides the screen during the start events
    // still triggers it.
    _onHide = std::move(onHide);
    Show(true);
}

void Menu::Show(bool autoBlock) {
    if (IsShownOrAlmost()) return;
    Transitions::Transition* transition = ChooseIn(nullptr);
    if (!transition) {
        ShowImmediately();
        return;
    }
    state = States::Show;
    GetObject().SetActive(true);
    OnShowStart();
    events.OnShowStart.Invoke();
    PrepareTransition(autoBlock);
    transition->Play(*this, Action::Bind(this, [this] { EndShow({}); }));
}

void Menu::Show(Action callback, bool closeShownMenus, Transitions::Transition* transition, bool autoBlock) {
    // Comes before the state checks, so the other screens are told to hide even when this one is
    // already shown.
    if (closeShownMenus)
        if (MenuManager* registry = Registry()) registry->HideAllMenus();
    // The callback is not queued behind a show already in progress: it is dropped. On a screen
    // fully shown it runs at once, without any events.
    if (state == States::Show) return;
    if (state == States::Shown) {
        callback.Invoke();
        return;
    }
    Transitions::Transition* chosen = ChooseIn(transition);
    if (!chosen) {
        // False, because HideAllMenus has already been called above if it was asked for.
        ShowImmediately(std::move(callback), false);
        return;
    }
    // Set before any listener runs, so a nested call of this overload returns early instead of
    // starting a second transition.
    state = States::Show;
    GetObject().SetActive(true);
    OnShowStart();
    events.OnShowStart.Invoke();
    PrepareTransition(autoBlock);
    chosen->Play(*this, Action::Bind(this, [this, callback = std::move(callback)] { EndShow(callback); }));
}

// State and block are settled first, so the callback and the listeners see a shown screen and may
// start another show or hide from there. The caller's callback comes before the end events.
void Menu::EndShow(Action callback) {
    state = States::Shown;
    ReleaseTransitionBlock();
    callback.Invoke();
    OnShowEnd();
    events.OnShowEnd.Invoke();
}

// There is no check of the current state: calling this on a shown screen raises the start and end
// events again. Both come within this one call, with the callback between them.
void Menu::ShowImmediately(Action callback, bool closeShownMenus) {
    MenuManager* registry = Registry();
    if (closeShownMenus && registry) registry->HideAllMenusImmediately();
    // A transition still running would otherwise finish later and undo this
    // (a hide would leave the screen "shown" but switched off).
    SettleTransition();
    state = States::Shown;
    GetObject().SetActive(true);
    OnShowStart();
    events.OnShowStart.Invoke();
    callback.Invoke();
    OnShowEnd();
    events.OnShowEnd.Invoke();
}

// ---- hide --------------------------------------------------------------------

void Menu::Hide() {
    Hide(true);
}

// The object stays active while the transition plays, so that it can be seen; EndHide switches it
// off.
void Menu::Hide(bool autoBlock) {
    if (IsHiddenOrAlmost()) return;
    Transitions::Transition* transition = ChooseOut(nullptr);
    if (!transition) {
        HideImmediately();
        return;
    }
    state = States::Hide;
    RunOnHide();
    OnHideStart();
    events.OnHideStart.Invoke();
    PrepareTransition(autoBlock);
    // EndHide has to reset the transition that really played, which may not be the one ChooseOut
    // would pick later. The reference also lets it notice that the transition has since been
    // destroyed.
    Engine::Ref<Transitions::Transition> used(transition);
    transition->Play(*this, Action::Bind(this, [this, used] { EndHide(used, {}); }));
}

// Mirrors the Show overload with a callback: a hide in progress drops the callback, and a hidden
// screen runs it at once without events.
void Menu::Hide(Action callback, Transitions::Transition* transition, bool autoBlock) {
    if (state == States::Hide) return;
    if (state == States::Hidden) {
        callback.Invoke();
        return;
    }
    Transitions::Transition* chosen = ChooseOut(transition);
    if (!chosen) {
        HideImmediately(std::move(callback));
        return;
    }
    state = States::Hide;
    RunOnHide();
    OnHideStart();
    events.OnHideStart.Invoke();
    PrepareTransition(autoBlock);
    Engine::Ref<Transitions::Transition> used(chosen);
    chosen->Play(*this, Action::Bind(this, [this, used, callback = std::move(callback)] { EndHide(used, callback); }));
}

// The object is switched off before SetToFrom puts the body back in its start pose; the other way
// round, the screen could flash up again at the end of its fade. Unloading a transient screen
// stays last, so that the events and the callback still find it.
void Menu::EndHide(Engine::Ref<Transitions::Transition> transition, Action callback) {
    state = States::Hidden;
    GetObject().SetActive(false);
    if (Transitions::Transition* t = transition.Get()) t->SetToFrom(*this);
    ReleaseTransitionBlock();
    OnHideEnd();
    events.OnHideEnd.Invoke();
    callback.Invoke();
    if (basics.InstanceMode == EMenuInstanceMode::Transient)
        if (MenuManager* registry = Registry()) registry->UnloadMenu(this);
}

// Like ShowImmediately, it does not test the state, so each call raises the hide events, even on a
// hidden screen. The stored onHide runs here with the object already inactive, whereas an animated
// hide runs it while the screen is still active.
void Menu::HideImmediately(Action callback) {
    state = States::Hidden;
    MenuManager* registry = Registry();
    // Only this screen's own transition stops, and only its block goes back.
    SettleTransition();
    GetObject().SetActive(false);
    RunOnHide();
    OnHideStart();
    events.OnHideStart.Invoke();
    OnHideEnd();
    events.OnHideEnd.Invoke();
    callback.Invoke();
    if (basics.InstanceMode == EMenuInstanceMode::Transient && registry) registry->UnloadMenu(this);
}

// ---- registration --------------------------------------------------------------

void Menu::Initialize() {
    if (Engine::Canvas* c = canvas()) c->SetAdditionalShaderChannels(kShaderChannels);
    AttachScreenSpaceCamera();
    if (basics.ShowAtStart) {
        // Starting shown goes through the normal path, so listeners get the show events.
        ShowImmediately();
    } else {
        // Set directly rather than through HideImmediately: a screen that was never shown raises
        // no hide events, and a transient one is not unloaded here.
        state = States::Hidden;
        GetObject().SetActive(false);
    }
}

void Menu::AttachScreenSpaceCamera() {
    MenuManager* registry = Registry();
    Engine::Canvas* c = canvas();
    // A camera already set on the canvas is kept, which makes repeated calls harmless.
    if (!registry || !registry->UseScreenSpaceCamera || !c || c->WorldCamera()) return;
    if (ScreenSpaceCamera* ui = registry->GetScreenSpaceCamera()) c->SetWorldCamera(ui->GetCamera());
}

void Menu::OnEnabled() {
    // Tried again at each enabling, in case the registry or its camera was not there during
    // Initialize.
    AttachScreenSpaceCamera();
    if (MenuManager* registry = Registry()) registry->MenuWasEnabled(*this);
}

void Menu::OnDisabled() {
    if (MenuManager* registry = Registry()) registry->MenuWasDisabled(*this);
}

// Only stops the transition; the resting pose that SettleTransition would restore no longer
// matters on an object that is going away.
void Menu::OnDestroyed() {
    // A screen removed mid-transition gives its block back.
    if (MenuManager* registry = Registry()) registry->StopTransition(*this);
}

// ---- companions ------------------------------------------------------------------

void MenuVisibility::Describe(Engine::TypeBuilder<MenuVisibility>& type) {
    type.Name("BriskTools.Menus.MenuVisibility").Base<Engine::Component>();
    type.Field("InInvisibleList", &MenuVisibility::InInvisibleList);
}

// Found on the same object at first use, then remembered.
Menu* MenuVisibility::GetMenu() {
    if (!_menu) _menu = GetComponent<Menus::Menu>();
    return _menu.Get();
}

void MenuList::Describe(Engine::TypeBuilder<MenuList>& type) {
    type.Name("BriskTools.Menus.MenuList");
}

namespace Detail {
bool RegistryExists() {
    return MenuManager::Existing() != nullptr;
}
// Null without a registry, so callers must be ready for no screen.
Menu* CreateManagedMenu(const Engine::TypeInfo& type) {
    MenuManager* registry = MenuManager::Existing();
    return registry ? registry->CreateManagedMenu(type) : nullptr;
}
}  // namespace Detail

}  // namespace BriskTools::Menus
