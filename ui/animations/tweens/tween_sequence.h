#pragma once
// TweenSequence: tween components laid out on one timeline, set up in data.
// Each part appends or inserts a component's tween (played forward, so it
// also jumps to its start value), an interval or a bound callback.

#include <vector>

#include "engine/scheduling/event.h"
#include "ui/animations/tweens/tween_animation.h"

namespace TweenAnimations {

enum class AddMethod { Append = 0, Insert = 1, AppendInterval = 2, AppendCallback = 3 };

struct SequencePart {
    static void Describe(Engine::TypeBuilder<SequencePart>& type);

    /// Plays the animation forward and hands back its tween.
    Engine::Tween Tweener() const;
    /// Append and Insert need an animation.
    bool MustHaveAnimation() const { return addMethod == AddMethod::Append || addMethod == AddMethod::Insert; }

    AddMethod addMethod = AddMethod::Append;
    float insertAtPosition = 0;  // seconds, for Insert
    Engine::Ref<TweenAnimation> animation;
    float intervalDuration = 0;  // seconds, for AppendInterval
    Engine::Event<> callback;    // for AppendCallback
};

class TweenSequence final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TweenSequence>& type);

    /// Kills the sequence built before, then builds and starts a new one.
    Engine::Sequence Play();
    /// Every part's animation at its start value; where parts share a
    /// property, the first part's start wins.
    void SetToStartValue();
    /// Every part's animation at its end value; the last part's end wins.
    void SetToEndValue();

    std::vector<SequencePart> sequenceParts;
    Engine::Sequence sequence;

private:
    void PlayFromData() { Play(); }
};

}  // namespace TweenAnimations
