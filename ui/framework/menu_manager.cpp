/*
 * Keeps at most one live registered screen per ID, and makes, finds, hides and destroys screens
 * for the rest of the game. At start it indexes the authored templates and registers the
 * persistent screens among its children; others come on request, as a template's copy that passes
 * through RegisterMenu. A dictionary and a list both refer to the registered screens, so
 * registering and unloading change the two together. Transitions run here, at most one tracked per
 * screen, while a shared count decides when the blocker takes touches. A second count switches the
 * shared UI camera as screens that use it come and go.
 */
#include "ui/framework/menu_manager.h"

#include <algorithm>

#include "engine/canvas/graphic.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "ui/framework/masks_utility.h"
#include "ui/framework/transitions/transition.h"

namespace BriskTools::Menus {

namespace {
// Removes the first occurrence of the marker only; a name without it comes back unchanged.
std::string WithoutClone(std::string name) {
    const std::string clone = MenuManager::CLONE;
    if (auto at = name.find(clone); at != std::string::npos) name.erase(at, clone.size());
    return name;
}
Menu* MenuOn(const Engine::SceneObject& o) {
    return o.GetComponent<Menu>();
}
}  // namespace

// ---- the shared UI camera ------------------------------------------------------

namespace {
// Held in the runtime's storage and not in a static variable, so the reference belongs to the
// current run.
struct ScreenSpaceCameraSlot {
    Engine::Ref<ScreenSpaceCamera> instance;
};
}  // namespace

void ScreenSpaceCamera::Describe(Engine::TypeBuilder<ScreenSpaceCamera>& type) {
    type.Name("BriskTools.Menus.ScreenSpaceCamera").Base<Engine::Component>();
}

ScreenSpaceCamera* ScreenSpaceCamera::Instance() {
    return Engine::Runtime::Current().GetStorage().Get<ScreenSpaceCameraSlot>().instance.Get();
}

Engine::Camera* ScreenSpaceCamera::GetCamera() {
    // Looked up on first use and kept. The result is null on an object without a camera component,
    // which is why the callers test it.
    if (!m_camera) m_camera = GetComponent<Engine::Camera>();
    return m_camera.Get();
}

void ScreenSpaceCamera::SetOverlay(Engine::Camera& base) {
    if (Engine::Camera* c = GetCamera()) {
        c->SetClearMode(Engine::ClearMode::DepthOnly);
        // The UI camera draws one step after the base and clears only depth, so the base's picture
        // stays visible behind the screens. A base at depth 0 puts it at 1.
        c->SetDepth(base.Depth() + 1);
    }
}

void ScreenSpaceCamera::SetBase() {
    if (Engine::Camera* c = GetCamera()) c->SetClearMode(Engine::ClearMode::SolidColor);
}

void ScreenSpaceCamera::OnCreated() {
    auto& slot = Engine::Runtime::Current().GetStorage().Get<ScreenSpaceCameraSlot>();
    // The newest camera wins: an older one is destroyed and the slot is taken over at once.
    if (ScreenSpaceCamera* other = slot.instance.Get(); other && other != this) other->GetObject().Destroy();
    slot.instance = this;
    Engine::Runtime::Current().Scenes().MarkPersistent(GetObject());
}

void ScreenSpaceCamera::OnDestroyed() {
    auto& slot = Engine::Runtime::Current().GetStorage().Get<ScreenSpaceCameraSlot>();
    // The slot is cleared only by the camera it names. A replaced camera may be torn down after
    // its successor took the slot, and clearing it then would lose the live one.
    if (slot.instance.Get() == this) slot.instance.Reset();
}

// ---- start ---------------------------------------------------------------------

void MenuManager::Describe(Engine::TypeBuilder<MenuManager>& type) {
    type.Name("BriskTools.Menus.MenuManager").Base<Singleton<MenuManager>>();
    type.Field("_persistent", &MenuManager::_persistent)
        .Field("_menusTemplates", &MenuManager::_menusTemplates)
        .Field("_menusTags", &MenuManager::_menusTags)
        .Field("_defaultTransitionIn", &MenuManager::_defaultTransitionIn)
        .Field("_defaultTransitionOut", &MenuManager::_defaultTransitionOut)
        .Field("UseScreenSpaceCamera", &MenuManager::UseScreenSpaceCamera)
        .Field("_screenSpaceCameraTemplate", &MenuManager::_screenSpaceCameraTemplate)
        .Field("_uiCollectTemplate", &MenuManager::_uiCollectTemplate);
    type.Method("HideAllMenusImmediately", &MenuManager::HideAllMenusImmediately)
        .Method("PlayMenusSequence", &MenuManager::PlayMenusSequence);
}

bool MenuManager::Exists() {
    return Existing() != nullptr;
}

void MenuManager::OnCreated() {
    Singleton::OnCreated();
    if (Existing() != this) return;  // a newer registry took over

    // Builds the ID index over the authored templates. Entries that are empty or carry no Menu are
    // skipped, so a gap in the list does not stop the start.
    for (const Engine::Ref<Engine::SceneObject>& entry : _menusTemplates) {
        Engine::SceneObject* t = entry.Get();
        Menu* menu = t ? MenuOn(*t) : nullptr;
        if (!menu) continue;
        const std::string id = menu->ID();
        if (_menusTemplatesDictionary.contains(id)) {
            // The first keeps the ID; the start goes on without the second.
            Engine::Log::Error("MenuManager: the templates {0} and {1} are both for the menu {2}",
                               _menusTemplatesDictionary[id]->Name(), t->Name(), id);
            continue;
        }
        _menusTemplatesDictionary[id] = entry;
    }

    std::vector<Menu*> children;
    GetComponentsInChildren<Menu>(children, true);
    for (Menu* menu : children) {
        // Only persistent screens may sit under the registry from the start. A transient or
        // managed child is destroyed without being registered, so its ID stays free for a copy
        // made from the template.
        if (menu->GetBasics().InstanceMode != EMenuInstanceMode::Persistent) {
            menu->GetObject().Destroy();
        } else {
            RegisterMenu(*menu);
        }
    }

    MakeBlocker();
    if (!_persistent) StayWithActiveScene();
    LogMenuTemplates(false);
}

void MenuManager::StayWithActiveScene() {
    Engine::Scene& active = Engine::Runtime::Current().Scenes().ActiveScene();
    // Nothing to do when the registry is already in the active scene, and nothing is tried while
    // that scene is still loading.
    if (GetObject().GetScene() == &active || !active.IsLoaded()) return;
    // A root that is parented into the active scene and let go again stays
    // a root of that scene, and goes when it unloads.
    Engine::SceneObject& carrier = Engine::SceneObject::Create("MenuManagerCarrier");
    GetTransform().SetParent(&carrier.GetTransform(), true);
    // The registry is let go before the carrier is destroyed, so the carrier goes without a child.
    GetTransform().SetParent(nullptr, true);
    carrier.Destroy();
}

void MenuManager::MakeBlocker() {
    Engine::SceneObject& o = Engine::SceneObject::Create("Blocker", &GetTransform());
    // Built inactive, so touches pass until the first Block() switches it on.
    o.SetActive(false);
    auto& canvas = o.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(kBlockerSortingOrder);
    Engine::SceneObject& cover = Engine::SceneObject::Create("Cover", &o.GetTransform());
    auto& rect = cover.AddComponent<Engine::RectTransform>();
    // Anchors at opposite corners with a zero size delta stretch the cover over the whole canvas,
    // whatever the screen size.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto& image = cover.AddComponent<Engine::Image>();
    image.SetColor({0, 0, 0, 0});  // swallows touches, draws nothing
    image.SetRaycastTarget(true);
    blocker = &o;
}

void MenuManager::LogMenuTemplates(bool logRegistered) const {
    auto names = [](const std::vector<Engine::Ref<Engine::SceneObject>>& list) {
        std::string text;
        for (const auto& t : list) text += " " + (t ? t->Name() : std::string()) + ",";
        return text;
    };
    std::string used = "MenuManager uses menus :" + names(_menusTemplates);
    // Each name adds a leading space and a trailing comma, so templates A and B give " A, B," and
    // this drops the last comma.
    used.pop_back();
    Engine::Log::Info(used);
    if (!logRegistered) return;
    if (_registeredMenusTemplates.empty()) {
        Engine::Log::Info("Registered Menu templates : None");
        return;
    }
    std::string registered = "Registered Menu templates :" + names(_registeredMenusTemplates);
    registered.pop_back();
    Engine::Log::Info(registered);
}

// ---- lists ---------------------------------------------------------------------

std::vector<Menu*> MenuManager::MenusAsList() const {
    std::vector<Menu*> out;
    // Returns a snapshot of plain pointers, leaving out screens that no longer exist. Callers may
    // therefore unload or hide screens while they walk the result, though UnloadMenu erases from
    // menusInList. The pointers are for immediate use and should not be stored.
    for (const auto& m : menusInList)
        if (Menu* menu = m.Get()) out.push_back(menu);
    return out;
}

std::vector<Menu*> MenuManager::DisplayedMenus() const {
    std::vector<Menu*> out = MenusAsList();
    // A screen playing its hide still counts as displayed, so it appears both here and in
    // HiddenOrAlmostMenus. One that is not initialized appears in neither.
    std::erase_if(out, [](Menu* m) { return !m->IsDisplayed(); });
    return out;
}

std::vector<Menu*> MenuManager::ShownOrAlmostMenus() const {
    std::vector<Menu*> out = MenusAsList();
    std::erase_if(out, [](Menu* m) { return !m->IsShownOrAlmost(); });
    return out;
}

std::vector<Menu*> MenuManager::HiddenOrAlmostMenus() const {
    std::vector<Menu*> out = MenusAsList();
    std::erase_if(out, [](Menu* m) { return !m->IsHiddenOrAlmost(); });
    return out;
}

std::vector<Menu*> MenuManager::InInvisibleModeMenus() const {
    std::vector<Menu*> out = MenusAsList();
    std::erase_if(out, [](Menu* m) { return !m->InInvisibleList(); });
    return out;
}

// ---- screen access -------------------------------------------------------------

std::string MenuManager::GetMenuID(const Engine::TypeInfo& type) {
    const std::string& full = type.fullName;
    auto dot = full.rfind('.');
    // "Game.WorldsMenu" has its last dot at index 4, so the ID is the text from index 5,
    // "WorldsMenu". Types that differ only in what stands before the last dot share one ID.
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

void MenuManager::RegisterMenu(Menu& menu) {
    const std::string id = menu.ID();
    // Refuses a second live screen under a taken ID. An entry whose screen is gone counts as free
    // and is overwritten below, and the same screen may pass again.
    if (auto it = menusInDictionnary.find(id); it != menusInDictionnary.end() && it->second && it->second != &menu) {
        Engine::Log::Error("MenuManager: a menu {0} is already registered; {1} is left out", id,
                           menu.GetObject().Name());
        return;
    }
    menusInDictionnary[id] = &menu;
    // The search keeps a screen that is registered again from being listed twice, which would make
    // every walk over the list visit it twice.
    if (std::find(menusInList.begin(), menusInList.end(), Engine::Ref<Menu>(&menu)) == menusInList.end())
        menusInList.emplace_back(&menu);
    if (auto* rect = menu.GetComponent<Engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    menu.Initialize();
}

Engine::SceneObject* MenuManager::GetMenuTemplate(std::string_view id) const {
    // The index covers only the authored templates it was given at start. Templates registered
    // later are found by the scan below, which compares IDs and tries the authored list first, so
    // an authored template wins over a later one with the same ID.
    if (auto it = _menusTemplatesDictionary.find(std::string(id)); it != _menusTemplatesDictionary.end() && it->second)
        return it->second.Get();
    for (const auto* list : {&_menusTemplates, &_registeredMenusTemplates})
        for (const auto& t : *list)
            if (Engine::SceneObject* o = t.Get())
                if (Menu* m = MenuOn(*o); m && m->ID() == id) return o;
    return nullptr;
}

Menu* MenuManager::CreateManagedMenu(const Engine::TypeInfo& type) {
    const std::string id = GetMenuID(type);
    // A live screen under this ID is reused, so asking again never makes a second copy.
    if (auto it = menusInDictionnary.find(id); it != menusInDictionnary.end() && it->second) {
        Menu* menu = it->second.Get();
        if (menu->GetBasics().InstanceMode != EMenuInstanceMode::Persistent)
            Engine::Log::Info("Did not create {0} as it was already instantiated!", id);
        // The ID is only the last part of the type name, so the screen found may be of another
        // type. Null is returned then, because Instance() casts the result to its own type without
        // a further test.
        return menu->Type().IsA(type) ? menu : nullptr;
    }
    Engine::SceneObject* t = GetMenuTemplate(id);
    if (!t) {
        Engine::Log::Error("Unable to find template for menu {0}!", id);
        return nullptr;
    }
    Engine::SceneObject& copy = Engine::Instantiate(*t, &GetTransform());
    copy.SetName(id);
    // The template was found by ID alone, so the copy is asked for the exact type wanted. If it
    // has none, the copy is destroyed before anything refers to it.
    auto* menu = static_cast<Menu*>(copy.GetComponent(type));
    if (!menu || !menu->Type().Is<Menu>()) {
        Engine::Log::Error("MenuManager: the template {0} holds no {1}", t->Name(), type.fullName);
        copy.Destroy();
        return nullptr;
    }
    RegisterMenu(*menu);
    return menu;
}

Menu* MenuManager::Instantiate(const std::string& id, bool lookUpFirst) {
    // With lookUpFirst a live screen is returned as it is. Without it a copy is always made from
    // the template, and is removed again further down if the ID turns out to be taken.
    if (lookUpFirst)
        if (auto it = menusInDictionnary.find(id); it != menusInDictionnary.end() && it->second)
            return it->second.Get();
    Engine::SceneObject* t = GetMenuTemplate(id);
    if (!t) {
        Engine::Log::Error("Unable to find template to instantiate {0}!", id);
        return nullptr;
    }
    Engine::SceneObject& copy = Engine::Instantiate(*t, &GetTransform());
    copy.SetName(id);
    Menu* menu = MenuOn(copy);
    if (!menu) return nullptr;
    if (auto it = menusInDictionnary.find(id); it != menusInDictionnary.end() && it->second) {
        // A second screen of one ID would be shown by nobody; it goes again.
        Engine::Log::Error("MenuManager: a menu {0} is already registered; the new copy is removed", id);
        copy.Destroy();
        return nullptr;
    }
    RegisterMenu(*menu);
    return menu;
}

Menu* MenuManager::LoadMenu(std::string_view name) {
    return Instantiate(std::string(name), true);
}

void MenuManager::RegisterNewMenuTemplate(Engine::SceneObject* menuTemplate) {
    if (!menuTemplate) return;
    Engine::Ref<Engine::SceneObject> ref(menuTemplate);
    auto has = [&](const std::vector<Engine::Ref<Engine::SceneObject>>& list) {
        return std::find(list.begin(), list.end(), ref) != list.end();
    };
    // Duplicates are judged by object, not by ID. Two different objects for the same menu are both
    // accepted, and GetMenuTemplate then returns the earlier one.
    if (has(_registeredMenusTemplates) || has(_menusTemplates)) {
        Engine::Log::Info("New menu template {0} is already registered!", menuTemplate->Name());
        return;
    }
    _registeredMenusTemplates.push_back(ref);
    Engine::Log::Info("New menu template {0} registered successfully!", menuTemplate->Name());
}

void MenuManager::UnloadMenu(Menu* menu) {
    if (!menu) return;
    auto it = menusInDictionnary.find(menu->ID());
    // Only the screen actually registered under the ID can be unloaded here. Another object with
    // the same ID is left alone, and so is the registered one.
    if (it == menusInDictionnary.end() || it->second != menu) return;
    // The transition is stopped while the screen is still alive, since the screen itself gives
    // back the block it holds. Left out, the count would stay raised and the blocker would stay
    // on. The entries go before the object does, so the ID is free again at once.
    StopTransition(*menu);
    menusInDictionnary.erase(it);
    std::erase(menusInList, Engine::Ref<Menu>(menu));
    menu->GetObject().Destroy();
}

void MenuManager::UnloadMenuWithID(const std::string& id) {
    auto it = menusInDictionnary.find(id);
    if (it == menusInDictionnary.end()) return;
    UnloadMenu(it->second.Get());
    // UnloadMenu has already erased the entry of a live screen. This removes one whose screen is
    // gone, for which UnloadMenu gets null and returns early. It erases by ID because the iterator
    // may no longer be valid.
    menusInDictionnary.erase(id);
}

void MenuManager::HideThenUnloadWithID(const std::string& id) {
    auto it = menusInDictionnary.find(id);
    Menu* menu = it == menusInDictionnary.end() ? nullptr : it->second.Get();
    if (!menu) {
        Engine::Log::Info("Unable to find menu with type {0}!", id);
        return;
    }
    // A transient screen is destroyed by its own hide, so hiding is enough. A managed one needs
    // the unload as a callback, run when the hide has ended. A persistent one is hidden and stays
    // registered.
    switch (menu->GetBasics().InstanceMode) {
        case EMenuInstanceMode::Transient: menu->Hide(); break;
        case EMenuInstanceMode::Managed: {
            // The callback runs later, so it holds a reference and not a raw pointer. If the
            // screen is gone by then, UnloadMenu receives null and does nothing.
            Engine::Ref<Menu> ref(menu);
            menu->Hide(Action::Bind(this, [this, ref] { UnloadMenu(ref.Get()); }), nullptr, true);
            break;
        }
        case EMenuInstanceMode::Persistent:
            menu->Hide();
            Engine::Log::Info("Unable to unload {0} as it is in persistent mode!", id);
            break;
    }
}

void MenuManager::UnloadAllManagedMenus() {
    for (Menu* menu : MenusAsList())
        if (menu->GetBasics().InstanceMode == EMenuInstanceMode::Managed) UnloadMenu(menu);
}

// ---- many screens --------------------------------------------------------------

void MenuManager::HideAllMenus(Action callback) {
    std::vector<Menu*> shown = ShownOrAlmostMenus();
    struct Countdown {
        size_t left;
        Action callback;
    };
    // Shared by the callbacks of all the hides, because they finish after this function has
    // returned.
    auto countdown = std::make_shared<Countdown>(Countdown{shown.size(), std::move(callback)});
    for (Menu* menu : shown)
        menu->Hide(Action::Bind(this,
                                [countdown] {
                                    // The value before the decrement is tested. With three screens
                                    // it reads 3, then 2, then 1, and only the third hide to end
                                    // runs the callback.
                                    if (countdown->left-- <= 1 && countdown->callback.IsSet()) {
                                        // The callback is moved out and cleared before it is
                                        // called, so it cannot run a second time, even if it
                                        // starts further hides itself.
                                        Action once = std::move(countdown->callback);
                                        countdown->callback = {};
                                        once.Invoke();
                                    }
                                }),
                   nullptr, true);
}

void MenuManager::HideAllMenusImmediately() {
    // Screens already playing their hide are not in this list and finish their transition as
    // usual.
    for (Menu* menu : ShownOrAlmostMenus()) menu->HideImmediately();
}

void MenuManager::ClearMenusSequence() {
    _sequence = std::make_unique<std::vector<Engine::Ref<Menu>>>();
}

void MenuManager::AddInSequence(Menu* menu) {
    if (!_sequence) ClearMenusSequence();
    _sequence->emplace_back(menu);
}

void MenuManager::AddInSequenceWithID(const std::string& id) {
    auto it = menusInDictionnary.find(id);
    if (it == menusInDictionnary.end() || !it->second) {
        Engine::Log::Info("Unable to find menu named {0}!", id);
        return;
    }
    AddInSequence(it->second.Get());
}

// Shows the front entry and removes it. With A and B queued, A is shown with this method as its
// on-hide action, leaving B; when A starts to hide, B is shown without one and the queue is empty.
// A screen queued after that waits for the next explicit call.
void MenuManager::ShowNextMenuInSequence() {
    if (!_sequence || _sequence->empty()) return;
    Engine::Ref<Menu> first = _sequence->front();
    // Read before the show, which may change the sequence by running this method again.
    const bool more = _sequence->size() > 1;
    if (Menu* menu = first.Get()) {
        if (more) {
            menu->Show(Action::Bind(this, &MenuManager::ShowNextMenuInSequence));
        } else {
            menu->Show();
        }
    }
    // The show may already have moved the sequence on.
    if (!_sequence->empty() && _sequence->front() == first) _sequence->erase(_sequence->begin());
}

// ---- input block and transitions -------------------------------------------------

void MenuManager::Block() {
    // Blocks are counted, so overlapping transitions each hold their own and the blocker stays on
    // until the last is given back.
    ++block;
    if (Engine::SceneObject* b = blocker.Get()) b->SetActive(true);
}

void MenuManager::Unblock(bool force) {
    --block;
    // From 2, one call leaves 1 and the blocker stays on; the next reaches 0 and switches it off.
    // With force, a count of 3 goes straight to 0. An extra call at 0 would give -1, which the
    // reset below turns back into 0, so later blocks still count correctly.
    if (block > 0 && !force) return;
    block = 0;
    if (Engine::SceneObject* b = blocker.Get()) b->SetActive(false);
}

void MenuManager::PlayTransition(Menu& menu, std::function<Engine::Routine(uint64_t serial)> routine) {
    StopTransition(menu);
    const uint64_t serial = _nextSerial++;
    Engine::Ref<Menu> key(&menu);
    // Recorded before the routine starts, because it may run to its end inside StartRoutine. Its
    // TransitionEnded call must find the entry then, or a finished transition would stay recorded
    // as running.
    _transitioners[key] = Running{{}, serial};
    Engine::RoutineHandle handle = StartRoutine(routine(serial));
    // Looked up afresh, since the first step may have changed the map. A different serial means
    // that step started another transition for the same screen, whose record must not receive this
    // handle.
    auto it = _transitioners.find(key);
    if (it == _transitioners.end() || it->second.serial != serial) return;  // it ended in its first step
    if (!handle) {
        Engine::Log::Error("MenuManager: the transition of {0} could not start", menu.GetObject().Name());
        _transitioners.erase(it);
        return;
    }
    it->second.handle = handle;
}

void MenuManager::StopTransition(Menu& menu) {
    auto it = _transitioners.find(Engine::Ref<Menu>(&menu));
    if (it == _transitioners.end()) return;
    // Copied out before the erase, which destroys the record that holds it. The handle is still
    // empty while a routine is in its first step.
    Engine::RoutineHandle handle = it->second.handle;
    _transitioners.erase(it);
    if (handle) StopRoutine(handle);
    menu.ReleaseTransitionBlock();
}

void MenuManager::TransitionEnded(Menu& menu, uint64_t serial) {
    auto it = _transitioners.find(Engine::Ref<Menu>(&menu));
    // The serial keeps a replaced transition from removing its successor. If 7 was replaced by 8,
    // a late end of 7 finds 8 recorded and changes nothing. Only the record is dropped here; the
    // block is not touched.
    if (it != _transitioners.end() && it->second.serial == serial) _transitioners.erase(it);
}

bool MenuManager::HasTransition(const Menu& menu) const {
    return _transitioners.contains(Engine::Ref<Menu>(const_cast<Menu*>(&menu)));
}

// ---- tags ----------------------------------------------------------------------

const std::vector<std::string>& MenuManager::MenusTags() const {
    // An authored MenuTags object takes precedence, then the registry's own list, and the defaults
    // apply only when that list is empty.
    if (MenuTags* authored = MenuTags::Instance()) return authored->Tags;
    return _menusTags.empty() ? DefaultMenusTags : _menusTags;
}

std::vector<Menu*> MenuManager::MenusWithTag(std::string_view tag) const {
    auto at = std::find(_menusTags.begin(), _menusTags.end(), tag);
    if (at == _menusTags.end()) {
        Engine::Log::Error("Unable to find {0} tag!", tag);
        return {};
    }
    // Positions count from 1, so the first tag is compared as 1 with the indexes taken from a
    // screen's mask.
    const int position = static_cast<int>(at - _menusTags.begin()) + 1;
    std::vector<Menu*> out;
    for (Menu* menu : MenusAsList()) {
        const int32_t tags = menu->GetTags();
        // A mask of -1 matches every tag and is taken without decoding. A mask of 0, or any other
        // negative value, matches none.
        if (tags == -1) {
            out.push_back(menu);
        } else if (tags > 0) {
            std::vector<int> bits = MasksUtility::MaskIndexes(tags);
            if (std::find(bits.begin(), bits.end(), position) != bits.end()) out.push_back(menu);
        }
    }
    return out;
}

std::vector<Menu*> MenuManager::MenusWithTag(const std::vector<std::string>& tags) const {
    std::vector<int> positions;
    // Collects the positions of the wanted tags that exist. Unknown names are ignored as long as
    // one is found, and the error is logged only when none is.
    for (size_t i = 0; i < _menusTags.size(); ++i)
        if (std::find(tags.begin(), tags.end(), _menusTags[i]) != tags.end())
            positions.push_back(static_cast<int>(i) + 1);
    if (positions.empty()) {
        std::string wanted;
        for (const auto& t : tags) wanted += (wanted.empty() ? "" : ", ") + t;
        Engine::Log::Error("Unable to find {0} tags!", wanted);
        return {};
    }
    std::vector<Menu*> out;
    for (Menu* menu : MenusAsList()) {
        const int32_t mask = menu->GetTags();
        if (mask == -1) {
            out.push_back(menu);
        } else if (mask > 0) {
            std::vector<int> bits = MasksUtility::MaskIndexes(mask);
            // One shared tag is enough. Each screen is tested once, so one that carries several of
            // the wanted tags is still returned once.
            if (std::any_of(positions.begin(), positions.end(),
                            [&](int p) { return std::find(bits.begin(), bits.end(), p) != bits.end(); }))
                out.push_back(menu);
        }
    }
    return out;
}

bool MenuManager::OneMenuWithTagIsShownOrAlmost(std::string_view tag) const {
    for (Menu* menu : MenusWithTag(tag))
        if (menu->IsShownOrAlmost()) return true;
    return false;
}

void MenuManager::SetInvisibleMode(bool invisible) {
    // Setting the current value again does nothing, so the screens are told only about real
    // changes.
    if (invisible == _invisibleMode) return;
    _invisibleMode = invisible;
    for (Menu* menu : InInvisibleModeMenus()) menu->SetInvisibleMode(invisible);
}

// ---- cameras and hosts -----------------------------------------------------------

Menus::ScreenSpaceCamera* MenuManager::GetScreenSpaceCamera() {
    if (!UseScreenSpaceCamera) return nullptr;
    if (!m_screenSpaceCamera) m_screenSpaceCamera = FindOrCreateScreenSpaceCamera();
    // Tried on each call until a base camera is recorded, because the UI camera can be made before
    // there is a camera to draw over.
    if (!_screenSpaceCameraStackedIn) TryPutScreenSpaceCameraInStack();
    return m_screenSpaceCamera.Get();
}

Menus::ScreenSpaceCamera* MenuManager::FindOrCreateScreenSpaceCamera() {
    if (Menus::ScreenSpaceCamera* existing = Menus::ScreenSpaceCamera::Instance()) return existing;
    Engine::SceneObject* t = _screenSpaceCameraTemplate.Get();
    if (!t) return nullptr;
    Engine::SceneObject& copy = Engine::Instantiate(*t);
    copy.SetName(WithoutClone(copy.Name()));
    auto* ui = copy.GetComponent<Menus::ScreenSpaceCamera>();
    if (!ui) return nullptr;
    // Set here, before the caller stores the same value, because TryPutScreenSpaceCameraInStack
    // reads this field and would return at once if it were empty.
    m_screenSpaceCamera = ui;
    TryPutScreenSpaceCameraInStack();
    // A camera made late takes the state the count calls for: on if a screen that needs it is
    // already enabled, otherwise off.
    if (Engine::Camera* c = ui->GetCamera()) c->SetEnabled(_screenSpaceMenusShowing > 0);
    return ui;
}

void MenuManager::TryPutScreenSpaceCameraInStack() {
    Menus::ScreenSpaceCamera* ui = m_screenSpaceCamera.Get();
    if (_screenSpaceCameraStackedIn || !ui || !ui->GetCamera()) return;
    Engine::Camera* base = Engine::Camera::Main();
    // The UI camera must not be stacked over itself. If it is the main camera, or there is no main
    // one, the first other camera that does not clear only depth is used, since those that do rely
    // on another camera's picture.
    if (!base || base == ui->GetCamera()) {
        base = nullptr;
        for (Engine::Camera* c : Engine::Camera::AllCameras())
            if (c != ui->GetCamera() && c->GetClearMode() != Engine::ClearMode::DepthOnly) {
                base = c;
                break;
            }
    }
    if (!base) return;
    ui->SetOverlay(*base);
    _screenSpaceCameraStackedIn = base;
}

void MenuManager::MenuWasEnabled(Menu& menu) {
    if (UseScreenSpaceCamera && menu.RenderMode() == Engine::RenderMode::ScreenSpaceCamera) {
        // Counts the enabled screens drawn through the shared camera. Two of them take it to 2;
        // disabling one leaves 1 and the camera on, disabling the other gives 0 and switches it
        // off. A screen's render mode must be the same in both calls for the count to balance.
        ++_screenSpaceMenusShowing;
        if (_screenSpaceMenusShowing > 0)
            if (Menus::ScreenSpaceCamera* ui = GetScreenSpaceCamera())
                if (Engine::Camera* c = ui->GetCamera()) c->SetEnabled(true);
    }
    OnMenuEnabled.Invoke(menu);
}

void MenuManager::MenuWasDisabled(Menu& menu) {
    if (UseScreenSpaceCamera && menu.RenderMode() == Engine::RenderMode::ScreenSpaceCamera) {
        --_screenSpaceMenusShowing;
        if (_screenSpaceMenusShowing <= 0)
            if (Menus::ScreenSpaceCamera* ui = GetScreenSpaceCamera())
                if (Engine::Camera* c = ui->GetCamera()) c->SetEnabled(false);
    }
    OnMenuDisabled.Invoke(menu);
}

Engine::SceneObject* MenuManager::UiCollectObject() {
    // Made from the template on first request and reused while it exists. Without a template the
    // result is null, so callers must allow for that.
    if (!m_uiCollect)
        if (Engine::SceneObject* t = _uiCollectTemplate.Get()) {
            Engine::SceneObject& copy = Engine::Instantiate(*t, &GetTransform());
            copy.SetName(UI_COLLECT_NAME);
            m_uiCollect = &copy;
        }
    return m_uiCollect.Get();
}

}  // namespace BriskTools::Menus
