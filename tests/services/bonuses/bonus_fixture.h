/*
 * Builds a small playable game out of JSON written at run time and objects made in code. Boot
 * writes the templates and the scene, starts the run, loads the scene, and then adds the input
 * handler, the floor and the player. A test then calls Place for a pickup, displays it, moves the
 * player onto it with WalkTo, and answers the offer with Watch or CloseOffer. Helpers that act on
 * input, the player's position or the offer also run frames, so their effects are in place when
 * they return.
 */
#pragma once
// A run with the offer and gauge screens, a vault of money, an empty-handed
// player on a floor, and templates of the bonus pickups: a chest of 250, a
// big chest, a speed car, a magnet and a worker bonus.
#include <string>

#include "engine/camera/screen.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/characters/movers/character_mover.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/states/no_tool_state.h"
#include "game/economy/vault/vault.h"
#include "services/ads/screens/rv_bonus_menu.h"
#include "services/bonuses/rv_bonus.h"
#include "tests/services/services_fixture.h"
#include "toolkit/characters/character_state_manager.h"
#include "toolkit/input/touch/touch_input_handler.h"

namespace GameTests {

struct BonusFixture : ServicesFixture {
    using Machine = BriskTools::CharacterController::Scripts::Runtime::CharacterStateManager;
    static constexpr int kPickupLayer = 0;  // the player's

    // Null until Boot has run to its end, as is the account that Money reads.
    Garage::PlayerController* player = nullptr;
    BriskTools::Vault::AccountPtr account;

