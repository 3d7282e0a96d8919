#include "debug/color_picker.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/maths/color_text.h"
#include "engine/reflection/type_builder.h"
#include "toolkit/input/mobile/mobile_inputs.h"

namespace BriskTools::Vesper {

using MobileInputs::MobileInputs;

namespace {
const Engine::Color kUnselected{0.5f, 0.5f, 0.5f, 1};
}

void ColorPicker::Describe(Engine::TypeBuilder<ColorPicker>& type) {
    type.Name("BriskTools.Vesper.ColorPicker").Base<Engine::Component>();
    type.Field("textureRectTransform", &ColorPicker::textureRectTransform)
        .Field("aimRT", &ColorPicker::aimRT)
        .Field("textureImage", &ColorPicker::textureImage)
        .Field("inputfield", &ColorPicker::inputfield)
        .Field("paletteButtonTemplate", &ColorPicker::paletteButtonTemplate)
        .Field("paletteHolder", &ColorPicker::paletteHolder)
        .Field("previews", &ColorPicker::previews)
        .Field("sensitivity", &ColorPicker::sensitivity)
        .Field("textures", &ColorPicker::textures);
    type.Method("Initialize", &ColorPicker::Initialize)
        .Method("Show", &ColorPicker::Show)
        .Method("Hide", &ColorPicker::Hide)
        .Method("TrySetColor", static_cast<void (ColorPicker::*)(std::string)>(&ColorPicker::TrySetColor))
        .Method("Validate", &ColorPicker::Validate)
        .Method("Cancel", &ColorPicker::Cancel)
        .Method("SelectPaletteButon", &ColorPicker::SelectPaletteButon)
        .Method("ClearPaletteButtons", &ColorPicker::ClearPaletteButtons);
}

// ---- Palette row -----------------------------------------------------------------

void ColorPicker::Initialize() {
    LoadPaletteButtons();
    SelectPaletteButon(0);
}

void ColorPicker::LoadPaletteButtons() {
    for (const auto& sprite : textures) CreatePaletteButton(sprite.Get());
}

PaletteButton* ColorPicker::CreatePaletteButton(Engine::Sprite* sprite) {
    if (!paletteButtonTemplate) return nullptr;
    int index = static_cast<int>(paletteButtons.size());
    Engine::Transform* holder = paletteHolder ? &paletteHolder->GetTransform() : &GetTransform();
    PaletteButton& button = Engine::Instantiate(*paletteButtonTemplate, holder);
    button.GetObject().SetActive(true);
    if (button.text) button.text->SetText(sprite ? sprite->Name() : std::string());
    if (button.image) button.image->SetSprite(sprite);
    if (button.button) {
        button.button->onClick.Clear();
        button.button->onClick.persistent.clear();
        button.button->onClick.Add(this, [this, index] { SelectPaletteButon(index); });
    }
    paletteButtons.emplace_back(&button);
    return &button;
}

void ColorPicker::SelectPaletteButon(int _index) {
    if (_index < 0 || _index >= static_cast<int>(paletteButtons.size())) return;
    for (size_t i = 0; i < paletteButtons.size(); ++i)
        if (PaletteButton* b = paletteButtons[i].Get(); b && b->image)
            b->image->SetColor(static_cast<int>(i) == _index ? Engine::Color::White() : kUnselected);
    PaletteButton* chosen = paletteButtons[static_cast<size_t>(_index)].Get();
    SetTexture(chosen && chosen->image ? chosen->image->GetSprite() : nullptr);
}

void ColorPicker::ClearPaletteButtons() {
    for (auto& b : paletteButtons)
        if (b) b->GetObject().Destroy();
    paletteButtons.clear();
}

void ColorPicker::SetTexture(Engine::Sprite* sprite) {
    if (textureImage) textureImage->SetSprite(sprite);
    texture = Engine::Ref<Engine::Texture>(sprite ? sprite->GetTexture() : nullptr);
}

// ---- Picture geometry ------------------------------------------------------------

Engine::UIRect ColorPicker::Rect() const {
    if (!textureRectTransform) return {};
    Engine::Vector2 size = textureRectTransform->Rect().Size();
    Engine::Vector3 centre = textureRectTransform->GetTransform().Position();
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

bool ColorPicker::Inside(Engine::Vector2 pos) const {
    return textureRectTransform && Rect().Contains(pos);
}

Engine::Vector2 ColorPicker::ImageCoordinate(Engine::Vector2 pos) const {
    Engine::UIRect r = Rect();
    if (r.width <= 0 || r.height <= 0) return Engine::Vector2(0);  // no picture: its lower left
    return {(pos.x - r.x) / r.width, (pos.y - r.y) / r.height};
}

std::pair<int, int> ColorPicker::TextureCoordinate(Engine::Vector2 pos) const {
    Engine::Vector2 uv = ImageCoordinate(pos);
    int w = texture ? texture->Width() : 0, h = texture ? texture->Height() : 0;
    return {Engine::Maths::RoundToInt(uv.x * static_cast<float>(w)),
            Engine::Maths::RoundToInt(uv.y * static_cast<float>(h))};
}

void ColorPicker::Move(Engine::Vector2 by) {
    position += by * sensitivity;
    Engine::UIRect r = Rect();
    position.x = std::clamp(position.x, r.x, std::max(r.x, r.x + r.width));
    position.y = std::clamp(position.y, r.y, std::max(r.y, r.y + r.height));
    PlaceAim();
}

void ColorPicker::PlaceAim() {
    if (aimRT) aimRT->GetTransform().SetPosition(Engine::Vector3(position.x, position.y, 0));
}

void ColorPicker::SetAimVisible(bool visible) {
    if (aimRT) aimRT->GetObject().SetActive(visible);
}

// A drag moves the aim by the finger's own movement, so it follows the
// finger from wherever it is. Only a finger that went down on the picture
// drags: one held on the validate or cancel button must not re-sample and
// replace a colour typed in the field.
void ColorPicker::Update() {
    MobileInputs::Tick();
    const MobileInputs::State& input = MobileInputs::Get();
    if (input.down) {
        dragging = Inside(input.position);
        pPosition = input.position;
        if (dragging) {
            position = input.position;
            PlaceAim();
            movement = Engine::Vector2(0);
        }
        return;  // nothing is sampled on the frame a finger lands
    }
    if (!input.hold) {
        dragging = false;
        return;
    }
    if (!dragging) return;
    movement = input.position - pPosition;
    pPosition = input.position;
    Move(movement);
    TrySetColor(TextureCoordinate(position));
}

// ---- Colour ----------------------------------------------------------------------

void ColorPicker::TrySetColor(std::pair<int, int> coord) {
    if (texture) SetColor(texture->GetPixel(coord.first, coord.second));
    SetAimVisible(true);
}

void ColorPicker::TrySetColor(std::string _hexa) {
    Engine::Color parsed = color;  // a text that does not parse keeps the colour
    bool ok = Engine::Colors::TryParseHtml(_hexa, parsed);
    SetColor(parsed);
    if (ok) SetAimVisible(false);
}

float ColorPicker::GetColorDarknessRatio() const {
    return (color.r + color.g + color.b) / 3 * 2;
}

void ColorPicker::SetColor(Engine::Color c) {
    color = c;
    if (Engine::InputField* field = inputfield.Get()) {
        field->SetTextWithoutNotify("#" + Engine::Colors::ToHexRGB(c));
        // Dark colours get white text and light ones black.
        if (Engine::Text* text = field->TextComponent())
            text->SetColor(
                Engine::Maths::Lerp(Engine::Color::White(), Engine::Color::Black(), GetColorDarknessRatio()));
    }
    for (auto& preview : previews)
        if (preview) preview->SetColor(c);
}

void ColorPicker::Validate() {
    onAccept(color);
    Hide();
}

void ColorPicker::Cancel() {
    onCancel();
    Hide();
}

}  // namespace BriskTools::Vesper
