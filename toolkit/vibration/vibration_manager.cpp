#include "toolkit/vibration/vibration_manager.h"

#include "engine/reflection/type_info.h"
#include "engine/runtime.h"
#include "engine/storage/preferences.h"

namespace BriskTools::VibrationManager {

namespace {
struct Registration {
    Engine::Ref<VibrationManager> current;
};
}  // namespace

void VibrationManager::Describe(Engine::TypeBuilder<VibrationManager>& type) {
    Engine::DescribeEnum<Engine::HapticPattern>({{"Selection", Engine::HapticPattern::Selection},
                                                 {"Success", Engine::HapticPattern::Success},
                                                 {"Warning", Engine::HapticPattern::Warning},
                                                 {"Failure", Engine::HapticPattern::Failure},
                                                 {"LightImpact", Engine::HapticPattern::LightImpact},
                                                 {"MediumImpact", Engine::HapticPattern::MediumImpact},
                                                 {"HeavyImpact", Engine::HapticPattern::HeavyImpact},
                                                 {"RigidImpact", Engine::HapticPattern::RigidImpact},
                                                 {"SoftImpact", Engine::HapticPattern::SoftImpact}});
    type.Name("BriskTools.VibrationManager.VibrationManager").Base<Engine::Component>().Priority(kPriority);
    type.Method("Vibrate", &VibrationManager::Vibrate).Method("SwitchVibration", &VibrationManager::SwitchVibration);
}

VibrationManager* VibrationManager::Instance() {
    Engine::Runtime* rt = Engine::Runtime::TryCurrent();
    if (!rt) return nullptr;
    Registration* r = rt->GetStorage().Find<Registration>();
    return r ? r->current.Get() : nullptr;
}

void VibrationManager::OnCreated() {
    Registration& r = Engine::Runtime::Current().GetStorage().Get<Registration>();
    if (!r.current) r.current = this;
    m_vibrationEnabled = Engine::Preferences::Get().GetInt(VIBRATION_PARAM, 1) == 1;
}

void VibrationManager::OnDestroyed() {
    if (Registration* r = Engine::Runtime::Current().GetStorage().Find<Registration>())
        if (r->current.Get() == this) r->current = {};
}

void VibrationManager::Vibrate(Engine::HapticPattern preset) {
    if (m_vibrationEnabled) Engine::Haptics::Play(preset);
}

void VibrationManager::SwitchVibration() {
    m_vibrationEnabled = !m_vibrationEnabled;
    Engine::Preferences::Get().SetInt(VIBRATION_PARAM, m_vibrationEnabled ? 1 : 0);
}

void VibrationManager::Transient(float intensity, float sharpness) {
    (void)intensity;
    (void)sharpness;
}

}  // namespace BriskTools::VibrationManager
