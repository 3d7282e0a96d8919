/*
 * Runs a skin choice as a round trip between the zone and the menu. The base zone's success event
 * opens the menu, the menu's selection and validation events come back to this zone, and it passes
 * them on as its own events. Validation ends the trip by taking the handlers off and undoing what
 * Open did. When there is no menu the same two handlers are called directly, so listeners see the
 * same sequence.
 */
#include "game/economy/zones/revenue_unlock_zone.h"

#include "engine/core/log.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/characters/player/player_controller.h"
#include "game/economy/zones/skin_choice.h"
#include "game/flow/lanes/lane.h"
#include "ui/screens/skins/revenue_menu.h"

namespace Garage {

void RevenueUnlockZone::Describe(Engine::TypeBuilder<RevenueUnlockZone>& type) {
    type.Name("Garage.RevenueUnlockZone").Base<BriskTools::UnlockZone::UnlockZone>();
    type.Field("_skinCam", &RevenueUnlockZone::_skinCam)
        .Field("_lane", &RevenueUnlockZone::_lane)
        .Field("_withLevelUp", &RevenueUnlockZone::_withLevelUp);
    type.Method("OnLevelUp", &RevenueUnlockZone::OnLevelUpBound);
}

Lane* RevenueUnlockZone::GetLane() const {
    return _lane.Get();
}

void RevenueUnlockZone::OnCreated() {
    UnlockZone::OnCreated();
    SkinChoice::ShowView(_skinCam.Get(), false);
    // Decided once, at creation: a later SetWithLevelUp neither adds nor removes this handler.
    if (_withLevelUp) Events().EventCurrentConditionSuccess.Add(this, &RevenueUnlockZone::OnLevelUp);
}

void RevenueUnlockZone::OnDestroyed() {
    Events().EventCurrentConditionSuccess.Remove(this, &RevenueUnlockZone::OnLevelUp);
    // The zone may go away while a choice is open, with its handlers still on the menu.
    if (Menus::RevenueMenu* menu = Menus::RevenueMenu::Existing()) {
        menu->SelectionSkinEvent.Remove(this, &RevenueUnlockZone::OnSkinSelected);
        menu->ValidationSkinEvent.Remove(this, &RevenueUnlockZone::OnSkinValidated);
    }
    UnlockZone::OnDestroyed();
}

void RevenueUnlockZone::OnLevelUpBound() {
    SetLevel(1);
    OnLevelUp(*this);
}

void RevenueUnlockZone::OnLevelUp(BriskTools::UnlockZone::UnlockZone&) {
    const std::string title = SkinChoice::Title(_lane.Get(), " LANE");
    Menus::RevenueMenu* menu = Menus::RevenueMenu::Instance();
    if (!menu) {
        // Without the screen the level still gets a skin, and nothing waits on a choice.
        Engine::Log::Warning("{0}) RevenueUnlockZone: no skin screen; skin 1 is taken", Account()->Id);
        // Open has not run for this level-up, but Close still follows, and skin 1 does not hold
        // back the interstitial.
        OnSkinSelected(1);
        OnSkinValidated(1);
        return;
    }
    // Added once, however many level-ups come before a validation.
    menu->SelectionSkinEvent.AddOnce(this, &RevenueUnlockZone::OnSkinSelected);
    menu->ValidationSkinEvent.AddOnce(this, &RevenueUnlockZone::OnSkinValidated);
    // Level() counts from zero and the title from one: after SetLevel(1) the menu shows 2, while
    // the skins are looked up with 1.
    menu->SetTitleAndLevel(title, Level() + 1);
    if (Lane* lane = _lane.Get()) menu->SetSkinsInfo(lane->GetSkinsInfoByLevel(Level()));
    menu->Show();
    // Preselects skin 1, so that listeners have a skin to show before the player picks and no
    // number is left over from the last level.
    OnSkinSelected(1);
    _playerController = SkinChoice::Open(*this, _skinCam.Get());
}

void RevenueUnlockZone::OnSkinSelected(int id) {
    // Stored before the event, because listeners get only the zone and read the skin from it.
    _currentSkinSelected = id;
    SkinSelected.Invoke(*this);
}

void RevenueUnlockZone::OnSkinValidated(int id) {
    _currentSkinSelected = id;
    SkinValidated.Invoke(*this);
    if (Menus::RevenueMenu* menu = Menus::RevenueMenu::Existing()) {
        // Left on, these handlers would also answer the menu's next choice, whoever opened it.
        menu->SelectionSkinEvent.Remove(this, &RevenueUnlockZone::OnSkinSelected);
        menu->ValidationSkinEvent.Remove(this, &RevenueUnlockZone::OnSkinValidated);
        menu->Hide();
    }
    PlayerController* player = _playerController.Get();
    _playerController = {};
    SkinChoice::Close(*this, player, _skinCam.Get(), id);
}

}  // namespace Garage
