#pragma once
// MenuManager: the screen registry of the boot scene. It keeps the screen
// templates by screen ID, registers the screens under it at start and makes
// the others from their templates the first time they are asked for, unloads
// transient and managed screens, and runs every screen transition as a
// routine of its own, keyed by the screen. While any blocking transition
// runs, its full-screen Blocker (a clear image over every screen) swallows
// every touch. It exists only where a scene holds one.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/scheduling/routine.h"
#include "toolkit/core/patterns/singleton.h"
#include "ui/framework/menu.h"

namespace BriskTools::Menus {

namespace Transitions {
class Transition;
}

/// The UI camera that screen-space screens share; drawn after the base
/// camera, over its picture.
class ScreenSpaceCamera final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ScreenSpaceCamera>& type);
    static ScreenSpaceCamera* Instance();
    Engine::Camera* GetCamera();
    /// Draws over a base camera: clears only depth, after it.
    void SetOverlay(Engine::Camera& base);
    /// Draws on its own, clearing the screen.
    void SetBase();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Engine::Ref<Engine::Camera> m_camera;
};

class MenuManager final : public Core::DesignPatterns::Singleton<MenuManager> {
public:
    using EMenuInstanceMode = Menus::EMenuInstanceMode;
    static constexpr Core::DesignPatterns::SingletonAttribute kSingletonAttribute{
        Core::DesignPatterns::DontDestroyOnLoadMode::Enable, Core::DesignPatterns::MultipleInstanceMode::Replace,
        Core::DesignPatterns::AutoCreateMode::Disable, Core::DesignPatterns::DestroyMode::SceneObject};
    static constexpr const char* CLONE = "(Clone)";
    static constexpr const char* UI_COLLECT_NAME = "UiCollect";
    static constexpr int kBlockerSortingOrder = 999999;
    static inline const std::vector<std::string> DefaultMenusTags{"Default"};

    static void Describe(Engine::TypeBuilder<MenuManager>& type);
    /// A registry is alive in the loaded scenes.
    static bool Exists();

    // ---- registry state ----------------------------------------------------
    const std::map<std::string, Engine::Ref<Menu>>& Menus() const { return menusInDictionnary; }
    std::vector<Menu*> MenusAsList() const;
    bool IsBlocked() const { return block > 0; }
    bool isBlocked() const { return IsBlocked(); }
    int BlockCount() const { return block; }
    Engine::SceneObject* Blocker() const { return blocker.Get(); }
    bool ScreenSpaceIsActive() const { return _screenSpaceMenusShowing > 0; }
    std::vector<Menu*> DisplayedMenus() const;
    std::vector<Menu*> ShownOrAlmostMenus() const;
    std::vector<Menu*> HiddenOrAlmostMenus() const;
    std::vector<Menu*> InInvisibleModeMenus() const;
    Transitions::Transition* DefaultTransitionIn() const { return _defaultTransitionIn.Get(); }
    Transitions::Transition* DefaultTransitionOut() const { return _defaultTransitionOut.Get(); }

    // ---- screen access -----------------------------------------------------
    /// The ID of a screen type: its full name after the last '.'.
    static std::string GetMenuID(const Engine::TypeInfo& type);
    template <class T>
    static std::string GetMenuID() {
        return GetMenuID(Engine::TypeOf<T>());
    }
    /// The registered screen of that type, or a new one from its template.
    Menu* CreateManagedMenu(const Engine::TypeInfo& type);
    template <class T>
    T* CreateManagedMenu() {
        return static_cast<T*>(CreateManagedMenu(Engine::TypeOf<T>()));
    }
    template <class T>
    T* GetMenu() {
        for (const Engine::Ref<Menu>& m : menusInList)
            if (Menu* menu = m.Get(); menu && menu->Type().template Is<T>()) return static_cast<T*>(menu);
        return CreateManagedMenu<T>();
    }
    /// Always a new screen from the template of T's ID.
    template <class T>
    T* LoadMenu() {
        Menu* m = Instantiate(GetMenuID<T>(), false);
        return m && m->Type().template Is<T>() ? static_cast<T*>(m) : nullptr;
    }
    Menu* LoadMenu(std::string_view name);
    Menu* GetMenu(std::string_view name) { return LoadMenu(name); }
    Engine::SceneObject* GetMenuTemplate(std::string_view id) const;
    void RegisterNewMenuTemplate(Engine::SceneObject* menuTemplate);
    void RegisterMenu(Menu& menu);

