/*
 * Shows or hides the sponge object and plays its sound while scrubbing is on.
 */
#include "game/characters/washing/sponge_tool.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Garage::Tools {

void SpongeTool::Describe(Engine::TypeBuilder<SpongeTool>& type) {
    type.Name("Garage.Tools.SpongeTool").Base<Engine::Component>();
    type.Field("_audioObject", &SpongeTool::_audioObject);
}

void SpongeTool::SetBubble(bool value) {
    auto* audio = _audioObject.Get();
    if (!audio) return;
    // SpongeState repeats the same value on every update, so Play and Stop are called only when
    // the sound's state has to change.
    if (value && !audio->IsPlaying())
        audio->Play();
    else if (!value && audio->IsPlaying())
        audio->Stop();
}

void SpongeTool::SetActive(bool value) {
    GetObject().SetActive(value);
    SetBubble(false);
}

}  // namespace Garage::Tools
