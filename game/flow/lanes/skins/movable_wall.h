#pragma once
// MovableWall: a wall piece that sinks into the ground when a neighbouring
// lane opens. Walls only ever sink in the game; a hide request always goes
// on and calls back, even on a wall already down.
#include "engine/scene/component.h"
#include "engine/scheduling/event.h"
#include "engine/tween/ease.h"

namespace Garage {

class MovableWall : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MovableWall>& type);

    /// Moves the wall to its standing (isDefaultPos) or sunk height, animated
    /// or at once, and then calls back; a request equal to the current state
    /// does nothing and never calls back.
    void UpdateSize(bool isDefaultPos, bool withAnim, Engine::Callback<> callback);
    /// Takes the wall's current local height as its standing height.
    void Init();

    bool IsDefaultPos = true;

protected:
    void OnCreated() override { Init(); }

    float _hideLocalPosition = -2.32f;
    Engine::Ease _hideEase = Engine::Ease::OutElastic;
    float _duration = 1;
    float _defaultLocalPosition = 0;
    bool _isInitialized = false;  // never set: every move starts by re-recording the height
};

}  // namespace Garage
