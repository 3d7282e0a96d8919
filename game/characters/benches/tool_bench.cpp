/*
 * Carries a claim on the bench from first contact to release. A contact claims a free bench or
 * joins the queue; the claim starts an auto interaction, whose completion comes back to
 * OnCharacterTriggerEnter and starts or stops the tool depending on which bench the character
 * holds. Stopping the tool leaves the claim standing: it is cleared by a trigger exit without the
 * tool or by RemoveCharacter, and AnswerWaiting then serves the queue a moment later.
 */
#include "game/characters/benches/tool_bench.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/characters/player/player_controller.h"
#include "game/flow/cars/car.h"
#include "game/flow/lanes/base_lane.h"
#include "services/ads/advertisement.h"
#include "services/analytics/analytics.h"
#include "toolkit/vibration/vibration_manager.h"

namespace Garage::Tools {

namespace {
bool IsPlayer(const CharacterController* c) {
    return dynamic_cast<const PlayerController*>(c) != nullptr;
}
CharacterController* CharacterOf(Engine::Collider& other) {
    return other.GetObject().GetComponent<CharacterController>();
}
}  // namespace

void ToolBench::Describe(Engine::TypeBuilder<ToolBench>& type) {
    type.Name("Garage.Tools.ToolBench").Base<Engine::Component>();
    type.Field("_trigger", &ToolBench::_trigger)
        .Field("_audioObject", &ToolBench::_audioObject)
        .Field("_vibrationType", &ToolBench::_vibrationType)
        .Field("_interactionTarget", &ToolBench::_interactionTarget)
        .Field("InteractionShape", &ToolBench::_interactionShape)
        .Field("_timeToInteract", &ToolBench::_timeToInteract)
        .Field("ToolType", &ToolBench::ToolType);
}

std::string ToolBench::ToolName() const {
    static constexpr std::string_view kBench = "ToolBench";
    std::string name = GetObject().Name();
    // The search resumes at the cut, so text joined by an erase is not matched across it:
    // "ToolToolBenchBench" loses its middle and stays "ToolBench".
    for (size_t at = name.find(kBench); at != std::string::npos; at = name.find(kBench, at))
        name.erase(at, kBench.size());
    return name;
}

void ToolBench::OnCreated() {
    IsInteractible = true;
}

Engine::Transform* ToolBench::CarTarget() {
    BaseLane* lane = _lane.Get();
    return lane ? &lane->GetTransform() : nullptr;
}

bool ToolBench::CheckIfIsInteractible(CharacterController&) {
    return IsInteractible;
}

bool ToolBench::IsUsable(CharacterController& character) {
    return _car && (!_character || _character.Get() == &character);
}

void ToolBench::OnCarAssigned(Garage::Car& car) {
    _car = &car;
    IsInteractible = true;
}

Engine::Vector3 ToolBench::GetCarPosition() {
    Garage::Car* car = _car.Get();
    // Without a car the bench's own position is the answer, so there is a point to walk to even at
    // an empty lane.
    return car ? car->GetTransform().Position() : GetTransform().Position();
}

void ToolBench::OnTriggerEnter(Engine::Collider& other) {
    CharacterController* c = CharacterOf(other);
    if (!c) return;
    if (c == _character.Get() && IsPlayer(c)) {
        // Back at the bench: the gauge again, to give the tool back or take it.
        c->StartAutoInteraction(true, Engine::Callback<>::Bind(this, &ToolBench::OnCharacterTriggerEnter), -1);
        return;
    }
    // A claimant who is not the player also ends here when he re-enters: no new interaction, and
    // no place in the queue.
    if (_character) {
        if (c != _character.Get() && std::ranges::find(_waiting, Engine::Ref<CharacterController>(c)) == _waiting.end())
            _waiting.emplace_back(c);
        return;
    }
    Claim(*c);
}

void ToolBench::Claim(CharacterController& c) {
    // A refusal sets no claim, so the bench stays open to the next character.
    if (!CheckIfIsInteractible(c)) {
        c.StartAutoInteraction(false, {}, -1);
        return;
    }
    // The claim must stand before the interaction starts: with a delay of -1 the base
    // StartAutoInteraction completes inside the call, and OnCharacterTriggerEnter would find no
    // claimant and do nothing.
    _character = &c;
    EnterTriggerEvent.Invoke(c, *this);
    c.StartAutoInteraction(true, Engine::Callback<>::Bind(this, &ToolBench::OnCharacterTriggerEnter), -1);
}

void ToolBench::OnTriggerExit(Engine::Collider& other) {
    CharacterController* c = CharacterOf(other);
    if (!c) return;
    std::erase_if(_waiting, [c](const Engine::Ref<CharacterController>& w) { return !w || w.Get() == c; });
    c->StopAutoInteractionBench();
    if (c == _character.Get()) {
        // A completed interaction sets _isTriggering, so the first exit after it keeps the claim
        // even when the character no longer holds this bench, as while the tool is on its way
        // back. That exit uses the flag up; a later one keeps the claim only while the tool is
        // held.
        if (!_isTriggering && c->CurrentToolBench() != this) _character = nullptr;
        _isTriggering = false;
    }
    ExitTriggerEvent.Invoke(*c, *this);
    if (!_character && !_waiting.empty()) Engine::Tween::DelayedCall(this, 0, &ToolBench::AnswerWaiting);
}

void ToolBench::RemoveCharacter() {
    _character = nullptr;
    // Not from here: the end of a return may be running inside the tool's own move.
    if (!_waiting.empty()) Engine::Tween::DelayedCall(this, 0, &ToolBench::AnswerWaiting);
}

void ToolBench::AnswerWaiting() {
    // Each candidate leaves the queue before he is tried. With A and B waiting, a refusal of A
    // leaves _character null and B is tried next, while A has to walk in again. The condition also
    // covers a newcomer who claimed the bench before this delayed call ran.
    while (!_character && !_waiting.empty()) {
        Engine::Ref<CharacterController> next = _waiting.front();
        _waiting.erase(_waiting.begin());
        if (next && next->GetObject().ActiveInHierarchy()) Claim(*next);
    }
}

void ToolBench::OnCharacterTriggerEnter() {
    // A completion that outlived its claim (the character left, the bench
    // was given back) belongs to no one.
    CharacterController* c = _character.Get();
    if (!c) return;
    if (IsPlayer(c))
        if (auto* vibration = BriskTools::VibrationManager::VibrationManager::Existing())
            vibration->Vibrate(_vibrationType);
    InteractEvent.Invoke(*c);
    _isTriggering = true;
    if (IsCharacterToolStateDifferent(*c))
        OnCharacterStartTool();
    else
        OnCharacterStopTool(c->CurrentToolBench());
}

bool ToolBench::IsCharacterToolStateDifferent(CharacterController& character) {
    return character.CurrentToolBench() != this;
}

void ToolBench::SendToolEvent(const char* suffix) const {
    const BaseLane* lane = _lane.Get();
    // "SpongeToolBench" on a lane named "Lane1" sends "Lane1_SpongeStart"; with no lane the name
    // begins with the underscore.
    const std::string laneName = lane ? lane->GetObject().Name() : std::string();
    BriskTools::PylonManager::Analytics::CustomEvent(laneName + "_" + ToolName() + suffix, Engine::Time::Now());
}

void ToolBench::OnCharacterStartTool() {
    CharacterController* c = _character.Get();
    if (!c) return;
    c->OnStopTool.Add(this, &ToolBench::OnCharacterStopTool);
    if (auto* audio = _audioObject.Get(); audio && !audio->IsPlaying()) audio->Play();
    if (IsPlayer(c)) SendToolEvent("Start");
}

void ToolBench::OnCharacterStopTool(ToolBench* lastToolBench) {
    CharacterController* c = _character.Get();
    // OnStopTool passes the bench held before the switch, which is another one or null when this
    // tool is being taken; such calls are ignored. Unsubscribing below keeps a later SwitchTool
    // from ending the same use twice.
    if (lastToolBench != this || !c) return;
    c->OnStopTool.Remove(this, &ToolBench::OnCharacterStopTool);
    if (IsPlayer(c)) SendToolEvent("End");
}

void ToolBench::OnCarUpdated(bool) {
    // The flag falls only when the claimant holds this tool and the car no longer needs it; the
    // next update or a new car raises it again.
    IsInteractible = true;
    CharacterController* c = _character.Get();
    if (!c || c->CurrentToolBench() != this || IsUsable()) return;
    IsInteractible = false;
    OnCharacterStopTool(c->CurrentToolBench());
    if (IsPlayer(c))
        if (auto* ads = BriskTools::PylonManager::Advertisement::Existing()) ads->ShowInterstitial(ToolName(), {});
}

}  // namespace Garage::Tools
