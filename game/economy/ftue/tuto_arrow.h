#pragma once
// TutoArrow: the 3D arrow floating over the next thing to touch. It idles
// with its own tween components while it rests and glides between targets.
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "ui/animations/tweens/tween_animation.h"

class TutoArrow final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TutoArrow>& type);

    /// Without animation the arrow jumps and the callback is not called.
    void MoveTo(Engine::Transform& target, bool withAnim, Engine::TweenCallback callback = {});
    void Show(Engine::TweenCallback callback = {});
    void Hide(Engine::TweenCallback callback = {});
    void SetActive(bool value);

    float MoveSpeed() const { return _moveSpeed; }

private:
    void UpdateTweenAnimations(bool play);
    void ResetTweenAnimations();

    std::vector<Engine::Ref<TweenAnimations::TweenAnimation>> _tweenAnimations;
    float _moveSpeed = 2;
    Engine::Ease _moveEase = Engine::Ease::InOutSine;
    Engine::Tween _currentTween;
};
