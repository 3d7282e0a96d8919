/*
 * Edits one line of UTF-8 text from key events and keeps the text, placeholder and caret graphics
 * in step with it. caret_ counts characters while std::string works in bytes, so edits convert
 * through ByteOf. Typing, erasing and SetText end in Changed, which stores the text, redraws and
 * then notifies. Focus is asked for through the event system and takes effect in OnSelect and
 * OnDeselect, where focused_ and editing_ keep repeated calls from raising the events twice.
 */
#include "engine/canvas/widgets/input_field.h"

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace {
bool IsContinuation(unsigned char c) {
    // UTF-8 bytes after the first of a character have the form 10xxxxxx. An é is C3 A9: A9
    // matches, C3 does not, so the pair counts as one character.
    return (c & 0xC0) == 0x80;
}
size_t CountCharacters(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += IsContinuation(c) ? 0 : 1;
    return n;
}
/// The byte where character i starts (the size for the end).
size_t ByteOf(const std::string& s, size_t i) {
    size_t b = 0;
    // n counts the character starts passed so far. In "aéb" character 2 starts at byte 3, as é
    // takes bytes 1 and 2. An index past the end gives the size, which callers use to cut or erase
    // up to the end.
    for (size_t n = 0; b < s.size(); ++b) {
        if (IsContinuation(static_cast<unsigned char>(s[b]))) continue;
        if (n++ == i) return b;
    }
    return s.size();
}
/// Typed text less control characters (tabs, line feeds, delete).
std::string Printable(const std::string& s) {
    // The loop reads bytes as unsigned so that those of multi-byte characters, 0x80 and up, pass
    // the test; as signed values they would be negative and dropped.
    std::string out;
    for (unsigned char c : s)
        if (c >= 0x20 && c != 0x7F) out += static_cast<char>(c);
    return out;
}
}  // namespace

void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Name("Engine.InputField").Base<Component>();
    type.Field("text", &InputField::text_)
        .Field("textComponent", &InputField::textComponent_)
        .Field("placeholder", &InputField::placeholder_)
        .Field("caret", &InputField::caretGraphic_)
        .Field("characterLimit", &InputField::characterLimit_)
        .Field("interactable", &InputField::interactable_)
        .Field("caretBlinkRate", &InputField::caretBlinkRate_)
        .Field("caretWidth", &InputField::caretWidth_)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Field("onSelect", &InputField::onSelect)
        .Field("onDeselect", &InputField::onDeselect);
    type.Method("SetText", &InputField::SetText)
        .Method("SetTextWithoutNotify", &InputField::SetTextWithoutNotify)
        .Method("Select", &InputField::Select)
        .Method("Deselect", &InputField::Deselect);
}

// Moves the caret to the end of the new text. Setting the same text leaves the caret alone and
// raises nothing. characterLimit_ is not applied here, only to typed text in OnKeyInput.
void InputField::SetText(std::string text) {
    if (text == text_) return;
    size_t n = CountCharacters(text);
    Changed(std::move(text), n);
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = std::move(text);
    // A caret at 5 moves to 3 if the new text has 3 characters, since later edits rely on caret_
    // not passing the end.
    caret_ = std::min(caret_, CountCharacters(text_));
    Refresh();
}

void InputField::SetCaretPosition(size_t characters) {
    caret_ = std::min(characters, CountCharacters(text_));
    RestartBlink();
    Refresh();
}

// Switching off during an edit ends it, so onEndEdit and onDeselect are raised from here.
void InputField::SetInteractable(bool v) {
    interactable_ = v;
    if (!v) Deselect();
}

void InputField::Select() {
    if (interactable_ && IsActiveAndEnabled()) EventSystem::Get().SetSelected(&GetObject());
}

void InputField::Deselect() {
    EventSystem* events = EventSystem::Find();
    // If this call already led to OnDeselect, focused_ is false by the line below, which then does
    // nothing.
    if (events && events->Selected() == &GetObject()) events->SetSelected(nullptr);
    OnDeselect();  // also when the event system cannot reach it, as while it is being switched off
}

void InputField::OnPointerClick(const PointerEventData&) {
    if (CanvasGroup::InteractableAt(GetObject())) Select();
}

// Being selected again while focused keeps the caret where it is and raises nothing.
void InputField::OnSelect() {
    if (focused_) return;
    focused_ = editing_ = true;
    caret_ = CountCharacters(text_);
    RestartBlink();
    Refresh();
    onSelect.Invoke();
}

void InputField::OnDeselect() {
    if (!focused_) return;
    // Runs while focused_ is still true, so onEndEdit comes before onDeselect.
    EndEdit();
    focused_ = false;
    Refresh();
    onDeselect.Invoke();
}

