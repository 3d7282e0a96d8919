#pragma once
// Dropdown: a caption showing the chosen one of a list of text options; a
// tap opens the list, a tap on an option chooses it and closes the list, and
// a tap anywhere else closes it unchanged.
//
// The list is a rectangle of the scene (`template`, kept inactive) that
// holds a ScrollView whose content parents one option template
// (`itemTemplate`, a DropdownItem, inactive too). Opening copies the option
// template once per option, stacked from the top, lifts the list to the top
// of the root canvas below the dropdown (above it when there is more room
// there than below) at most as tall as authored, and lays a clear blocker
// over the rest of the canvas that closes the list when tapped. When the
// options do not fit, the list scrolls. Nothing in it waits on game time.

#include <string>
#include <vector>

#include "engine/canvas/event_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"

namespace Engine {

class Dropdown;

/// One option of an open list: its label, an optional mark on the chosen
/// one, and the tap that chooses it.
class DropdownItem final : public Component, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<DropdownItem>& type);

    Text* Label() const { return label_.Get(); }
    void SetLabel(Text* t) { label_ = Ref<Text>(t); }
    Graphic* Checkmark() const { return checkmark_.Get(); }
    int Index() const { return index_; }

    void OnPointerClick(const PointerEventData& e) override;

private:
    friend class Dropdown;
    Ref<Text> label_;
    Ref<Graphic> checkmark_;
    Ref<Dropdown> dropdown_;
    int index_ = -1;
};

class Dropdown final : public Component, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<Dropdown>& type);

    const std::vector<std::string>& Options() const { return options_; }
    void ClearOptions();
    void AddOption(std::string option);
    void AddOptions(const std::vector<std::string>& options);

    /// The chosen option's index (0 with no options).
    int Value() const { return value_; }
    /// Raises onValueChanged when the index really changes.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v);

    void Show();
    void Hide();
    bool IsExpanded() const { return expanded_; }
    /// The open list's option rows, top first (empty while closed).
    std::vector<DropdownItem*> Items() const;
    /// The open list opened above the dropdown rather than below it.
    bool OpenedAbove() const { return above_; }

    Text* CaptionText() const { return caption_.Get(); }
    void SetCaptionText(Text* t);
    RectTransform* Template() const { return template_.Get(); }
    void SetTemplate(RectTransform* r) { template_ = Ref<RectTransform>(r); }
    void SetItemTemplate(DropdownItem* i) { itemTemplate_ = Ref<DropdownItem>(i); }

    Event<int> onValueChanged;

    void OnPointerClick(const PointerEventData& e) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class DropdownItem;
    void Choose(int index);
    bool Set(int index, bool notify);
    void RefreshCaption();
    void PlaceList(RectTransform& list, RectTransform& root, int count, float itemHeight);

    std::vector<std::string> options_;
    int value_ = 0;
    bool interactable_ = true;
    Ref<Text> caption_;
    Ref<RectTransform> template_;
    Ref<DropdownItem> itemTemplate_;

    // While open: the list's place in the scene to go back to, its copies
    // and the blocker.
    bool expanded_ = false;
    bool above_ = false;
    Ref<Entity> listParent_;
    int listSibling_ = 0;
    Vector2 listAnchorMin_{0}, listAnchorMax_{0}, listPivot_{0}, listPosition_{0}, listSize_{0};
    std::vector<Ref<DropdownItem>> items_;
    Ref<Entity> blocker_;
};

}  // namespace Engine
