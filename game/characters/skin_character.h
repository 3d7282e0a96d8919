#pragma once
// SkinCharacter: one selectable look of a worker, with what the worker skin
// menu shows of it.
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Garage {

class SkinCharacter final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SkinCharacter>& type);

    int Id() const { return _id; }
    const std::string& Text() const { return _text; }
    Engine::Sprite* Overview() const { return _overview.Get(); }
    void SetActive(bool value) { GetObject().SetActive(value); }

    int _id = 0;
    std::string _text;
    Engine::Ref<Engine::Sprite> _overview;
};

}  // namespace Garage
