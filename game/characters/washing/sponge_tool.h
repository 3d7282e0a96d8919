#pragma once
// SpongeTool: the sponge in a character's hand and its scrubbing sound.
#include "engine/scene/component.h"
#include "toolkit/audio/audio_object.h"

namespace Garage::Tools {

class SpongeTool final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SpongeTool>& type);

    /// Scrubbing: the sound runs while on.
    void SetBubble(bool value);
    /// Shows or hides the sponge; either way the scrubbing stops.
    void SetActive(bool value);

    Engine::Ref<BriskTools::AudioManager::AudioObject> _audioObject;
};

}  // namespace Garage::Tools
