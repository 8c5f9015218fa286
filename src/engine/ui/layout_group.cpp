/*
 * Computes positions and sizes for the children of a layout group and writes them into the
 * children's anchors, pivot, position and size. Rows and columns share StackAlong, which takes the
 * axis as 0 for x and 1 for y; the grid has its own Arrange. Both read the group's current
 * rectangle, so it must be placed before they run, and the children must be laid out afterwards
 * for the new values to show.
 */
#include "engine/ui/layout_group.h"

#include "engine/ui/layout_hint.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"

#include <algorithm>
#include <cmath>

void LayoutGroup::Enabled() {
    if (auto* rect = GetComponent<UiBox>()) rect->MarkLayoutDirty();
}

std::vector<UiBox*> LayoutGroup::Children() const {
    std::vector<UiBox*> children;
    for (const auto& child : Owner().Children()) {
        if (!child->ActiveSelf()) continue;
        const LayoutHint* element = child->GetComponent<LayoutHint>();
        if (element && element->ignoreLayout) continue;
        if (auto* rect = child->GetComponent<UiBox>()) children.push_back(rect);
    }
    return children;
}

// The first source that answers wins: a hint of zero or more, then a text's own size, then the
// child's current rectangle, with sizeDelta standing in while that rectangle has no size.
float LayoutGroup::Preferred(UiBox& child, int axis) {
    if (const auto* element = child.GetComponent<LayoutHint>()) {
        const float wanted = axis == 0 ? element->preferredWidth : element->preferredHeight;
        if (wanted >= 0) return wanted;
    }
    if (auto* text = child.GetComponent<Text>()) return text->PreferredSize()[axis];
    return child.Rect().Size()[axis] > 0 ? child.Rect().Size()[axis] : child.sizeDelta[axis];
}

float LayoutGroup::Flexible(const UiBox& child, int axis) {
    const auto* element = child.GetComponent<LayoutHint>();
    return element ? std::max(0.0f, axis == 0 ? element->flexibleWidth : element->flexibleHeight) : 0.0f;
}

// With anchors and pivot all at the top left, anchoredPosition is the offset between the two top
// left corners, so y is negative going down. The fields are written directly, without marking the
// layout dirty.
void LayoutGroup::Place(UiBox& child, Vec2 topLeft, Vec2 size) {
    child.anchorMin = child.anchorMax = {0, 1};
    child.pivot = {0, 1};
    child.anchoredPosition = topLeft;
    child.sizeDelta = size;
}

bool LayoutGroup::StackAlong(UiBox& self, int axis) {
    const std::vector<UiBox*> children = Children();
    const Vec2 inner = self.Rect().Size() - Vec2(padding.x + padding.z, padding.y + padding.w);
    const int across = 1 - axis;
    std::vector<float> sizes;
    float total = 0, flexible = 0;
    for (UiBox* child : children) {
        sizes.push_back(Preferred(*child, axis));
        total += sizes.back();
        flexible += Flexible(*child, axis);
    }
    // There is one gap fewer than there are children; the max keeps the unsigned subtraction from
    // wrapping when there are none.
    total += spacing * float(std::max<size_t>(children.size(), 1) - 1);
    const float spare = std::max(0.0f, inner[axis] - total);
    float at = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        UiBox& child = *children[i];
        float length = sizes[i];
        // Spare room is shared by weight: with 100 units left and weights 1 and 3, the children
        // grow by 25 and 75. A group that fits its content shares out nothing.
        if (flexible > 0 && !fitContent) length += spare * Flexible(child, axis) / flexible;
        const bool controlAcross = across == 0 ? controlChildWidth : controlChildHeight;
        Vec2 size;
        size[axis] = length;
        size[across] = controlAcross ? inner[across] : Preferred(child, across);
        Vec2 topLeft{padding.x, -padding.w};
        if (axis == 0)
            topLeft.x += at;
        else
            topLeft.y -= at;
        Place(child, topLeft, size);
        at += length + spacing;
    }
    if (!fitContent) return false;
    const float wanted = total + (axis == 0 ? padding.x + padding.z : padding.y + padding.w);
    const float change = wanted - self.Rect().Size()[axis];
    // Tiny differences count as no change, so rounding does not make the caller place the group
    // again.
    if (std::fabs(change) < 0.01f) return false;
    self.sizeDelta[axis] += change;
    return true;
}

bool GridLayoutGroup::Arrange(UiBox& self) {
    const std::vector<UiBox*> children = Children();
    const float inner = self.Rect().width - padding.x - padding.z;
    // The added spacing makes up for the last column having no gap after it: a width of 320 with
    // cells of 100 and spacing 10 gives 330 / 110 = 3 columns. At least one column remains however
    // narrow the group is.
    const int perRow =
        columns > 0 ? columns : std::max(1, int((inner + spacing) / std::max(cellSize.x + spacing, 1.0f)));
    for (size_t i = 0; i < children.size(); ++i) {
        const int column = int(i) % perRow, row = int(i) / perRow;
        Place(*children[i], {padding.x + column * (cellSize.x + spacing), -padding.w - row * (cellSize.y + spacing)},
              cellSize);
    }
    if (!fitContent || children.empty()) return false;
    // Rounds up, so 7 children at 3 per row need (7 + 2) / 3 = 3 rows.
    const int rows = (int(children.size()) + perRow - 1) / perRow;
    const float wanted = rows * cellSize.y + (rows - 1) * spacing + padding.y + padding.w;
    const float change = wanted - self.Rect().height;
    if (std::fabs(change) < 0.01f) return false;
    self.sizeDelta.y += change;
    return true;
}
