/*
 * Keeps the live handler, the run's one TouchManager and the cursor flags in the runtime's
 * storage, where all handlers share them. OnCreated makes the newest handler the live one,
 * TOUCH_MANAGER builds the manager at the first request, and Update steps it while input is
 * active. Activation ends in SetActive, called directly or by the routine that SetActiveWithDelay
 * starts.
 */
#include "toolkit/input/touch/touch_input_handler.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scheduling/routine.h"

namespace BriskTools::TouchInput {

namespace {
struct State {
    Engine::Ref<TouchInputHandler> instance;
    std::unique_ptr<TouchManager> touchManager;
    bool useCursorMode = false;
    bool cursorLocked = false;
};
State& GetState() {
    return Engine::Runtime::Current().GetStorage().Get<State>();
}
}  // namespace

void TouchInputHandler::Describe(Engine::TypeBuilder<TouchInputHandler>& type) {
    type.Name("BriskTools.TouchInput.TouchInputHandler").Base<Engine::Component>().Priority(kScriptOrder.order);
    type.Field("Settings", &TouchInputHandler::_settings)
        .Field("autoEnabledOnStart", &TouchInputHandler::autoEnabledOnStart);
    type.Method("SetActive", &TouchInputHandler::SetActive)
        .Method("Initialise", &TouchInputHandler::Initialise)
        .Method("ResetControls", &TouchInputHandler::ResetControls);
}

TouchManager& TouchInputHandler::TOUCH_MANAGER() {
    State& s = GetState();
    // Settings are handed over only here, so the asset of a handler created later does not reach a
    // manager that already exists.
    if (!s.touchManager) {
        TouchInputHandler* handler = s.instance.Get();
        if (!handler) Engine::Log::Error("[TouchInputHandler] The touch manager was asked for before any handler.");
        s.touchManager = std::make_unique<TouchManager>(handler ? handler->Settings() : nullptr);
    }
    return *s.touchManager;
}

TouchInputHandler* TouchInputHandler::INSTANCE() {
    return GetState().instance.Get();
}

bool TouchInputHandler::USE_CURSOR_MODE() {
    return GetState().useCursorMode;
}

void TouchInputHandler::SetUseCursorMode(bool use) {
    GetState().useCursorMode = use;
}

void TouchInputHandler::SetCursorMode(CursorMode mode) {
    State& s = GetState();
    // Outside cursor mode the request is ignored, and switching cursor mode off leaves the last
    // lock value in place.
    if (s.useCursorMode) s.cursorLocked = mode == CursorMode::NAV3D;
}

bool TouchInputHandler::CursorLocked() {
    return GetState().cursorLocked;
}

void TouchInputHandler::OnCreated() {
    State& s = GetState();
    // The comparison with this keeps a handler that is already the live one from destroying its
    // own object.
    if (TouchInputHandler* previous = s.instance.Get(); previous && previous != this) previous->GetObject().Destroy();
    s.instance = this;
    if (autoEnabledOnStart) Initialise();
}

void TouchInputHandler::Update() {
    // A replaced handler lives on until the end of the frame; only the live
    // one steps the manager.
    if (_isInputActive && GetState().instance.Get() == this) TOUCH_MANAGER().UpdateTouch();
}

void TouchInputHandler::SetActive(bool value) {
    // A pending delayed change would otherwise fire later and overrule this newer one.
    StopRoutine(_delayedActivation);
    _isInputActive = value;
}

void TouchInputHandler::Initialise() {
    SetActive(true);
}

void TouchInputHandler::SetActiveWithDelay(bool value, float delay) {
    // Delayed changes do not queue, the latest call wins: (true, 2) followed at once by (false, 1)
    // turns input off after one second, and the first request never takes effect.
    StopRoutine(_delayedActivation);
    _delayedActivation = StartRoutine(ActivateAfter(value, delay));
}

Engine::Routine TouchInputHandler::ActivateAfter(bool value, float delay) {
    co_await Engine::Seconds(delay);
    SetActive(value);
}

}  // namespace BriskTools::TouchInput
