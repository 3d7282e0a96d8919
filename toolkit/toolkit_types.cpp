#include "toolkit/toolkit_types.h"

#include "engine/reflection/type_info.h"
#include "toolkit/audio/audio_data.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/audio/audio_object.h"
#include "toolkit/vibration/vibration_manager.h"

namespace BriskTools {

void RegisterToolkitTypes() {
    // Audio and haptics.
    Engine::TypeRegistry::Register<AudioManager::AudioData>();
    Engine::TypeRegistry::Register<AudioManager::AudioObject>();
    Engine::TypeRegistry::Register<AudioManager::AudioManager>();
    Engine::TypeRegistry::Register<VibrationManager::VibrationManager>();
}

}  // namespace BriskTools
