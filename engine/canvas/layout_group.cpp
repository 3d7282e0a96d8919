/*
 * Measures the children of a rectangle and writes their anchors, sizes and positions as a row, a
 * column or a grid. Layout is the entry: it may first resize the group from ContentHeight, then
 * SetLayout gathers LayoutChildren, finds a start with AlignedStart and hands each child to Place.
 * Rows and columns take child sizes from PreferredSize, which calls ContentHeight on nested groups
 * that fit their height, so measuring recurses down the tree. Offsets count downwards from the
 * upper-left corner until Place turns them into anchored positions. ContentHeight and SetLayout
 * share ChildSizes or Columns, so a change to one measure must suit both.
 */
#include "engine/canvas/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

void RectOffset::Describe(TypeBuilder<RectOffset>& type) {
    type.Name("Engine.RectOffset");
    type.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    type.Name("Engine.LayoutElement").Base<Component>();
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout_)
        .Field("preferredWidth", &LayoutElement::preferredWidth_)
        .Field("preferredHeight", &LayoutElement::preferredHeight_);
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    // AlignedStart and Lay do arithmetic on these values, so the enum must stay in row order,
    // three to a row.
    DescribeEnum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                              {"UpperCenter", TextAnchor::UpperCenter},
                              {"UpperRight", TextAnchor::UpperRight},
                              {"MiddleLeft", TextAnchor::MiddleLeft},
                              {"MiddleCenter", TextAnchor::MiddleCenter},
                              {"MiddleRight", TextAnchor::MiddleRight},
                              {"LowerLeft", TextAnchor::LowerLeft},
                              {"LowerCenter", TextAnchor::LowerCenter},
                              {"LowerRight", TextAnchor::LowerRight}});
    type.Name("Engine.LayoutGroup").Base<Component>();
    type.Field("padding", &LayoutGroup::padding_)
        .Field("childAlignment", &LayoutGroup::childAlignment_)
        .Field("fitHeight", &LayoutGroup::fitHeight_);
}

// The height is fitted first because SetLayout aligns and shares out room from the rectangle's
// current size.
void LayoutGroup::Layout() {
    if (fitHeight_)
        if (RectTransform* self = GetObject().GetComponent<RectTransform>()) {
            float height = ContentHeight();
            // The tolerance keeps rounding differences from resizing the rectangle again on each
            // run.
            if (std::abs(height - self->Rect().height) > 1e-3f)
                self->SetSizeWithCurrentAnchors(RectAxis::Vertical, height);
        }
    SetLayout();
}

void LayoutGroup::OnEnabled() {
    CanvasSystem::Get().Add(*this);
}

void LayoutGroup::OnDisabled() {
    // Find can give null, and then there is no system to leave.
    if (CanvasSystem* s = CanvasSystem::Find()) s->Remove(*this);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : GetTransform().Children()) {
        SceneObject& o = t->GetObject();
        if (!o.ActiveSelf()) continue;
        RectTransform* r = o.GetComponent<RectTransform>();
        if (!r) continue;
        // A disabled LayoutElement counts as absent, so its ignore flag has no effect.
        if (LayoutElement* e = o.GetComponent<LayoutElement>(); e && e->Enabled() && e->IgnoreLayout()) continue;
        out.push_back(r);
    }
    return out;
}

// Width is settled before height, because wrapped text and nested groups need a width to know how
// tall they are. Disabled components are treated as missing.
Vector2 LayoutGroup::PreferredSize(RectTransform& child, bool controlWidth, bool controlHeight, float width) {
    Vector2 size = child.Rect().Size();
    LayoutElement* e = child.GetObject().GetComponent<LayoutElement>();
    if (e && !e->Enabled()) e = nullptr;
    Text* text = child.GetObject().GetComponent<Text>();
    if (text && !text->Enabled()) text = nullptr;
    if (e && e->PreferredWidth() >= 0)
        size.x = e->PreferredWidth();
    else if (text && controlWidth)
        size.x = text->PreferredSize().x;
    LayoutGroup* group = child.GetObject().GetComponent<LayoutGroup>();
    if (group && !group->Enabled()) group = nullptr;
    // An explicit height wins, then a nested group's content, then text. The nested group is asked
    // even when controlHeight is off, since it will take that height itself in its own Layout.
    // With no width given, both measure at the size.x just found.
    if (e && e->PreferredHeight() >= 0)
        size.y = e->PreferredHeight();
    else if (group && group->FitsHeight())
        size.y = group->ContentHeight(width >= 0 ? width : size.x);
    else if (text && controlHeight)
        size.y = text->PreferredSize(width >= 0 ? width : size.x).y;
    return size;
}