    // Writes the template of one menu: a canvas with the menu component and a Body that holds the
    // children. The fields text is pasted straight after "basics", so it must be empty or begin
    // with a comma. The children text is a comma-separated list with no comma at either end.
    void Screen(const std::string& id, const std::string& fields, const std::string& children = "") {
        WriteFile(content / "templates" / (id + ".json"),
                  R"({"name": ")" + id + R"(", "components": [{"type": "Engine.Canvas"}, {"type": "Menus.)" + id +
                      R"(", "fields": {"basics": {"Body": {"$ref": "body"}, "InstanceMode": "Managed"})" + fields +
                      R"(}}], "children": [{"name": "Body", "id": "body", "components": [
            {"type": "Engine.RectTransform"}, {"type": "Engine.CanvasGroup"},
            {"type": "BriskTools.Menus.Body", "fields": {"rectTransform": {"$ref": "body"}, "canvasGroup": {"$ref": "body"}}}],
            "children": [)" +
                      children + "]}]}");
    }
    // Uses one text as both name and id, so that a "$ref" in the screen's fields and a later Find
    // by name reach the same object. The components text must not be empty, because a comma
    // already stands before it.
    static std::string Child(const std::string& id, const std::string& components, const std::string& children = "") {
        return R"({"name": ")" + id + R"(", "id": ")" + id + R"(", "components": [{"type": "Engine.RectTransform"}, )" +
               components + R"(], "children": [)" + children + "]}";
    }
    /// A pickup: the kind with its fields, a body and a trigger of radius 1 that hears the player.
    void Pickup(const std::string& name, const std::string& type, const std::string& fields = "") {
        // The template's name doubles as its video placement name, which lets a test tell from the
        // recorded videos which pickup asked. As in Screen, extra fields begin with a comma.
        WriteFile(content / "templates" / (name + ".json"), R"({"name": ")" + name + R"(", "components": [{"type": ")" +
                                                                type + R"(", "fields": {
                "_root": {"$ref": "body"}, "_triggerEvent": {"$ref": "trigger"},
                "_menuTitle": " COINS", "_rvPlacementName": ")" +
                                                                name + "\"" + fields + R"(}}],
            "children": [{"name": "Body", "id": "body"},
              {"name": "Trigger", "id": "trigger", "components": [
                {"type": "Engine.SphereCollider", "fields": {"radius": 1, "isTrigger": true}},
                {"type": "Garage.TriggerEvent", "fields": {"m_triggerWithLayers": 1}}]}]})");
    }

    /// The run; `objects` joins the boot scene. Videos are free unless asked
    /// for: then the fake services play them.
    void Boot(bool freeVideos = true, const std::string& objects = "") {
        // The files are written before StartRun and LoadBoot, since the scene refers to these
        // assets and templates by name. The objects text is pasted after the vault's entry, so it
        // must be empty or start with a comma.
        WriteFile(content / "assets" / "Money.json", R"({"type": "BriskTools.Vault.Currency"})");
        for (const char* gauge : {"SpeedBonusTimerMenu", "MagnetBonusTimerMenu", "WorkerBonusTimerMenu"})
            Screen(gauge, R"(, "_gauge": {"$ref": "gauge"})", Child("gauge", R"({"type": "Engine.Image"})"));
        Screen(
            "RVBonusMenu",
            R"(, "_title": {"$ref": "title"}, "_timer": {"$ref": "time"}, "_rewardedVideoButton": {"$ref": "watch"})",
            Child("title", R"({"type": "Engine.Text"})") + ", " +
                Child("holder", R"({"type": "Engine.Image"})", Child("time", R"({"type": "Engine.Text"})")) + ", " +
                Child("watch", R"({"type": "Engine.Image"}, {"type": "Engine.Button"},)"
                               R"( {"type": "BriskTools.Menus.Utils.RewardedVideoButton", "fields": {"_freeRvMode": )" +
                                   std::string(freeVideos ? "true" : "false") + "}}"));
        Pickup("Chest", "Garage.MoneyRVBonus",
               R"(, "_amount": 250, "_level": 0, "_currencyType": {"$asset": "Money"})");
        // No amount is given here, so this chest keeps whatever its component sets by default.
        Pickup("BigChest", "Garage.MoneyRVBonus", R"(, "_level": 2, "_currencyType": {"$asset": "Money"})");
        Pickup("Car", "Garage.SpeedRVCar");
        Pickup("Shoes", "Garage.SpeedRVShoes");
        Pickup("Magnet", "Garage.MagnetRVBonus");
        Pickup("Worker", "Garage.WorkerRVBonus");
        WriteFile(content / "scenes" / "Boot.json", R"({"objects": [
            {"name": "Menus", "components": [{"type": "BriskTools.Menus.MenuManager", "fields": {"_menusTemplates": [
                {"$template": "RVBonusMenu"}, {"$template": "SpeedBonusTimerMenu"},
                {"$template": "MagnetBonusTimerMenu"}, {"$template": "WorkerBonusTimerMenu"}]}}]},
            {"name": "Vault", "components": [{"type": "BriskTools.Vault.Vault", "fields": {"items": [{"$asset": "Money"}]}}]})" +
                                                        objects + "]}");
        StartRun();
        Engine::Screen::SetSize(540, 960);
        Engine::EventSystem::Get();
        rt->Scenes().LoadBoot("Boot");
        Frame(2);
        // A failed ASSERT leaves only Boot, not the test that called it; the player is then still
        // null.
        ASSERT_TRUE(Errors().empty()) << Errors().front();
        Engine::SceneObject::Create("Input").AddComponent<BriskTools::TouchInput::TouchInputHandler>().Initialise();
        auto& floor = Engine::SceneObject::Create("Floor");
        // The box is 1 high and centred at -0.5, so its top lies at y = 0, where the player
        // stands. It reaches 40 units from the centre along x and z.
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<Engine::BoxCollider>().SetSize({80, 1, 80});
        MakePlayer();
        // Opened after the scene is loaded, because the vault is one of its objects. The player
        // gets the same account, so Money shows what he earns.
        account = BriskTools::Vault::Vault::Open("Player");
        player->CurrentAccount = account;
        Press();
        Release();  // his finger is off the stick
    }
    void MakePlayer() {
        auto& root = Engine::SceneObject::Create("Player");
        // About 28 units from the origin, so a pickup placed near there, with its trigger of
        // radius 1, is not touched until WalkTo.
        root.GetTransform().SetPosition({20, 0, 20});
        // Two different components share this name: the engine's mover comes first, then the
        // game's own.
        root.AddComponent<Engine::CharacterMover>();
        root.AddComponent<Garage::CharacterMover>();
        player = &root.AddComponent<Garage::PlayerController>();
        auto& states = Engine::SceneObject::Create("States", &root.GetTransform());
        auto& machine = states.AddComponent<Machine>();
        machine.currentState = &states.AddComponent<Garage::CharacterStates::NoToolState>();
        // The state machine is wired before any frame runs with the player in the scene, so his
        // first update already finds it and its state.
        player->_characterStateManager = &machine;
    }

    /// A copy of a pickup's template standing at `at`, hidden until displayed.
    template <class T = Garage::RVBonus>
    T& Place(const std::string& name, Engine::Vector3 at, bool stopOnRV = true) {
        Engine::SceneObject* original = Engine::ContentLibrary::Get().Template(name);
        Engine::SceneObject& copy = Engine::Instantiate(*original);
        copy.GetTransform().SetPosition(at);
        T& bonus = *copy.GetComponent<T>();
        // Initialize comes before Hide, so the pickup is set up by the time it is hidden.
        bonus.Initialize(stopOnRV);
        bonus.Hide(true);  // as the spawner keeps it until it is displayed
        return bonus;
    }

    // The finger on the stick, somewhere away from every button.
    void Press() {
        Engine::InputSystem::Get().PointerDown(0, {500, 20});
        Frame();
    }
    void Release() {
        Engine::InputSystem::Get().PointerUp(0, {500, 20});
        Frame();
    }
    // The player jumps to the spot and crosses nothing on the way. The frames that follow give
    // physics time to notice the triggers he now stands in.
    void WalkTo(Engine::Vector3 at, int frames = 3) {
        player->GetTransform().SetPosition(at);
        Frame(frames);
    }
    // Rounds to the nearest frame at 60 a second: 0.33 s is 19.8, plus 0.5 is 20.3, cut to 20. A
    // plain cast would give 19.
    void Seconds(float s) { Frame(static_cast<int>(s * 60 + 0.5f)); }

    static Menus::RVBonusMenu* Offer() { return Menus::RVBonusMenu::Existing(); }
    // An offer that does not exist yet counts as not up, so this can be asked at any time after
    // Boot.
    static bool OfferUp() { return Offer() && Offer()->IsShownOrAlmost(); }
    template <class T>
    static T* Find(Engine::Component& root, const std::string& name) {
        std::vector<T*> all;
        // The search includes inactive objects, so a hidden part of a screen is found too. The
        // first match wins, and null means there is none.
        root.GetComponentsInChildren(all, true);
        for (T* t : all)
            if (t->GetObject().Name() == name) return t;
        return nullptr;
    }
    /// Taps the offer's video button.
    void Watch() {
        // Fires the button's click event directly, with no pointer on the screen, so the layout
        // does not matter. The offer must already exist.
        Find<Engine::Button>(*Offer(), "watch")->onClick.Invoke();
        Frame();
    }
    /// The offer's own close button: bound to Hide() in the shipped screen.
    void CloseOffer() {
        Offer()->Hide();
        Frame();
    }
    // Money is the only entry in the vault's item list, so it has index 0.
    float Money() const { return account->Get(0); }
};

}  // namespace GameTests
