/*
 * Builds a pop-up option list out of a template in the scene and takes it down again. A choice
 * goes through Set, which clamps the index and updates the caption and the open rows' marks before
 * it notifies. Show saves the template's place and geometry, moves it under the root canvas and
 * fills items_ and blocker_; Hide undoes those steps, so a change to one needs its match in the
 * other. expanded_ guards both against a second call. Code that edits the options hides the list
 * first, since open rows hold indices and labels taken from the old ones.
 */
#include "engine/canvas/widgets/dropdown.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/widgets/scroll_view.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

// DropdownItem

void DropdownItem::Describe(TypeBuilder<DropdownItem>& type) {
    type.Name("Engine.DropdownItem").Base<Component>();
    // dropdown_ and index_ are left out because Show fills them in on each copy.
    type.Field("label", &DropdownItem::label_).Field("checkmark", &DropdownItem::checkmark_);
}

// Does nothing on an item that Show has not set up, as its index_ is still -1 and its dropdown_
// unset. Choose ends by destroying the open rows, this item among them, so no member should be
// touched after the call.
void DropdownItem::OnPointerClick(const PointerEventData&) {
    if (Dropdown* d = dropdown_.Get(); d && index_ >= 0) d->Choose(index_);
}

// Dropdown

void Dropdown::Describe(TypeBuilder<Dropdown>& type) {
    type.Name("Engine.Dropdown").Base<Component>();
    type.Field("options", &Dropdown::options_)
        .Field("value", &Dropdown::value_)
        .Field("interactable", &Dropdown::interactable_)
        .Field("captionText", &Dropdown::caption_)
        .Field("template", &Dropdown::template_)
        .Field("itemTemplate", &Dropdown::itemTemplate_)
        .Field("onValueChanged", &Dropdown::onValueChanged);
    type.Method("SetValue", &Dropdown::SetValue)
        .Method("SetValueWithoutNotify", &Dropdown::SetValueWithoutNotify)
        .Method("AddOption", &Dropdown::AddOption)
        .Method("ClearOptions", &Dropdown::ClearOptions)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide);
}

// Pulls a loaded value_ into range without raising the event: with 3 options, 7 becomes 2. The
// caption is refreshed separately because Set returns early when the index was already right.
void Dropdown::OnEnabled() {
    Set(value_, false);
    RefreshCaption();
}

void Dropdown::OnDisabled() {
    Hide();  // the list goes back under the dropdown before anything is destroyed
}

// Puts the index back to 0 directly, so onValueChanged is not raised even if another option was
// chosen.
void Dropdown::ClearOptions() {
    Hide();
    options_.clear();
    value_ = 0;
    RefreshCaption();
}

void Dropdown::AddOption(std::string option) {
    Hide();
    options_.push_back(std::move(option));
    RefreshCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    Hide();
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshCaption();
}

void Dropdown::SetValue(int index) {
    Set(index, true);
}

void Dropdown::SetValueWithoutNotify(int index) {
    Set(index, false);
}

// Returns whether the index changed. With no options, last is 0, so any index becomes 0; with 4
// options, 9 becomes 3 and -2 becomes 0.
bool Dropdown::Set(int index, bool notify) {
    int last = std::max(0, static_cast<int>(options_.size()) - 1);
    index = std::clamp(index, 0, last);
    if (index == value_) return false;
    value_ = index;
    RefreshCaption();
    // items_ is empty while the list is closed, so this loop matters when the value changes under
    // an open list.
    for (const Ref<DropdownItem>& item : items_)
        if (DropdownItem* i = item.Get(); i && i->Checkmark()) i->Checkmark()->SetEnabled(i->index_ == value_);
    // Raised last, so a listener that reads Value or the caption finds them already up to date.
    if (notify) onValueChanged.Invoke(value_);
    return true;
}

void Dropdown::SetCaptionText(Text* t) {
    caption_ = Ref<Text>(t);
    RefreshCaption();
}

// Relies on value_ being a valid index whenever options_ is not empty; the empty case shows an
// empty caption and never indexes.
void Dropdown::RefreshCaption() {
    if (Text* t = caption_.Get()) t->SetText(options_.empty() ? std::string() : options_[value_]);
}

