#pragma once
// Menu: the base of every screen. A screen is a canvas under the screen
// registry (MenuManager) with a Body that its transitions animate. Its life
// has five states:
//
//     NotInit --Initialize--> Hidden --Show--> Show --end--> Shown
//     Shown --Hide--> Hide --end--> Hidden     (and the immediate forms)
//
// While a blocking transition plays, the registry's full-screen Blocker
// swallows every touch. A screen holds at most one running transition; a new
// one replaces it, and whatever block the replaced one held is released.
// Game code reaches a concrete screen through its static Instance(), which
// the registry fills from the screen's template on first use:
//
//     class WorldsMenu final : public Menus::MenuOf<WorldsMenu> { ... };
//     WorldsMenu::Instance()->Show();
#include <cstdint>
#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scheduling/event.h"
#include "engine/tween/tween.h"
#include "ui/framework/transitions/transition.h"

namespace BriskTools::Menus {

class MenuManager;
class MenuVisibility;

/// How the registry keeps a screen.
enum class EMenuInstanceMode : int32_t {
    Persistent = 0,  // registered once, never destroyed
    Transient = 1,   // created when asked for, destroyed at the end of each hide
    Managed = 2,     // created on demand, destroyed only by the registry's unloads
};

/// The moving part of a screen: the rectangle and group that transitions
/// animate.
class Body final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Body>& type);
    Engine::RectTransform* GetRectTransform() const { return rectTransform.Get(); }
    Engine::CanvasGroup* GetCanvasGroup() const { return canvasGroup.Get(); }

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
};

class Menu : public Engine::Component {
public:
    enum class States : int32_t { NotInit = 0, Hidden = 1, Hide = 2, Shown = 3, Show = 4 };

    struct Basics {
        static void Describe(Engine::TypeBuilder<Basics>& type);
        EMenuInstanceMode InstanceMode = EMenuInstanceMode::Persistent;
        Engine::Ref<Transitions::Transition> TransitionIn;   // none: the registry's default
        Engine::Ref<Transitions::Transition> TransitionOut;  // none: the registry's default
        bool ShowAtStart = false;
        Engine::Ref<Menus::Body> Body;
        Engine::Ref<Engine::CanvasGroup> OverrideCanvasGroup;  // driven by the invisible mode
    };

    struct Events {
        static void Describe(Engine::TypeBuilder<Events>& type);
        Engine::Event<> OnShowStart, OnShowEnd, OnHideStart, OnHideEnd;
    };

    static void Describe(Engine::TypeBuilder<Menu>& type);

    /// The last segment of the type's full name: the registry key, the
    /// template's name and the name of an object made from it.
    std::string ID() const;
    States State() const { return state; }
    bool IsDisplayed() const { return state == States::Hide || IsShownOrAlmost(); }
    bool IsShownOrAlmost() const { return state == States::Shown || state == States::Show; }
    bool IsHiddenOrAlmost() const { return state == States::Hidden || state == States::Hide; }

    bool InvisibleMode() const { return invisibleMode; }
    void SetInvisibleMode(bool invisible);
    MenuVisibility* GetMenuVisibility();
    bool InInvisibleList();
    Engine::Canvas* canvas();
    Engine::RenderMode RenderMode();
    /// The registry's collect-effect host object.
    Engine::SceneObject* uiCollectObject() const;

    int32_t GetTags() const { return Tags; }
    void SetTags(int32_t tags) { Tags = tags; }
    const Basics& GetBasics() const { return basics; }
    Basics& GetBasics() { return basics; }
    Events& GetEvents() { return events; }
    Engine::RectTransform* BodyRect() const;
    Engine::CanvasGroup* BodyGroup() const;

