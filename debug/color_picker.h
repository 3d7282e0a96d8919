#pragma once
// ColorPicker: the console's shared colour chooser. A row of palette buttons
// picks a palette picture; a finger that goes down on the picture drags an
// aim over it and the colour under the aim is taken; the hexadecimal field
// shows the colour as "#RRGGBB", and validate hands it to whoever opened the
// picker.
//
// It reads the toolkit's touch poll, which the on-screen hand advances each
// frame; it does not advance it. Positions are screen pixels, so the picker
// sits on an overlay canvas.
//
// The hexadecimal field is a text input: the picker writes the colour's text
// into it without raising its edit, and colours its text to stand out; an
// edit that ends there calls TrySetColor(text).

#include <string>
#include <utility>
#include <vector>

#include "debug/palette_button.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/canvas/widgets/input_field.h"
#include "engine/maths/maths.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scheduling/callback.h"

namespace BriskTools::Vesper {

class ColorPicker final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ColorPicker>& type);

    /// Builds the palette row and selects palette 0.
    void Initialize();
    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }

    void SetColor(Engine::Color c);
    Engine::Color GetColor() const { return color; }
    /// Twice the mean channel: 1 and above reads as a light colour.
    float GetColorDarknessRatio() const;
    /// A colour typed as HTML text ("#RRGGBB", a name...); on success the aim hides.
    void TrySetColor(std::string _hexa);
    /// Takes the palette's pixel there; the aim shows.
    void TrySetColor(std::pair<int, int> coord);
    void Validate();
    void Cancel();

    void LoadPaletteButtons();
    PaletteButton* CreatePaletteButton(Engine::Sprite* sprite);
    /// An index out of range is ignored.
    void SelectPaletteButon(int _index);
    void ClearPaletteButtons();
    void SetTexture(Engine::Sprite* sprite);

    bool Inside(Engine::Vector2 pos) const;
    void Move(Engine::Vector2 movement);
    std::pair<int, int> TextureCoordinate(Engine::Vector2 pos) const;
    /// The picture's rectangle in screen pixels.
    Engine::UIRect Rect() const;
    /// Where pos falls on the picture, 0 to 1 from its lower left.
    Engine::Vector2 ImageCoordinate(Engine::Vector2 pos) const;

    const std::vector<Engine::Ref<PaletteButton>>& PaletteButtons() const { return paletteButtons; }

    // References.
    Engine::Ref<Engine::RectTransform> textureRectTransform;
    Engine::Ref<Engine::RectTransform> aimRT;
    Engine::Ref<Engine::Image> textureImage;
    Engine::Ref<Engine::InputField> inputfield;  // the hexadecimal field; its end of edit calls TrySetColor
    Engine::Ref<PaletteButton> paletteButtonTemplate;
    Engine::Ref<Engine::RectTransform> paletteHolder;
    std::vector<Engine::Ref<Engine::Image>> previews;
    // Settings.
    float sensitivity = 1;
    std::vector<Engine::Ref<Engine::Sprite>> textures;

    Engine::Callback<Engine::Color> onAccept;  // set by the colour widget, replacing any earlier one
    Engine::Callback<> onCancel;

private:
    void Update() override;
    void PlaceAim();
    void SetAimVisible(bool visible);

    Engine::Vector2 position{0};
    Engine::Ref<Engine::Texture> texture;
    Engine::Color color = Engine::Color::White();
    std::vector<Engine::Ref<PaletteButton>> paletteButtons;
    Engine::Vector2 pPosition{0};  // the finger at the previous hold frame
    Engine::Vector2 movement{0};
    bool dragging = false;  // the finger held now went down on the picture
};

}  // namespace BriskTools::Vesper
