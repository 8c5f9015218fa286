// Places the children of its object in a row, a column or a grid, in hierarchy order; inactive
// children and those that ignore layout are left alone.
#pragma once

#include "engine/scene/component.h"

#include <vector>

class UiBox;

class LayoutGroup : public Component {
public:
    Vec4 padding{0, 0, 0, 0};  ///< Left, bottom, right, top.
    float spacing = 0;
    bool controlChildWidth = true, controlChildHeight = false;
    bool fitContent = false;  ///< The group's own size along its axis follows its children.
    AUTHORED(LayoutGroup, padding, spacing, controlChildWidth, controlChildHeight, fitContent)

    /// Sets the children's rectangles inside `self`; true when `self`'s own size changed.
    virtual bool Arrange(UiBox& self) = 0;

protected:
    std::vector<UiBox*> Children() const;
    /// A child's size along an axis: its layout hint's preference, a text's own size, or its rectangle.
    static float Preferred(UiBox& child, int axis);
    static float Flexible(const UiBox& child, int axis);
    static void Place(UiBox& child, Vec2 topLeft, Vec2 size);
    bool StackAlong(UiBox& self, int axis);

    void Enabled() override;
    void Disabled() override { Enabled(); }
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    AUTHORED_EXTENDS(VerticalLayoutGroup, LayoutGroup)
    bool Arrange(UiBox& self) override { return StackAlong(self, 1); }
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    AUTHORED_EXTENDS(HorizontalLayoutGroup, LayoutGroup)
    bool Arrange(UiBox& self) override { return StackAlong(self, 0); }
};

class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    int columns = 0;  ///< 0: as many as fit the width.
    AUTHORED_EXTENDS(GridLayoutGroup, LayoutGroup, cellSize, columns)
    bool Arrange(UiBox& self) override;
};