// Replaces the child's own anchors. With both anchors on one corner the size delta is the size
// itself. The position is that of the pivot, with y pointing up: a 100 by 40 child with a centred
// pivot at topLeft (10, 20) gets (60, -40).
void LayoutGroup::Place(RectTransform& child, Vector2 topLeft, Vector2 size) const {
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    Vector2 pivot = child.Pivot();
    // From the parent's upper-left corner, which is where the anchors sit.
    child.SetAnchoredPosition({topLeft.x + size.x * pivot.x, -topLeft.y - size.y * (1 - pivot.y)});
}

// Needs a RectTransform on the group; the callers return early without one. Content larger than
// the inner area gives a negative offset unless aligned to the left or top: 260 wide in 200,
// centred, starts 30 before the padding.
Vector2 LayoutGroup::AlignedStart(Vector2 content) const {
    UIRect r = GetObject().GetComponent<RectTransform>()->Rect();
    Vector2 inner(r.width - padding_.left - padding_.right, r.height - padding_.top - padding_.bottom);
    int a = static_cast<int>(childAlignment_);
    // Column and row of the anchor become 0, 0.5 or 1. MiddleRight is 5, so fx is 1 and fy is 0.5.
    float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f;
    return {padding_.left + (inner.x - content.x) * fx, padding_.top + (inner.y - content.y) * fy};
}

void LayoutGroup::RebuildImmediate(RectTransform& root) {
    std::vector<LayoutGroup*> groups;
    root.GetComponentsInChildren(groups);
    // Depth first from the root lists parents before their children.
    for (LayoutGroup* g : groups)
        if (g->IsActiveAndEnabled()) g->Layout();
}

void HorizontalOrVerticalLayoutGroup::Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type) {
    type.Name("Engine.HorizontalOrVerticalLayoutGroup").Base<LayoutGroup>();
    type.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing_)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::controlWidth_)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::controlHeight_)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::expandWidth_)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::expandHeight_);
}

// Axis 0 lays a row and 1 a column; it also indexes the vectors' x and y. Every child is measured
// before the first is placed, since Place changes the rectangles being measured.
void HorizontalOrVerticalLayoutGroup::Lay(int axis) {
    RectTransform* self = GetObject().GetComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    UIRect r = self->Rect();
    Vector2 inner(r.width - padding_.left - padding_.right, r.height - padding_.top - padding_.bottom);
    int cross = 1 - axis;
    bool control[2] = {controlWidth_, controlHeight_};
    bool expand[2] = {expandWidth_, expandHeight_};

    std::vector<Vector2> sizes = ChildSizes(children, axis);
    float total = spacing_ * static_cast<float>(children.size() - 1);
    for (const Vector2& size : sizes) total += size[axis];
    // Along the axis: spare room goes to expanding children equally, as size
    // when the group controls it and as room around the child otherwise.
    float spare = std::max(0.0f, inner[axis] - total);
    // For example, children of 60 and 100 with spacing 20 in 300 leave 120 spare, so each share is
    // 60 and the cells are 120 and 160. Controlled children grow to those sizes; others keep
    // theirs with 30 on either side.
    float share = expand[axis] ? spare / static_cast<float>(children.size()) : 0;
    // An expanding group fills the inner length, so alignment along the axis shifts nothing unless
    // the children overflow.
    float content = expand[axis] ? std::max(total, inner[axis]) : total;
    Vector2 contentSize;
    contentSize[axis] = content;
    contentSize[cross] = inner[cross];
    Vector2 start = AlignedStart(contentSize);
    float pos = start[axis];
    int a = static_cast<int>(childAlignment_);
    float crossAlign = cross == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
    for (size_t i = 0; i < children.size(); ++i) {
        Vector2 size = sizes[i];
        float cell = size[axis] + share;
        if (control[axis]) size[axis] = cell;
        // Across the axis, stretching needs both control and expand; otherwise the child keeps its
        // size and is aligned by crossAlign.
        if (control[cross] && expand[cross]) size[cross] = inner[cross];
        Vector2 topLeft;
        topLeft[axis] = pos + (cell - size[axis]) * 0.5f * (expand[axis] && !control[axis] ? 1.0f : 0.0f);
        float crossStart = cross == 0 ? padding_.left : padding_.top;
        topLeft[cross] = crossStart + (inner[cross] - size[cross]) * crossAlign;
        Place(*children[i], topLeft, size);
        pos += cell + spacing_;
    }
}

// Passing a width lets a parent learn the height this group would have before that width is
// applied.
std::vector<Vector2> HorizontalOrVerticalLayoutGroup::ChildSizes(const std::vector<RectTransform*>& children, int axis,
                                                                 float width) const {
    if (width < 0)
        if (RectTransform* self = GetObject().GetComponent<RectTransform>()) width = self->Rect().width;
    float innerWidth = std::max(0.0f, width) - padding_.left - padding_.right;
    // A column that stretches its children across wraps their text at that width.
    float across = axis == 1 && controlWidth_ && expandWidth_ ? innerWidth : -1;
    std::vector<Vector2> sizes;
    for (RectTransform* c : children) sizes.push_back(PreferredSize(*c, controlWidth_, controlHeight_, across));
    return sizes;
}

