#pragma once
// TouchInputHandler: the scene component that owns the run's one touch
// manager, switches touch input on and off (also after a delay) and steps
// the manager once a frame while input is on. A newer handler replaces the
// older one, whose whole object goes; the manager and its listeners stay.
//
// It runs before ordinary components, so that it exists before they
// subscribe and their updates see this frame's touches.

#include "engine/scene/component.h"
#include "toolkit/input/touch/script_order.h"
#include "toolkit/input/touch/touch_manager.h"

namespace BriskTools::TouchInput {

class TouchInputHandler final : public Engine::Component {
public:
    enum class CursorMode { NAV3D = 0, MENU = 1 };
    static constexpr ScriptOrder kScriptOrder{-100};

    static void Describe(Engine::TypeBuilder<TouchInputHandler>& type);

    /// The run's manager, made on first use from the live handler's settings
    /// and kept for the rest of the run. A handler must exist by then; without
    /// one the error is logged and the defaults are used.
    static TouchManager& TOUCH_MANAGER();
    /// The live handler, or null.
    static TouchInputHandler* INSTANCE();
    static bool USE_CURSOR_MODE();
    static void SetUseCursorMode(bool use);
    /// With cursor mode in use, NAV3D locks the mouse cursor and MENU frees it.
    static void SetCursorMode(CursorMode mode);
    static bool CursorLocked();

    bool IsInputActive() const { return _isInputActive; }
    TouchManagerSettings* Settings() const { return _settings.Get(); }

    /// Each cancels a pending delayed change first.
    void SetActive(bool value);
    void Initialise();
    void SetActiveWithDelay(bool value, float delay);
    void ResetControls() {}
    bool PlayerControllerReady() const { return true; }

private:
    void OnCreated() override;
    void Update() override;
    Engine::Routine ActivateAfter(bool value, float delay);

    Engine::Ref<TouchManagerSettings> _settings;
    bool autoEnabledOnStart = false;
    bool _isInputActive = false;
    Engine::RoutineHandle _delayedActivation;
};

}  // namespace BriskTools::TouchInput