void InputField::EndEdit() {
    if (!editing_) return;
    editing_ = false;
    onEndEdit.Invoke(text_);
}

// The caret is in characters and must lie within the new text. Listeners run last and see the
// finished state.
void InputField::Changed(std::string text, size_t caret) {
    text_ = std::move(text);
    caret_ = caret;
    RestartBlink();
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::OnKeyInput(const KeyInput& key) {
    if (!focused_ || !interactable_) return;
    size_t count = CountCharacters(text_);
    // Byte offset of the caret, where typed text goes in and where Backspace stops and Delete
    // starts.
    size_t at = ByteOf(text_, caret_);
    switch (key.key) {
        case Key::Text: {
            std::string typed = Printable(key.text);
            if (characterLimit_ > 0) {
                // With a limit of 10 and 8 characters present, room is 2 and "abc" is cut to "ab".
                // The test before the subtraction keeps the unsigned result from wrapping when the
                // text is already over the limit.
                size_t room = count >= static_cast<size_t>(characterLimit_) ? 0 : characterLimit_ - count;
                typed.resize(ByteOf(typed, room));
            }
            // Nothing printable, or no room left: no change and no event.
            if (typed.empty()) return;
            std::string next = text_;
            next.insert(at, typed);
            Changed(std::move(next), caret_ + CountCharacters(typed));
            break;
        }
        case Key::Backspace:
            if (caret_ > 0) {
                size_t from = ByteOf(text_, caret_ - 1);
                std::string next = text_;
                // Removes a whole character: in "aé" with the caret at 2, from is 1 and at is 3,
                // so both bytes of é go.
                next.erase(from, at - from);
                Changed(std::move(next), caret_ - 1);
            }
            break;
        case Key::Delete:
            if (caret_ < count) {
                std::string next = text_;
                next.erase(at, ByteOf(text_, caret_ + 1) - at);
                Changed(std::move(next), caret_);
            }
            break;
        // caret_ is unsigned, so 0 - 1 would wrap to a huge number and be clamped to the end of
        // the text. Right needs no such test, as SetCaretPosition clamps it.
        case Key::Left: SetCaretPosition(caret_ > 0 ? caret_ - 1 : 0); break;
        case Key::Right: SetCaretPosition(caret_ + 1); break;
        case Key::Home: SetCaretPosition(0); break;
        case Key::End: SetCaretPosition(count); break;
        case Key::Enter:
        case Key::Escape:
            // Clears editing_, so the EndEdit inside OnDeselect does not raise onEndEdit a second
            // time.
            EndEdit();
            Deselect();
            break;
    }
}

void InputField::OnEnabled() {
    Refresh();
}

void InputField::OnDisabled() {
    Deselect();
    // Deselect redraws only a focused field, so the caret is switched off here for the other case.
    if (Graphic* caret = caretGraphic_.Get()) caret->SetEnabled(false);
}

void InputField::RestartBlink() {
    blinkStart_ = Time::Unscaled();
}

bool InputField::CaretVisible() const {
    if (!focused_) return false;
    // A rate of 0 or less gives a steady caret and avoids the division. At 1.7 the period is about
    // 0.59 s, lit for the first half, so RestartBlink shows the caret right after a key.
    if (caretBlinkRate_ <= 0) return true;
    float period = 1 / caretBlinkRate_;
    return std::fmod(Time::Unscaled() - blinkStart_, period) < period * 0.5f;
}

void InputField::Update() {
    if (Graphic* caret = caretGraphic_.Get()) caret->SetEnabled(CaretVisible());
}

void InputField::Refresh() {
    Text* shown = textComponent_.Get();
    if (shown) {
        shown->SetRichText(false);
        shown->SetText(text_);
    }
    if (Text* p = placeholder_.Get()) p->SetEnabled(text_.empty() && !focused_);
    Graphic* caret = caretGraphic_.Get();
    if (!caret) return;
    caret->SetEnabled(CaretVisible());
    RectTransform* caretRect = caret->GetRect();
    RectTransform* textRect = shown ? shown->GetRect() : nullptr;
    if (!caretRect || !textRect) return;
    // Beside the caret's character, at the middle of the text's rectangle.
    UIRect r = textRect->Rect();
    // CaretX is asked after SetText above, so it measures the new text. The point goes through
    // world space because caret and text may have different parents; the caret keeps its own z.
    Vector3 world = Vector3(shown->GetTransform().LocalToWorld() * Vector4(shown->CaretX(caret_), r.Center().y, 0, 1));
    Vector3 p = caretRect->GetTransform().Position();
    caretRect->GetTransform().SetPosition({world.x, world.y, p.z});
    caretRect->SetSizeWithCurrentAnchors(RectAxis::Horizontal, caretWidth_);
}

}  // namespace Engine
