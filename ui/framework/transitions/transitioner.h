#pragma once
// Transitioner: the full-screen cover that hides world loads. It starts
// closed and opens by itself INIT_DELAY seconds after it is created, unless
// an Open or Close is asked for first; each Close and Open runs its one-shot
// callback once it has covered or uncovered the screen. Closing hides every
// shown screen at once. It animates either as a colour fade (UiFader) or as a
// sprite-shaped window that shrinks to nothing and grows back
// (UiSizeAnimator). The newest request wins: a cut-short animation never
// calls back.
#include <cstdint>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/scheduling/event.h"
#include "engine/scheduling/routine.h"
#include "engine/tween/animation_curve.h"
#include "ui/framework/menu.h"

namespace BriskTools::Menus::Transitions {

/// A full-screen colour whose group fades in to close and out to open.
class UiFader final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UiFader>& type);
    Engine::CanvasGroup* GetCanvasGroup();
    void Setup(const Engine::Color& color, float closeDuration, float openDuration);
    void Close(const Engine::AnimationCurve& curve, Action onEnd);
    void Open(const Engine::AnimationCurve& curve, Action onEnd);
    void CloseInstantly();

private:
    Engine::Routine Fading(Engine::AnimationCurve curve, Action onEnd, bool closing, uint32_t request);

    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    Engine::RoutineHandle _fader;
    Engine::Ref<Engine::Image> _background;
    float _closeDuration = 0.5f;
    float _openDuration = 0.5f;
    uint32_t _request = 0;  // the latest Close or Open
};

/// A window in the cover, shaped by a sprite, that shrinks from _fullSize
/// to nothing to close and grows back to open.
class UiSizeAnimator final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UiSizeAnimator>& type);
    Engine::RectTransform* GetRectTransform();
    void Setup(Engine::Sprite* sprite, const Engine::Color& color, float closeDuration, float openDuration);
    void Close(const Engine::AnimationCurve& curve, Action onEnd);
    void Open(const Engine::AnimationCurve& curve, Action onEnd);
    void CloseInstantly();

private:
    Engine::Routine Sizing(Engine::AnimationCurve curve, Action onEnd, bool closing, uint32_t request);
    void SetSize(Engine::Vector2 size);

    Engine::Ref<Engine::RectTransform> m_rectTransform;
    Engine::RoutineHandle _player;
    Engine::Ref<Engine::Image> _background;  // fills the screen around the window
    Engine::Ref<Engine::Image> _spriteImage;
    Engine::Vector2 _fullSize{0};
    float _closeDuration = 0.5f;
    float _openDuration = 0.5f;
    uint32_t _request = 0;
};

class Transitioner final : public Engine::Component {
public:
    enum class EMode : int32_t { ColorFade = 0, SpriteMask = 1 };
    /// Game-time seconds between the cover's creation and its first opening.
    static constexpr float INIT_DELAY = 0.5f;

    static void Describe(Engine::TypeBuilder<Transitioner>& type);
    static Transitioner* Instance();
    static bool Exists() { return Instance() != nullptr; }

    /// Covers the screen; onEnd runs once when it is covered.
    void Close(Action onEnd = {});
    /// Uncovers the screen; onEnd runs once when it is uncovered.
    void Open(Action onEnd = {});
    /// The forms without callbacks, for buttons bound in data.
    void CloseBound() { Close(); }
    void OpenBound() { Open(); }
    /// From the end of a close until the next Open starts.
    bool IsClosed() const { return _isClosed; }

    UiFader* Fader();
    UiSizeAnimator* SizeAnimator();
    Engine::CanvasGroup* GetCanvasGroup();

    Engine::Event<> OnClosed, OnOpened;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Engine::Routine Starting();
    void StartClose(Action onEnd);
    void StartOpen(Action onEnd);
    void ShowAnimatorOfMode();
    void Closed();
    void Opened();

    EMode _mode = EMode::ColorFade;
    Engine::Ref<UiFader> m_fader;
    Engine::Ref<UiSizeAnimator> m_sizeAnimator;
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    bool _startClosed = true;
    bool _autoOpenAtStart = true;
    bool _hideAllMenusOnClosed = true;
    Engine::Ref<Engine::Sprite> _sprite;
    Engine::Color _color{0, 0, 0, 1};
    float _closeDuration = 0.5f;
    Engine::AnimationCurve _closeCurve;
    float _openDuration = 0.5f;
    Engine::AnimationCurve _openCurve;
    Action _onClosed, _onOpened;
    bool _isClosed = false;
    Engine::RoutineHandle _starting;
};

/// Keeps its rectangle on the nearest canvas's rectangle above it.
class FullScreenUi final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FullScreenUi>& type);
    Engine::RectTransform* GetRectTransform();
    Engine::RectTransform* Copy();

protected:
    void LateUpdate() override;

private:
    Engine::Ref<Engine::RectTransform> m_rect;
    Engine::Ref<Engine::RectTransform> m_copy;
};

}  // namespace BriskTools::Menus::Transitions
