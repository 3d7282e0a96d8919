#include "debug/palette_button.h"

#include "engine/reflection/type_builder.h"

namespace BriskTools::Vesper {

void PaletteButton::Describe(Engine::TypeBuilder<PaletteButton>& type) {
    type.Name("BriskTools.Vesper.PaletteButton").Base<Engine::Component>();
    type.Field("image", &PaletteButton::image)
        .Field("button", &PaletteButton::button)
        .Field("text", &PaletteButton::text);
}

}  // namespace BriskTools::Vesper