void Dropdown::SetInteractable(bool v) {
    interactable_ = v;
    if (!v) Hide();
}

// Interactability is tested here, on the way to opening, and not in Show, so a call to Show from
// code skips it. An open list can be closed whatever the flags say.
void Dropdown::OnPointerClick(const PointerEventData&) {
    if (expanded_)
        Hide();
    else if (interactable_ && CanvasGroup::InteractableAt(GetObject()))
        Show();
}

// Picking the option already chosen raises no event but still closes the list. A listener may
// close the list itself during SetValue; Hide then returns at once.
void Dropdown::Choose(int index) {
    if (!expanded_) return;
    SetValue(index);
    Hide();
}

std::vector<DropdownItem*> Dropdown::Items() const {
    std::vector<DropdownItem*> out;
    for (const Ref<DropdownItem>& item : items_)
        if (DropdownItem* i = item.Get()) out.push_back(i);
    return out;
}

void Dropdown::Show() {
    if (expanded_ || !IsActiveAndEnabled()) return;
    RectTransform* list = template_.Get();
    DropdownItem* itemTemplate = itemTemplate_.Get();
    Canvas* canvas = Canvas::RootOf(GetObject());
    RectTransform* root = canvas ? canvas->GetComponent<RectTransform>() : nullptr;
    Transform* contentTransform = itemTemplate ? itemTemplate->GetTransform().Parent() : nullptr;
    RectTransform* content = contentTransform ? contentTransform->GetObject().GetComponent<RectTransform>() : nullptr;
    RectTransform* itemRect = itemTemplate ? itemTemplate->GetComponent<RectTransform>() : nullptr;
    // Checked before anything is changed, so a failed Show leaves the scene as it was and
    // expanded_ false.
    if (!list || !root || !content || !itemRect) {
        Log::Error("{}: a dropdown needs a template, an item template inside it and a canvas", GetObject().Name());
        return;
    }
    expanded_ = true;

    // The clear blocker: over everything on the canvas but the list.
    SceneObject& blocker = SceneObject::Create("Blocker", &root->GetTransform());
    RectTransform& blockerRect = blocker.AddComponent<RectTransform>();
    blockerRect.SetAnchors({0, 0}, {1, 1});
    blockerRect.SetSizeDelta({0, 0});
    blocker.AddComponent<Image>().SetColor({0, 0, 0, 0});
    blocker.AddComponent<Button>().onClick.Add(this, &Dropdown::Hide);
    blocker_ = Ref<Entity>(&blocker);

    // The options, from the top of the content.
    float itemHeight = itemRect->Height();
    itemTemplate->GetObject().SetActive(false);
    int count = static_cast<int>(options_.size());
    for (int i = 0; i < count; ++i) {
        SceneObject& copy = Instantiate(itemTemplate->GetObject(), contentTransform);
        copy.SetName(options_[i]);
        auto* item = copy.GetComponent<DropdownItem>();
        auto* rect = copy.GetComponent<RectTransform>();
        item->dropdown_ = Ref<Dropdown>(this);
        item->index_ = i;
        if (Text* label = item->Label()) label->SetText(options_[i]);
        if (Graphic* mark = item->Checkmark()) mark->SetEnabled(i == value_);
        // Anchors and pivot go to the top edge while the horizontal settings stay as authored, so
        // y is simply minus the row's offset: at a height of 40, option 2 sits at -80.
        rect->SetAnchors({rect->AnchorMin().x, 1}, {rect->AnchorMax().x, 1});
        rect->SetPivot({rect->Pivot().x, 1});
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, -itemHeight * static_cast<float>(i)});
        copy.SetActive(true);
        items_.emplace_back(item);
    }
    // Must come before the SetScroll below, which clamps against this height.
    content->SetSizeWithCurrentAnchors(RectAxis::Vertical, itemHeight * static_cast<float>(count));

    // The list itself, lifted to the top of the canvas.
    Transform& lt = list->GetTransform();
    // Saved before SetParent and PlaceList overwrite these values; Hide puts them back, and
    // PlaceList reads listSize_ as the authored size.
    listParent_ = Ref<Entity>(lt.Parent() ? &lt.Parent()->GetObject() : nullptr);
    listSibling_ = lt.SiblingIndex();
    listAnchorMin_ = list->AnchorMin();
    listAnchorMax_ = list->AnchorMax();
    listPivot_ = list->Pivot();
    listPosition_ = list->AnchoredPosition();
    listSize_ = list->SizeDelta();
    lt.SetParent(&root->GetTransform(), true);
    // Comes after the blocker was created under the same parent, so the list is the later sibling
    // and the blocker does not cover it.
    lt.SetAsLastSibling();
    PlaceList(*list, *root, count, itemHeight);
    list->GetObject().SetActive(true);

    if (ScrollView* scroll = list->GetComponentInChildren<ScrollView>()) {
        scroll->StopMovement();
        // The chosen option in sight, as near the top as the ends allow.
        scroll->SetScroll(itemHeight * static_cast<float>(value_));
    }
}

