#pragma once
// ButtonTintChildren: tints every graphic under a button with the button's
// normal or disabled colour, so that a composite button (an icon, a label,
// a badge) looks disabled as one. With alphaOnly the graphics keep their
// colours and take only the alpha. The children are tinted again only when
// the button's interactable state changes.
#include <optional>
#include <vector>

#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/scene/component.h"

namespace BriskTools::Tierkit {

class ButtonTintChildren final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ButtonTintChildren>& type);

    /// Tints every graphic below this object, inactive ones included, except
    /// this object's own and the ignored ones.
    void UpdateChildren();
    bool IsIgnored(const Engine::Graphic* graphic) const;

    bool alphaOnly = true;
    std::vector<Engine::Ref<Engine::Graphic>> ignored;

protected:
    void Update() override;

private:
    Engine::Button* GetButton();

    Engine::Ref<Engine::Button> _button;
    std::optional<bool> wasButtonInteractable;
};

}  // namespace BriskTools::Tierkit
