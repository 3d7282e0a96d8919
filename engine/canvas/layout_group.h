#pragma once
// Layout groups: place (and, when asked, size) the active children of a
// rectangle in a column, a row or a grid. A row or column that controls its
// children's size asks a child with text for the size the text takes, so a
// label grows with its words. A group that fits its height makes its own
// rectangle as tall as its children take, and a parent group asks it for
// that height, so columns of columns stack. They run in the frame's layout
// phase, parents before children; RebuildImmediate runs them at once.

#include "engine/canvas/rect_transform.h"
#include "engine/reflection/type_info.h"
#include "engine/scene/component.h"

namespace Engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    static void Describe(TypeBuilder<RectOffset>& type);
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// What a child asks of a layout group.
class LayoutElement final : public Component {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);
    bool IgnoreLayout() const { return ignoreLayout_; }
    /// Below 0: unset, the child's current size is used.
    float PreferredWidth() const { return preferredWidth_; }
    float PreferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float v) { preferredHeight_ = v; }

private:
    bool ignoreLayout_ = false;
    float preferredWidth_ = -1, preferredHeight_ = -1;
};

class LayoutGroup : public Component {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    const RectOffset& Padding() const { return padding_; }
    void SetPadding(const RectOffset& p) { padding_ = p; }

    /// Whether the group's rectangle takes the height of its content.
    bool FitsHeight() const { return fitHeight_; }
    void SetFitsHeight(bool v) { fitHeight_ = v; }
    /// The height the children take, padding included, when the group is
    /// `width` wide (below 0: as wide as it is now).
    virtual float ContentHeight(float width = -1) const = 0;

    /// Places the children now.
    virtual void SetLayout() = 0;
    /// Fits the group's height when it is asked to, then places the children.
    void Layout();
    /// Runs every layout group in the subtree at once, parents first.
    static void RebuildImmediate(RectTransform& root);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    /// Active children that take part, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    /// The size a child asks for: its LayoutElement's, else on an axis the
    /// group controls its text's own size (wrapped at `width` when that is
    /// 0 or more, else at the child's width), else its current size.
    static Vector2 PreferredSize(RectTransform& child, bool controlWidth = false, bool controlHeight = false,
                                 float width = -1);
    /// Puts a child's rectangle at (x, y) from the upper-left inner corner,
    /// with that size.
    void Place(RectTransform& child, Vector2 topLeft, Vector2 size) const;
    /// Where content of that size starts inside the padding, from the upper
    /// left, by the alignment.
    Vector2 AlignedStart(Vector2 content) const;

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    bool fitHeight_ = false;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    static void Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type);
    void SetSpacing(float s) { spacing_ = s; }
    void SetChildControlWidth(bool v) { controlWidth_ = v; }
    void SetChildControlHeight(bool v) { controlHeight_ = v; }
    void SetChildForceExpandWidth(bool v) { expandWidth_ = v; }
    void SetChildForceExpandHeight(bool v) { expandHeight_ = v; }

protected:
    void Lay(int axis);
    /// Preferred sizes of the children, as Lay asks for them, the group
    /// being `width` wide (below 0: as wide as it is now).
    std::vector<Vector2> ChildSizes(const std::vector<RectTransform*>& children, int axis, float width = -1) const;

    float spacing_ = 0;
    bool controlWidth_ = false, controlHeight_ = false;
    bool expandWidth_ = true, expandHeight_ = true;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    static void Describe(TypeBuilder<HorizontalLayoutGroup>& type);
    void SetLayout() override { Lay(0); }
    float ContentHeight(float width = -1) const override;
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    static void Describe(TypeBuilder<VerticalLayoutGroup>& type);
    void SetLayout() override { Lay(1); }
    float ContentHeight(float width = -1) const override;
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup final : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayoutGroup>& type);
    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s) { cellSize_ = s; }
    void SetSpacing(Vector2 s) { spacing_ = s; }
    void SetLayout() override;
    float ContentHeight(float width = -1) const override;

private:
    /// Columns for n cells across the group's width (below 0: its width now).
    int Columns(int n, float width = -1) const;

    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0};
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace Engine
