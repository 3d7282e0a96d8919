/*
 * Passes a lane's requests on to the parts of one skin and skips parts that are not set. The walls
 * and the exit door do their own moving; this class adds the timed closing of the door after a
 * car, and the entrance fade. The fade swaps between the solid _enter object and its transparent
 * twin _enterAlpha, and its two tweens are killed before a new fade starts.
 */
#include "game/flow/lanes/skins/skin_lane.h"

#include <fmt/format.h>

#include "engine/maths/maths.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Garage {

namespace {
constexpr float kExitDoorCloseDelay = 2;  // seconds after a car opened it, unscaled
}

void SkinLane::Describe(Engine::TypeBuilder<SkinLane>& type) {
    type.Name("Garage.SkinLane").Base<Engine::Component>();
    type.Field("_id", &SkinLane::_id)
        .Field("_level", &SkinLane::_level)
        .Field("Info", &SkinLane::Info)
        .Field("_overview", &SkinLane::_overview)
        .Field("_enter", &SkinLane::_enter)
        .Field("_enterAlpha", &SkinLane::_enterAlpha)
        .Field("_enterMinAlpha", &SkinLane::_enterMinAlpha)
        .Field("_enterAlphaDuration", &SkinLane::_enterAlphaDuration)
        .Field("_stationName", &SkinLane::_stationName)
        .Field("_revenuePannel", &SkinLane::_revenuePannel)
        .Field("_topWall", &SkinLane::_topWall)
        .Field("_bottomWall", &SkinLane::_bottomWall)
        .Field("_exitWall", &SkinLane::_exitWall);
}

void SkinLane::OnCreated() {
    WriteInfo();
    if (Engine::Text* name = _stationName.Get()) {
        name->SetAutoSize(true);
        // Taken before the first fade recolours the text, since later fades start from this colour
        // or return to it.
        _initialStationNameColor = name->GetColor();
    }
    if (Engine::SceneObject* e = _enter.Get()) e->SetActive(true);
    if (Engine::SceneObject* e = _enterAlpha.Get()) e->SetActive(false);
}

void SkinLane::WriteInfo() {
    Info = fmt::format("LVL_{0} ID_{1}", _level, _id);
}

void SkinLane::SetLevel(int level) {
    _level = level;
    WriteInfo();
}

void SkinLane::SetRevenue(float value) {
    if (Engine::Text* t = _revenuePannel.Get()) t->SetText(fmt::format("{0}$", Engine::Maths::RoundToInt(value)));
}

void SkinLane::SetLaneName(const std::string& name) {
    if (Engine::Text* t = _stationName.Get()) t->SetText(name);
}

// The callback runs only through the wall: with no _topWall set it is dropped, so a caller must
// not count on it to finish its work. The bottom and exit walls behave alike.
void SkinLane::SetActiveTopWall(bool value, bool withAnim, Engine::Callback<> callback) {
    if (MovableWall* w = _topWall.Get()) w->UpdateSize(value, withAnim, std::move(callback));
}

void SkinLane::SetActiveBottomWall(bool value, bool withAnim, Engine::Callback<> callback) {
    if (MovableWall* w = _bottomWall.Get()) w->UpdateSize(value, withAnim, std::move(callback));
}

void SkinLane::SetActiveExitWall(bool value, bool withAnim, Engine::Callback<> callback) {
    if (LaneExit* w = _exitWall.Get()) w->UpdateSize(value, withAnim, std::move(callback));
}

void SkinLane::SetExitTriggerEvent(TriggerEvent* trigger) {
    if (LaneExit* w = _exitWall.Get()) w->SetTriggerEvent(trigger);
}

void SkinLane::TryToOpenExitDoor() {
    LaneExit* door = _exitWall.Get();
    if (!door || !door->IsDefaultPos) return;  // a door lowered out of the way stays down
    door->Open();
    // The close is a request that LaneExit::Close may refuse: if a player is in the exit trigger 2
    // s after the car, the door stays open and his own exit schedules the next close.
    Engine::Tween::DelayedCall(this, kExitDoorCloseDelay, &SkinLane::CloseExitDoor);
}

void SkinLane::CloseExitDoor() {
    if (LaneExit* door = _exitWall.Get()) door->Close();
}

Engine::Material* SkinLane::EnterAlphaMaterial() {
    if (!_enterTransparentMeshRenderer && _enterAlpha)
        _enterTransparentMeshRenderer =
            Engine::Ref<Engine::MeshRenderer>(_enterAlpha->GetComponent<Engine::MeshRenderer>());
    Engine::MeshRenderer* r = _enterTransparentMeshRenderer.Get();
    return r ? r->GetMaterial() : nullptr;
}

void SkinLane::SetActiveEnterAlpha(bool activeAlpha) {
    Engine::SceneObject* enter = _enter.Get();
    Engine::SceneObject* enterAlpha = _enterAlpha.Get();
    Engine::Text* name = _stationName.Get();
    if (!enter || !enterAlpha || !name) return;
    Engine::Material* material = EnterAlphaMaterial();
    _enterAlphaColor = {1, 1, 1, _enterMinAlpha};
    _enterTextAlphaColor = {_initialStationNameColor.r, _initialStationNameColor.g, _initialStationNameColor.b,
                            _enterMinAlpha};
    // A fade back in that is cut short must not run its OnComplete, which would show _enter and
    // hide _enterAlpha in the middle of the new fade out.
    _tweenAlpha.Kill();  // stopped where they stand, not completed
    _tweenText.Kill();

    // The tweens call these on later frames, when the material or the text may be gone, so each
    // looks its target up again and falls back to white or does nothing.
    auto getMaterial = [this] {
        Engine::Material* m = EnterAlphaMaterial();
        return m ? m->GetColor("_BaseColor") : Engine::Color::White();
    };
    auto setMaterial = [this](const Engine::Color& c) {
        if (Engine::Material* m = EnterAlphaMaterial()) m->SetColor("_BaseColor", c);
    };
    auto getText = [this] { return _stationName ? _stationName->GetColor() : Engine::Color::White(); };
    auto setText = [this](const Engine::Color& c) {
        if (_stationName) _stationName->SetColor(c);
    };
    if (activeAlpha) {
        enter->SetActive(false);
        enterAlpha->SetActive(true);
        // The fade starts from a fixed value, not from the current one: with the defaults, alpha
        // goes from 1 to 0.25 in 0.4 s even if a fade in was cut short at 0.6.
        if (material) material->SetColor("_BaseColor", Engine::Color::White());
        _tweenAlpha =
            Engine::Tween::To<Engine::Color>(this, getMaterial, setMaterial, _enterAlphaColor, _enterAlphaDuration);
        name->SetColor(_initialStationNameColor);
        _tweenText =
            Engine::Tween::To<Engine::Color>(this, getText, setText, _enterTextAlphaColor, _enterAlphaDuration);
    } else {
        // The twin stays visible for the whole fade in; the solid entrance replaces it only once
        // it is opaque again.
        enterAlpha->SetActive(true);
        if (material) material->SetColor("_BaseColor", _enterAlphaColor);
        _tweenAlpha = Engine::Tween::To<Engine::Color>(this, getMaterial, setMaterial, Engine::Color::White(),
                                                       _enterAlphaDuration)
                          .OnComplete(this, [this] {
                              if (_enter) _enter->SetActive(true);
                              if (_enterAlpha) _enterAlpha->SetActive(false);
                          });
        name->SetColor(_enterTextAlphaColor);
        _tweenText =
            Engine::Tween::To<Engine::Color>(this, getText, setText, _initialStationNameColor, _enterAlphaDuration);
    }
}

}  // namespace Garage
