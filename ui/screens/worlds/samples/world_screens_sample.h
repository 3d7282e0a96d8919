#pragma once
// A sample that no world uses: it opens the worlds screen over the in-game
// overlay, with the cards of the scene's level sequence and the worlds
// button lit as after an unlock.
#include "engine/scene/component.h"

namespace Menus {

class WorldScreensSample final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<WorldScreensSample>& type);

private:
    void Start() override;
};

}  // namespace Menus
