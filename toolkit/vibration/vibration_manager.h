#pragma once
// VibrationManager: the scene's haptic feedback behind the player's one
// switch, kept in the preference store. It wakes before ordinary components
// and loads the switch when it is created.
#include "engine/input/haptics.h"
#include "engine/scene/component.h"

namespace BriskTools::VibrationManager {

class VibrationManager final : public Engine::Component {
public:
    /// 1 on, 0 off; on when absent.
    static constexpr const char* VIBRATION_PARAM = "VibrationEnabled";
    static constexpr int kPriority = -1001;

    static void Describe(Engine::TypeBuilder<VibrationManager>& type);
    /// The scene's manager; null when there is none. Creates nothing.
    static VibrationManager* Instance();

    /// Plays the pattern while the switch is on; no rate limit.
    void Vibrate(Engine::HapticPattern preset);
    /// Flips the switch and stores it.
    void SwitchVibration();
    bool IsEnableInSettings() const { return m_vibrationEnabled; }
    /// Accepted and ignored.
    void Transient(float intensity, float sharpness);

private:
    void OnCreated() override;
    void OnDestroyed() override;

    bool m_vibrationEnabled = true;
};

}  // namespace BriskTools::VibrationManager
