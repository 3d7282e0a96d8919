#pragma once
// AudioListener: the ears of the scene, usually on the main camera. The
// first one enabled is heard.

#include "engine/scene/component.h"

namespace Engine {

class AudioListener final : public Component {
public:
    static void Describe(TypeBuilder<AudioListener>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Engine