    void Show();
    /// As Show(), storing onHide to run once at the start of the next hide.
    void Show(Action onHide);
    void Show(bool autoBlock);
    void Show(Action callback, bool closeShownMenus, Transitions::Transition* transition, bool autoBlock);
    void ShowImmediately(Action callback = {}, bool closeShownMenus = false);
    void Hide();
    void Hide(bool autoBlock);
    void Hide(Action callback, Transitions::Transition* transition, bool autoBlock);
    void HideImmediately(Action callback = {});
    /// The forms without arguments, for buttons bound in data.
    void ShowImmediatelyBound() { ShowImmediately(); }
    void HideImmediatelyBound() { HideImmediately(); }

    /// Called once by the registry when it registers the screen.
    virtual void Initialize();

protected:
    virtual void OnShowStart() {}
    virtual void OnShowEnd() {}
    virtual void OnHideStart() {}
    virtual void OnHideEnd() {}

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    friend class MenuManager;
    Transitions::Transition* ChooseIn(Transitions::Transition* given) const;
    Transitions::Transition* ChooseOut(Transitions::Transition* given) const;
    /// Stops this screen's running transition, if any, and takes a block for
    /// the next one when asked.
    void PrepareTransition(bool autoBlock);
    /// Gives back the block the running transition holds, if it holds one.
    void ReleaseTransitionBlock();
    /// Stops this screen's running transition, if any, with its block, and
    /// puts the body in the pose of a screen at rest.
    void SettleTransition();
    void AttachScreenSpaceCamera();
    void RunOnHide();
    void EndShow(Action callback);
    void EndHide(Engine::Ref<Transitions::Transition> transition, Action callback);

    int32_t Tags = 0;  // bit k: the registry's tag k; -1 every tag
    States state = States::NotInit;
    Basics basics;
    bool invisibleMode = false;
    Engine::Ref<MenuVisibility> _menuVisibility;
    Events events;
    Action _onHide;
    Engine::Ref<Engine::Canvas> m_canvas;
    bool _transitionBlocks = false;  // the running transition holds one of the registry's blocks
};

/// Marks a screen as one that follows the registry's invisible mode.
class MenuVisibility final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MenuVisibility>& type);
    Menus::Menu* GetMenu();
    bool InInvisibleList = false;

private:
    Engine::Ref<Menus::Menu> _menu;
};

/// An empty record type of the framework.
struct MenuList {
    static void Describe(Engine::TypeBuilder<MenuList>& type);
};

namespace Detail {
/// The screen of type T that Instance() hands out, held in the run's storage.
template <class T>
struct InstanceSlot {
    Engine::Ref<T> instance;
};
bool RegistryExists();
Menu* CreateManagedMenu(const Engine::TypeInfo& type);
}  // namespace Detail

/// Base of concrete screens: a static Instance() that the registry fills
/// from the screen's template on first use.
template <class T>
class MenuOf : public Menu {
public:
    static void Describe(Engine::TypeBuilder<MenuOf>& type) {
        type.Name("BriskTools.Menus.MenuOf").template Base<Menu>();
    }

    /// The live screen; without a registry, whatever is held (maybe nothing).
    static T* Instance() {
        auto& slot = Engine::Runtime::Current().GetStorage().template Get<Detail::InstanceSlot<T>>();
        // A transient screen unloaded this frame is still there until the frame ends.
        if (T* live = slot.instance.Get(); live && !live->GetObject().IsDestroyPending()) return live;
        if (!Detail::RegistryExists()) return nullptr;
        slot.instance = static_cast<T*>(Detail::CreateManagedMenu(Engine::TypeOf<T>()));
        return slot.instance.Get();
    }
    /// The live screen if one is made; never makes one.
    static T* Existing() {
        T* live = Engine::Runtime::Current().GetStorage().template Get<Detail::InstanceSlot<T>>().instance.Get();
        return live && !live->GetObject().IsDestroyPending() ? live : nullptr;
    }

protected:
    void OnCreated() override {
        Menu::OnCreated();
        Engine::Runtime::Current().GetStorage().template Get<Detail::InstanceSlot<T>>().instance =
            static_cast<T*>(this);
    }
};

}  // namespace BriskTools::Menus
