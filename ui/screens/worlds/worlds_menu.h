#pragma once
// WorldsMenu: one card per world of the level sequence, locked or open,
// with the world being played marked; a card's button switches to its
// world. WorldButton is the card.
#include <string>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/canvas/text.h"
#include "engine/scheduling/event.h"
#include "engine/tween/ease.h"
#include "ui/framework/menu.h"
#include "ui/screens/utils/menu_button.h"

namespace Garage {
class LevelData;
class PlayerController;

/// A world's card on the worlds screen.
class WorldButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<WorldButton>& type);

    void SetInfos(int id, const LevelData* data);
    void SetLock(bool isLocked, bool showButton, bool withAnim);
    void PlayUnlockAnim(bool showButton);
    void PlayLockAnim(bool showButton);
    void TestUnlockButtonWithAnim() { PlayUnlockAnim(true); }
    void TestLockButton() { PlayLockAnim(false); }

    int Id = 0;
    Engine::Event<int> ButtonPressedEvent;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnClicked();
    void ShowButton(bool showButton, bool unlocked);
    void EndUnlockAnim();

    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _stationsText;
    Engine::Ref<Engine::Image> _bkg;
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<BriskTools::Menus::Utils::MenuButton> _button;
    Engine::Ref<Engine::Text> _buttonText;
    Engine::Ref<Engine::Image> _buttonLockImage;
    Engine::Ref<Engine::Image> _lockFilter;
    Engine::Color _lockColorBkg{0.5f, 0.5f, 0.5f, 1};
    Engine::Color _lockColorTitle{0.5f, 0.5f, 0.5f, 1};
    Engine::Color _lockColorStations{0.5f, 0.5f, 0.5f, 1};
    float _animDuration = 0.75f;
    float _animPunchScale = 0.16f;
    Engine::Ease _animEase = Engine::Ease::InOutSine;
    Engine::Color _initialBkgColor{1, 1, 1, 1};
    Engine::Color _initialTitleColor{1, 1, 1, 1};
    Engine::Color _initialStationsColor{1, 1, 1, 1};
    Engine::Color _initialLockFilterColor{1, 1, 1, 1};
    bool _pendingShowButton = false;
};

}  // namespace Garage

namespace Menus {

class WorldsMenu final : public BriskTools::Menus::MenuOf<WorldsMenu> {
public:
    static void Describe(Engine::TypeBuilder<WorldsMenu>& type);

    /// The level sequence's entries as world descriptions (null where one is not).
    static std::vector<Garage::LevelData*> SequenceWorlds();

    int JustUnlockIndex() const { return _justUnlockIndex; }
    void SetJustUnlockIndex(int index) { _justUnlockIndex = index; }
    void Init(const std::vector<Garage::LevelData*>& worldsData);
    bool IsLockedWorld(int index, const Garage::LevelData* levelData);
    bool IsActiveWorld(const Garage::LevelData* levelData);
    const std::vector<Engine::Ref<Garage::WorldButton>>& WorldButtons() const { return _worldButtons; }

protected:
    void Start() override;
    void OnDestroyed() override;
    void OnShowEnd() override;
    void OnHideStart() override;

private:
    void OnWorldPressed(int id);
    void OnCloseClicked() { Hide(); }

    int _justUnlockIndex = -1;
    Engine::Ref<Engine::Transform> _worldsParent;
    Engine::Ref<Garage::WorldButton> _worldButtonRef;
    Engine::Ref<BriskTools::Menus::Utils::MenuButton> _closeButton;
    std::vector<Engine::Ref<Garage::WorldButton>> _worldButtons;
    // The player this screen locked; one locked already by a camera visit or
    // a skin screen is left to what locked him.
    Engine::Ref<Garage::PlayerController> _heldPlayer;
};

}  // namespace Menus
