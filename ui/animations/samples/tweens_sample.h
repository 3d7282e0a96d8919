#pragma once
// TweensSample: a page of the UI tweens at work. Each tile plays a preset
// (once, looping or back and forth) and counts its end callbacks; coins fly
// from a chest to the counter every few seconds and on COLLECT, and the
// counter bounces when the last one lands. A row of tiles below plays
// presets from data alone, through the animation players, the dispatcher
// and the auto-rotator; this component only counts the player's ends.

#include <vector>

#include "engine/canvas/text.h"
#include "ui/animations/animation_service.h"
#include "ui/animations/ui_collect.h"

namespace BriskTools::Menus::Animations {

class TweensSample final : public Engine::Component {
public:
    /// A tile: the rect a preset plays on and the label of its end count.
    struct Stage {
        static void Describe(Engine::TypeBuilder<Stage>& type);
        Engine::Ref<Engine::RectTransform> target;
        Engine::Ref<AnimationSettings> preset;
        Engine::Ref<Engine::Text> ends;
    };

    static void Describe(Engine::TypeBuilder<TweensSample>& type);

    /// Flies the amount's coins from the chest to the counter.
    void Collect();
    /// Plays every tile's preset again.
    void Replay();
    /// Bound in data to an animation player's end event.
    void CountPlayerEnd();

    int Total() const { return _total; }
    int Shown() const { return _shown; }
    const std::vector<int>& EndCounts() const { return _endCounts; }
    int PlayerEndCount() const { return _playerEndCount; }

private:
    void Start() override;
    void PlayStage(size_t i);
    void OnStageEnded(size_t i);
    void OnCoinLanded();
    void OnCollectEnded();
    void ShowCounter();

    std::vector<Stage> _stages;
    Engine::Ref<UiCollectData> _collect;
    Engine::Ref<Engine::RectTransform> _from;
    Engine::Ref<Engine::RectTransform> _counter;
    Engine::Ref<Engine::Text> _counterText;
    Engine::Ref<AnimationSettings> _counterBounce;
    int _amount = 250;
    float _firstCollectAt = 0.4f;  // seconds of game time
    float _collectEvery = 3;

    int _total = 0, _shown = 0;
    int _step = 1;  // what one landing coin adds to the counter
    std::vector<int> _endCounts;
    Engine::Ref<Engine::Text> _playerEnds;
    int _playerEndCount = 0;
};

}  // namespace BriskTools::Menus::Animations