    void UnloadMenu(Menu* menu);
    template <class T>
    void UnloadMenu() {
        UnloadMenuWithID(GetMenuID<T>());
    }
    template <class T>
    void HideThenUnload() {
        HideThenUnloadWithID(GetMenuID<T>());
    }
    void UnloadAllManagedMenus();

    // ---- many screens ------------------------------------------------------
    /// Hides every shown or showing screen; callback once after the last.
    void HideAllMenus(Action callback = {});
    void HideAllMenusImmediately();
    void ClearMenusSequence();
    void AddInSequence(Menu* menu);
    template <class T>
    void AddInSequence() {
        AddInSequenceWithID(GetMenuID<T>());
    }
    void PlayMenusSequence() { ShowNextMenuInSequence(); }
    void ShowNextMenuInSequence();

    // ---- input block and transitions ---------------------------------------
    void Block();
    void Unblock(bool force = false);
    /// Runs a screen's transition, replacing the one it runs; the routine
    /// must call TransitionEnded with the serial before its end callback.
    void PlayTransition(Menu& menu, std::function<Engine::Routine(uint64_t serial)> routine);
    /// Stops the screen's running transition and gives back the block it
    /// held; nothing when none runs.
    void StopTransition(Menu& menu);
    /// Forgets the screen's routine when it is still the one with that serial.
    void TransitionEnded(Menu& menu, uint64_t serial);
    bool HasTransition(const Menu& menu) const;

    // ---- tags --------------------------------------------------------------
    const std::vector<std::string>& MenusTags() const;
    std::vector<Menu*> MenusWithTag(std::string_view tag) const;
    std::vector<Menu*> MenusWithTag(const std::vector<std::string>& tags) const;
    bool OneMenuWithTagIsShownOrAlmost(std::string_view tag) const;

    bool InvisibleMode() const { return _invisibleMode; }
    void SetInvisibleMode(bool invisible);

    // ---- cameras and hosts -------------------------------------------------
    bool UseScreenSpaceCamera = false;
    Menus::ScreenSpaceCamera* GetScreenSpaceCamera();
    void MenuWasEnabled(Menu& menu);
    void MenuWasDisabled(Menu& menu);
    Engine::Event<Menu&> OnMenuEnabled, OnMenuDisabled;
    /// The object of the collect-effect host: a copy of its template named
    /// "UiCollect", made on first use; null without a template.
    Engine::SceneObject* UiCollectObject();

    void LogMenuTemplates(bool logRegistered) const;

protected:
    void OnCreated() override;

private:
    struct Running {
        Engine::RoutineHandle handle;
        uint64_t serial = 0;
    };
    Menu* Instantiate(const std::string& id, bool lookUpFirst);
    void UnloadMenuWithID(const std::string& id);
    void HideThenUnloadWithID(const std::string& id);
    void AddInSequenceWithID(const std::string& id);
    void TryPutScreenSpaceCameraInStack();
    Menus::ScreenSpaceCamera* FindOrCreateScreenSpaceCamera();
    void MakeBlocker();
    /// With _persistent off, the registry goes back into the active scene.
    void StayWithActiveScene();

    bool _persistent = true;  // false: the registry goes with the active scene
    std::vector<Engine::Ref<Engine::SceneObject>> _menusTemplates;
    std::vector<Engine::Ref<Engine::SceneObject>> _registeredMenusTemplates;
    std::map<std::string, Engine::Ref<Engine::SceneObject>> _menusTemplatesDictionary;
    std::vector<std::string> _menusTags;
    Engine::Ref<Transitions::Transition> _defaultTransitionIn;
    Engine::Ref<Transitions::Transition> _defaultTransitionOut;
    int32_t _screenSpaceMenusShowing = 0;
    Engine::Ref<Engine::SceneObject> _screenSpaceCameraTemplate;
    Engine::Ref<Menus::ScreenSpaceCamera> m_screenSpaceCamera;
    Engine::Ref<Engine::Camera> _screenSpaceCameraStackedIn;
    Engine::Ref<Engine::SceneObject> _uiCollectTemplate;
    Engine::Ref<Engine::SceneObject> m_uiCollect;
    std::map<std::string, Engine::Ref<Menu>> menusInDictionnary;
    std::vector<Engine::Ref<Menu>> menusInList;
    Engine::Ref<Engine::SceneObject> blocker;
    int32_t block = 0;
    bool _invisibleMode = false;
    std::map<Engine::Ref<Menu>, Running> _transitioners;
    std::unique_ptr<std::vector<Engine::Ref<Menu>>> _sequence;
    uint64_t _nextSerial = 1;
};

}  // namespace BriskTools::Menus
