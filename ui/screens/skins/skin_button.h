#pragma once
// SkinButton: one card of a skin choice screen. A tap on the card announces
// that its skin is selected; the validation button, shown only while the
// card is selected, announces that it is chosen. The card knows nothing but
// its skin id: the screen and the zone decide what a choice means.
#include <string>

#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/text.h"
#include "engine/scheduling/event.h"
#include "ui/animations/tweens/tween_kinds.h"
#include "ui/screens/utils/menu_button.h"

namespace Garage {

class SkinButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SkinButton>& type);

    /// Shows the frame and the validation button when selected, the
    /// magnifier otherwise.
    void SetActiveSelection(bool value);
    void SetOverview(Engine::Sprite* overview);
    /// "+" and the value rounded to the nearest integer (halves to the even
    /// one), then the icon's rich text.
    void SetValue(float value, const std::string& icon);
    void SetValue(const std::string& value);
    int Id() const { return _id; }

    /// Both carry the card's id.
    Engine::Event<int> SelectionEvent;
    Engine::Event<int> ValidationEvent;

    int _id = 0;
    Engine::Ref<Engine::Text> _revenue;
    Engine::Ref<Engine::Image> _overview;
    Engine::Ref<Engine::Button> _selectionButton;
    Engine::Ref<BriskTools::Menus::Utils::MenuButton> _validationButton;
    Engine::Ref<Engine::Image> _selection;
    Engine::Ref<TweenAnimations::TweenFade> _loup;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnSelectionClicked();
    void OnValidated();
};

}  // namespace Garage
