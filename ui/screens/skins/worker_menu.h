#pragma once
// WorkerMenu: the worker skin screen. A worker describes the three cards of
// its next level with SkinInfos: the speed it would walk at, the skin's
// text and its picture.
#include <string>

#include "engine/core/ref.h"
#include "engine/render/texture.h"

namespace Menus {

class WorkerMenu {
public:
    struct SkinInfos {
        float speed = 0;
        std::string text;
        Engine::Ref<Engine::Sprite> overview;
    };
};

}  // namespace Menus
