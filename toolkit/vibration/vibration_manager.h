#pragma once
// VibrationManager: the scene's haptic feedback behind the player's one
// switch, kept in the preference store. It wakes before ordinary components
// and loads the switch when it is created. One manager per run, created when
// first asked for; it survives scene loads.
#include "engine/input/haptics.h"
#include "toolkit/core/attributes/execution_order.h"
#include "toolkit/core/patterns/singleton.h"

namespace BriskTools::VibrationManager {

class VibrationManager final : public Core::DesignPatterns::Singleton<VibrationManager> {
public:
    /// 1 on, 0 off; on when absent.
    static constexpr const char* VIBRATION_PARAM = "VibrationEnabled";
    static constexpr int kPriority = Core::Attributes::ScriptExecutionOrder::VibrationManager;

    static void Describe(Engine::TypeBuilder<VibrationManager>& type);

    /// Plays the pattern while the switch is on; no rate limit.
    void Vibrate(Engine::HapticPattern preset);
    /// Flips the switch and stores it.
    void SwitchVibration();
    bool IsEnableInSettings() const { return m_vibrationEnabled; }
    /// Accepted and ignored.
    void Transient(float intensity, float sharpness);

private:
    void OnCreated() override;

    bool m_vibrationEnabled = true;
};

}  // namespace BriskTools::VibrationManager
