#pragma once
// UAHand: an on-screen hand that follows the finger, for screen recordings
// of the game. It lives on an overlay canvas, where a rectangle's world
// position is its screen pixel. Its options are console commands.
//
// It is also the one caller that advances the toolkit's touch poll each
// frame; the console's colour picker reads the same state, so the hand runs
// before ordinary updates.

#include <vector>

#include "engine/animation/animator.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/maths/maths.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace BriskTools::Vesper {

class UAHand final : public Engine::Component {
public:
    /// Before every ordinary update, so that readers of the poll see this frame's finger.
    static constexpr int kPriority = -900;
    static constexpr const char* kDownParameter = "Down";

    /// One hand picture and where it sits under the hand's root.
    struct Asset {
        static void Describe(Engine::TypeBuilder<Asset>& type);
        Engine::Ref<Engine::Sprite> sprite;
        Engine::Vector2 offset{0};
    };

    static void Describe(Engine::TypeBuilder<UAHand>& type);

    void OnActiveChange();
    void OnCircleChange();
    /// Shows picture i; an index out of range re-applies the current one.
    void Hand(int _index);
    void Previous();
    void Next();

    int Index() const { return index; }

    // Settings, edited through the console.
    bool active = true;
    bool circle = true;
    float speed = 10;  // follow speed while a finger is held
    float size = 5;    // uniform scale while a finger is held

    // References.
    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<Engine::RectTransform> self;
    Engine::Ref<Engine::RectTransform> circleRT;
    Engine::Ref<Engine::RectTransform> handRT;
    Engine::Ref<Engine::Image> handImage;
    std::vector<Asset> assets;

private:
    void OnCreated() override;
    void Update() override;
    void SetDown(bool down);

    int index = 0;
};

}  // namespace BriskTools::Vesper
