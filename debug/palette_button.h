#pragma once
// PaletteButton: one button of the colour picker's palette row.

#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/text.h"
#include "engine/scene/component.h"

namespace BriskTools::Vesper {

class PaletteButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PaletteButton>& type);

    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> text;
};

}  // namespace BriskTools::Vesper
