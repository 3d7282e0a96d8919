/*
 * Passes haptic patterns to the platform while a single flag is on. The flag is read from the
 * preferences once, in OnCreated, and Vibrate then looks only at the member. SwitchVibration is
 * the one place here that changes both, so a value written to the preferences elsewhere goes
 * unnoticed until a manager is created again.
 */
#include "toolkit/vibration/vibration_manager.h"

#include "engine/reflection/type_info.h"
#include "engine/runtime.h"
#include "engine/storage/preferences.h"

namespace BriskTools::VibrationManager {

void VibrationManager::Describe(Engine::TypeBuilder<VibrationManager>& type) {
    // The pattern enum gets its names here because Vibrate, described below, takes one as its
    // parameter.
    Engine::DescribeEnum<Engine::HapticPattern>({{"Selection", Engine::HapticPattern::Selection},
                                                 {"Success", Engine::HapticPattern::Success},
                                                 {"Warning", Engine::HapticPattern::Warning},
                                                 {"Failure", Engine::HapticPattern::Failure},
                                                 {"LightImpact", Engine::HapticPattern::LightImpact},
                                                 {"MediumImpact", Engine::HapticPattern::MediumImpact},
                                                 {"HeavyImpact", Engine::HapticPattern::HeavyImpact},
                                                 {"RigidImpact", Engine::HapticPattern::RigidImpact},
                                                 {"SoftImpact", Engine::HapticPattern::SoftImpact}});
    type.Name("BriskTools.VibrationManager.VibrationManager").Base<Singleton<VibrationManager>>().Priority(kPriority);
    type.Method("Vibrate", &VibrationManager::Vibrate).Method("SwitchVibration", &VibrationManager::SwitchVibration);
}

void VibrationManager::OnCreated() {
    Singleton::OnCreated();
    // Only a stored 1 means on. An absent key falls back to 1, while 0 or a number such as 2 reads
    // as off.
    m_vibrationEnabled = Engine::Preferences::Get().GetInt(VIBRATION_PARAM, 1) == 1;
}

// A call made while the flag is off is dropped, not kept for later.
void VibrationManager::Vibrate(Engine::HapticPattern preset) {
    if (m_vibrationEnabled) Engine::Haptics::Play(preset);
}

void VibrationManager::SwitchVibration() {
    m_vibrationEnabled = !m_vibrationEnabled;
    // The flip comes first, so the new state is what gets stored: on becomes false and is written
    // as 0.
    Engine::Preferences::Get().SetInt(VIBRATION_PARAM, m_vibrationEnabled ? 1 : 0);
}

void VibrationManager::Transient(float intensity, float sharpness) {
    (void)intensity;
    (void)sharpness;
}

}  // namespace BriskTools::VibrationManager