void Dropdown::PlaceList(RectTransform& list, RectTransform& root, int count, float itemHeight) {
    // Corners of the dropdown in the root canvas's frame.
    Vector3 corners[4];
    // Corner 0 is used as the bottom left and corner 2 as the top right. Going through world space
    // lets the dropdown sit at any depth or scale under the canvas.
    GetComponent<RectTransform>()->GetWorldCorners(corners);
    Matrix4 toRoot = root.GetTransform().WorldToLocal();
    Vector2 low = Vector2(toRoot * Vector4(corners[0], 1)), high = Vector2(toRoot * Vector4(corners[2], 1));
    UIRect canvas = root.Rect();

    // As tall as the options need (with the list's own margins round its
    // viewport), never taller than authored.
    float margins = 0;
    if (ScrollView* scroll = list.GetComponentInChildren<ScrollView>(true))
        if (RectTransform* view = scroll->Viewport()) margins = listSize_.y - view->Height();
    // For example, with an authored height of 300, margins of 20 and 5 options of 40, the list
    // wants 220.
    float height = std::min(listSize_.y, itemHeight * static_cast<float>(count) + std::max(0.0f, margins));
    float below = low.y - canvas.y, overhead = canvas.y + canvas.height - high.y;
    // Opens above only if the list does not fit below and there is more room overhead. Wanting 220
    // with 150 below and 400 overhead, it opens above at 220; with 100 overhead it stays below,
    // cut to 150.
    above_ = height > below && overhead > below;
    height = std::min(height, above_ ? overhead : below);

    // With both anchors at the canvas's centre, the size delta is the size itself and the position
    // is an offset from that centre, hence the subtraction. The pivot is on the edge touching the
    // dropdown, so the height extends away from it.
    Vector2 centre = canvas.Center();
    list.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    list.SetPivot({0, above_ ? 0.0f : 1.0f});
    list.SetSizeDelta({high.x - low.x, std::max(0.0f, height)});
    list.SetAnchoredPosition(Vector2(low.x, above_ ? high.y : low.y) - centre);
}

void Dropdown::Hide() {
    if (!expanded_) return;
    // Cleared before the teardown, so a call to Hide that arrives during it returns at once.
    expanded_ = false;
    for (const Ref<DropdownItem>& item : items_)
        if (DropdownItem* i = item.Get()) {
            i->GetObject().SetActive(false);
            i->GetObject().Destroy();
        }
    items_.clear();
    // The cast down from Entity holds because blocker_ is assigned only from the SceneObject made
    // in Show; listParent_ likewise comes from GetObject.
    if (auto* blocker = static_cast<SceneObject*>(blocker_.Get())) {
        blocker->SetActive(false);
        blocker->Destroy();
    }
    blocker_ = {};
    if (RectTransform* list = template_.Get()) {
        list->GetObject().SetActive(false);
        Transform& lt = list->GetTransform();
        auto* parent = static_cast<SceneObject*>(listParent_.Get());
        // If the old parent is gone, or there was none, the list goes under the dropdown itself.
        lt.SetParent(parent ? &parent->GetTransform() : &GetTransform(), false);
        lt.SetSiblingIndex(listSibling_);
        list->SetAnchors(listAnchorMin_, listAnchorMax_);
        list->SetPivot(listPivot_);
        list->SetSizeDelta(listSize_);
        list->SetAnchoredPosition(listPosition_);
    }
    listParent_ = {};
}

}  // namespace Engine
