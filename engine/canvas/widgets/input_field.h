#pragma once
// InputField: a one-line text box that the keyboard types into. A tap
// selects it (it takes the keyboard through the event system) and puts the
// caret at the end; a press anywhere else deselects it. While selected it
// takes printable text, Backspace, Delete, Left, Right, Home and End; Enter
// or Escape ends the edit and lets go of the keyboard, keeping the text.
//
// Notifications: onValueChanged with the text after each change (typing, or
// SetText); onEndEdit with the text once when an edit ends (Enter, Escape,
// or losing the keyboard), which is where a caller parses what was typed;
// onSelect and onDeselect. SetTextWithoutNotify raises nothing.
//
// The caret is a thin graphic that blinks on unscaled time, so it blinks
// while the game's time stands still. The text is shown plain (no tags).

#include <string>

#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/text.h"

namespace Engine {

class InputField final : public Component,
                         public IPointerClickHandler,
                         public ISelectHandler,
                         public IDeselectHandler,
                         public IKeyInputHandler {
public:
    static void Describe(TypeBuilder<InputField>& type);

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    /// Takes the keyboard, as a tap does; Deselect lets go of it.
    void Select();
    void Deselect();
    bool IsFocused() const { return focused_; }

    /// In characters (code points) from the start.
    size_t CaretPosition() const { return caret_; }
    void SetCaretPosition(size_t characters);
    /// The caret is drawn in this frame (selected, in the lit half of a blink).
    bool CaretVisible() const;

    /// Characters at most; 0 for no limit.
    void SetCharacterLimit(int n) { characterLimit_ = n < 0 ? 0 : n; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v);

    Text* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* t) { textComponent_ = Ref<Text>(t); }
    Text* Placeholder() const { return placeholder_.Get(); }
    Graphic* Caret() const { return caretGraphic_.Get(); }
    void SetCaret(Graphic* g) { caretGraphic_ = Ref<Graphic>(g); }

    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;
    Event<> onSelect;
    Event<> onDeselect;

    void OnPointerClick(const PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnKeyInput(const KeyInput& key) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;

private:
    void Changed(std::string text, size_t caret);
    void EndEdit();
    void Refresh();
    void RestartBlink();

    std::string text_;
    Ref<Text> textComponent_;
    Ref<Text> placeholder_;
    Ref<Graphic> caretGraphic_;
    int characterLimit_ = 0;
    bool interactable_ = true;
    float caretBlinkRate_ = 1.7f;  // blinks a second
    float caretWidth_ = 4;         // canvas units

    bool focused_ = false;
    bool editing_ = false;
    size_t caret_ = 0;
    float blinkStart_ = 0;  // unscaled time
};

}  // namespace Engine
