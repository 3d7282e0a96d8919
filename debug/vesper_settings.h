#pragma once
// Settings: the console's look and behaviour, one asset shared by the panel
// and its widgets.

#include <string>

#include "engine/canvas/font.h"
#include "engine/maths/maths.h"
#include "engine/scene/asset.h"

namespace BriskTools::Vesper {

class Settings final : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<Settings>& type);

    // Options.
    /// The report's recipient; left empty, the mail settings' receiver gets it. Nothing is built in.
    std::string logReceiver;
    /// While the panel is hidden its show button has no text and no colour.
    bool hideButton = false;
    /// Game time stops while the panel is shown.
    bool freezeTime = true;
    // Colours.
    Engine::Color front{1, 0.55f, 0.1f, 1};
    Engine::Color back{0.22f, 0.24f, 0.3f, 1};
    Engine::Color dark{0.12f, 0.13f, 0.17f, 1};
    // Texts.
    Engine::Ref<Engine::Font> basic;
    float size = 0.75f;  // 0.25 to 1.25
    float headerFontSize = 21;
    float parapgraphFontSize = 12;
};

}  // namespace BriskTools::Vesper