// A row is as tall as its tallest child; with no children only the padding remains.
float HorizontalLayoutGroup::ContentHeight(float width) const {
    float height = 0;
    for (const Vector2& size : ChildSizes(LayoutChildren(), 0, width)) height = std::max(height, size.y);
    return height + static_cast<float>(padding_.top + padding_.bottom);
}

float VerticalLayoutGroup::ContentHeight(float width) const {
    std::vector<RectTransform*> children = LayoutChildren();
    float height = static_cast<float>(padding_.top + padding_.bottom);
    // Returning here also keeps the unsigned size() - 1 below from wrapping round at zero.
    if (children.empty()) return height;
    height += spacing_ * static_cast<float>(children.size() - 1);
    // Children of 30, 50 and 20 with spacing 5 and padding of 8 above and below come to 126.
    for (const Vector2& size : ChildSizes(children, 1, width)) height += size.y;
    return height;
}

void HorizontalLayoutGroup::Describe(TypeBuilder<HorizontalLayoutGroup>& type) {
    type.Name("Engine.HorizontalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
}

void VerticalLayoutGroup::Describe(TypeBuilder<VerticalLayoutGroup>& type) {
    type.Name("Engine.VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
}

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type) {
    DescribeEnum<GridConstraint>({{"Flexible", GridConstraint::Flexible},
                                  {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                  {"FixedRowCount", GridConstraint::FixedRowCount}});
    type.Name("Engine.GridLayoutGroup").Base<LayoutGroup>();
    type.Field("cellSize", &GridLayoutGroup::cellSize_)
        .Field("spacing", &GridLayoutGroup::spacing_)
        .Field("constraint", &GridLayoutGroup::constraint_)
        .Field("constraintCount", &GridLayoutGroup::constraintCount_);
}

// Fills row by row, giving each child the cell size whatever it prefers. A short last row still
// starts at the left edge of the block.
void GridLayoutGroup::SetLayout() {
    RectTransform* self = GetObject().GetComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    int n = static_cast<int>(children.size());
    int columns = Columns(n);
    // Rounds up, so 7 cells in 3 columns take 3 rows.
    int rows = (n + columns - 1) / columns;
    Vector2 content(columns * cellSize_.x + (columns - 1) * spacing_.x, rows * cellSize_.y + (rows - 1) * spacing_.y);
    Vector2 start = AlignedStart(content);
    for (int i = 0; i < n; ++i) {
        int col = i % columns, row = i / columns;
        Vector2 topLeft = start + Vector2(col * (cellSize_.x + spacing_.x), row * (cellSize_.y + spacing_.y));
        Place(*children[i], topLeft, cellSize_);
    }
}

float GridLayoutGroup::ContentHeight(float width) const {
    int n = static_cast<int>(LayoutChildren().size());
    float height = static_cast<float>(padding_.top + padding_.bottom);
    // Columns needs at least one cell, because its clamp runs from 1 to n.
    if (n == 0) return height;
    int columns = Columns(n, width);
    int rows = (n + columns - 1) / columns;
    return height + rows * cellSize_.y + (rows - 1) * spacing_.y;
}

int GridLayoutGroup::Columns(int n, float width) const {
    if (width < 0)
        if (RectTransform* self = GetObject().GetComponent<RectTransform>()) width = self->Rect().width;
    float innerWidth = std::max(0.0f, width) - padding_.left - padding_.right;
    int columns = 1;
    if (constraint_ == GridConstraint::FixedColumnCount) {
        columns = std::max(1, constraintCount_);
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        int rows = std::max(1, constraintCount_);
        // Enough columns to hold the cells in that many rows, rounded up: 7 cells in 3 rows need
        // 3.
        columns = (n + rows - 1) / rows;
    } else {
        float step = cellSize_.x + spacing_.x;
        // Adding one spacing accounts for the last column having none after it: cells of 100 with
        // spacing 10 in 320 give 330 / 110, which is 3. The 0.001 stops rounding from losing a
        // column that just fits. A step of zero or less puts all cells in one row.
        columns = step > 0 ? static_cast<int>(std::floor((innerWidth + spacing_.x) / step + 0.001f)) : n;
        columns = std::clamp(columns, 1, n);
    }
    // Capped at n so that alignment measures the columns in use: 2 cells in a grid fixed at 5
    // columns are centred as 2.
    return std::max(1, std::min(columns, n));
}

}  // namespace Engine
