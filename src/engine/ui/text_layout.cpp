/*
 * Breaks shaped text into lines, chooses a size, cuts what overflows and gives each item a pen
 * position. Advances are in ems until multiplied by a size, so one shaping serves all the sizes
 * tried. Arrange calls Break for each trial of auto size and again at the chosen size, then cuts,
 * then places; cutting comes first because vertical alignment uses the height that remains.
 * Measure uses Break alone.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <limits>

namespace {
struct Line {
    size_t begin = 0, end = 0;  ///< Item range.
    // `width` leaves out trailing spaces; `scale` is the largest style scale on the line, but at
    // least 1, so small print does not shrink the line height.
    float width = 0, scale = 1;
    bool ellipsis = false;
};

struct Lines {
    std::vector<Line> lines;
    float height = 0, width = 0;
};

float StyleScale(const ShapedText& shaped, const TextItem& item) { return shaped.rich.styles[item.style].sizeScale; }

float Advance(const ShapedText& shaped, const TextItem& item, float size, float spacing) {
    if (item.kind == TextItem::Kind::LineBreak) return 0;
    // Spacing is in hundredths of an em: advance 0.5 with spacing 10 at size 20 gives 12.
    return (item.advance + spacing * 0.01f) * size * StyleScale(shaped, item);
}

bool IsSpace(const ShapedText& shaped, const TextItem& item) {
    const char32_t c = shaped.rich.text[item.charIndex];
    return c == U' ' || c == U'\t' || c == 0x3000;
}

/// The width of items [begin, end) without the spaces that trail them.
float Width(const ShapedText& shaped, size_t begin, size_t end, float size, float spacing) {
    while (end > begin && IsSpace(shaped, shaped.items[end - 1])) --end;
    float width = 0;
    for (size_t i = begin; i < end; ++i) width += Advance(shaped, shaped.items[i], size, spacing);
    return width;
}

// Items with the same charIndex belong together, and wrapping must not part them.
bool StartsCluster(const ShapedText& shaped, size_t i) {
    return i == 0 || shaped.items[i].charIndex != shaped.items[i - 1].charIndex;
}

// Fills lines greedily in one pass. `begin` is the first item of the open line, `lastBreak` the
// latest place where it may be broken, and `x` the width so far, spaces included.
Lines Break(const ShapedText& shaped, float size, float limit, bool wrap, float spacing, float lineSpacing,
            const FontMetrics& metrics) {
    Lines result;
    const size_t count = shaped.items.size();
    size_t begin = 0, lastBreak = 0;
    float x = 0;
    // Ends the line before `end` and starts the next at `next`. A line break passes i and i + 1
    // and so lands on neither line; a wrap passes the same index twice and loses nothing.
    const auto close = [&](size_t end, size_t next) {
        Line line{begin, end, Width(shaped, begin, end, size, spacing), 1};
        for (size_t i = begin; i < end; ++i) line.scale = std::max(line.scale, StyleScale(shaped, shaped.items[i]));
        result.lines.push_back(line);
        begin = lastBreak = next;
        x = 0;
    };
    for (size_t i = 0; i < count; ++i) {
        const TextItem& item = shaped.items[i];
        if (item.kind == TextItem::Kind::LineBreak) {
            close(i, i + 1);
            continue;
        }
        if (StartsCluster(shaped, i) && i > begin && shaped.breakBefore[item.charIndex]) lastBreak = i;
        const float advance = Advance(shaped, item, size, spacing);
        // Spaces do not cause a wrap; they may hang past the limit, as the line's width leaves
        // them out. Requiring i > begin puts at least one item on each wrapped line, so the loop
        // moves on even in a box narrower than a glyph.
        if (wrap && i > begin && StartsCluster(shaped, i) && !IsSpace(shaped, item) && x + advance > limit + 0.01f) {
            // With no allowed break since the line began, a long word is split right before the
            // item that does not fit.
            const size_t at = lastBreak > begin ? lastBreak : i;
            close(at, at);
            // The items after the break move down to the new line.
            for (size_t j = at; j < i; ++j) x += Advance(shaped, shaped.items[j], size, spacing);
        }
        x += advance;
    }
    // Empty text still yields one line, and text ending in a line break yields an empty last one,
    // so both have a height.
    if (begin < count || result.lines.empty() || shaped.items.empty() ||
        shaped.items.back().kind == TextItem::Kind::LineBreak) {
        close(count, count);
    }
    // The descender is subtracted, so a negative one adds to the height: 1.0 + 0.3 at size 20 with
    // no gap is 26.
    const float lineHeight = (metrics.ascender - metrics.descender + metrics.lineGap) * size * lineSpacing;
    for (const Line& line : result.lines) {
        result.height += lineHeight * line.scale;
        result.width = std::max(result.width, line.width);
    }
    return result;
}

bool Fits(const Lines& lines, const TextLayoutParams& params) {
    // Under wrapping the height alone decides, since width is dealt with by breaking.
    return lines.height <= params.box.height + 0.01f && (params.wrap || lines.width <= params.box.width + 0.01f);
}

/// Drops trailing items of a line until the ellipsis fits after them.
void CutWithEllipsis(const ShapedText& shaped, Line& line, float size, float limit, float spacing) {
    // The ellipsis takes the plain text size, not the style of the items before it.
    const float dots = (shaped.ellipsis.advance + spacing * 0.01f) * size;
    while (line.end > line.begin && Width(shaped, line.begin, line.end, size, spacing) + dots > limit) --line.end;
    while (line.end > line.begin && IsSpace(shaped, shaped.items[line.end - 1])) --line.end;
    line.width = Width(shaped, line.begin, line.end, size, spacing) + dots;
    line.ellipsis = true;
}
}  // namespace

TextLayoutResult TextLayout::Arrange(const ShapedText& shaped, const TextLayoutParams& params,
                                     const FontMetrics& metrics) {
    float size = params.fontSize;
    const auto breakAt = [&](float at) {
        return Break(shaped, at, params.box.width, params.wrap, params.characterSpacing, params.lineSpacing, metrics);
    };
    if (params.autoSize) {
        // The largest size that fits, found by halving, to a tenth of a unit.
        float low = std::max(params.minSize, 1.0f), high = std::max(params.maxSize, low);
        // Trying the largest size first saves the search when it fits.
        if (Fits(breakAt(high), params)) {
            low = high;
        } else {
            // `high` is a size that failed and `low` one that fitted, or the minimum, which is
            // used even if it does not fit. From 10 to 24, eight halvings bring the gap below 0.1.
            for (int step = 0; step < 12 && high - low > 0.1f; ++step) {
                const float middle = (low + high) * 0.5f;
                (Fits(breakAt(middle), params) ? low : high) = middle;
            }
        }
        size = low;
    }
    Lines lines = breakAt(size);
    TextLayoutResult result;
    result.fontSize = size;
    const float lineHeight = (metrics.ascender - metrics.descender + metrics.lineGap) * size * params.lineSpacing;
    if (params.overflow != TextOverflow::Overflow) {
        float used = 0;
        size_t keep = 0;
        // The first line stays even in a box too low for it. With lines of 26 in a box of 60, two
        // are kept and a third is dropped.
        while (keep < lines.lines.size() &&
               (keep == 0 || used + lineHeight * lines.lines[keep].scale <= params.box.height + 0.01f)) {
            used += lineHeight * lines.lines[keep].scale;
            ++keep;
        }
        const bool dropped = keep < lines.lines.size();
        lines.lines.resize(keep);
        lines.height = used;
        result.cut = dropped;
        for (size_t i = 0; i < lines.lines.size(); ++i) {
            Line& line = lines.lines[i];
            const bool tooWide = line.width > params.box.width + 0.01f;
            // Dots mark each line that is too wide, and the last kept line when others were
            // dropped below it.
            if (params.overflow == TextOverflow::Ellipsis && (tooWide || (dropped && i + 1 == lines.lines.size()))) {
                CutWithEllipsis(shaped, line, size, params.box.width, params.characterSpacing);
                result.cut = true;
            }
        }
    }
    float top = params.box.Max().y;
    // Lines of 60 in a box of 100 start 20 below its top; lines taller than the box stick out
    // equally at both ends.
    if (params.verticalAlign == TextVerticalAlign::Middle) top -= (params.box.height - lines.height) * 0.5f;
    if (params.verticalAlign == TextVerticalAlign::Bottom) top -= params.box.height - lines.height;
    float y = top;
    for (const Line& line : lines.lines) {
        // The pen sits on the baseline, so y first falls by the ascender; the rest of the line
        // height follows once the line is placed.
        y -= metrics.ascender * size * line.scale * params.lineSpacing;
        float x = params.box.x;
        if (params.align == TextAlign::Center) x += (params.box.width - line.width) * 0.5f;
        if (params.align == TextAlign::Right) x += params.box.width - line.width;
        for (size_t i = line.begin; i < line.end; ++i) {
            const TextItem& item = shaped.items[i];
            if (item.kind == TextItem::Kind::LineBreak) continue;
            // Stores pointers into `shaped`, which must therefore outlive the result and stay
            // unchanged.
            result.placed.push_back({&item, {x, y}, size * StyleScale(shaped, item)});
            x += Advance(shaped, item, size, params.characterSpacing);
        }
        if (line.ellipsis && shaped.ellipsis.face >= 0) result.placed.push_back({&shaped.ellipsis, {x, y}, size});
        // An ascender part of 20 in a line of 26 leaves 6 here, so both steps add up to the full
        // line height.
        y -= (lineHeight * line.scale) - metrics.ascender * size * line.scale * params.lineSpacing;
        result.extent.x = std::max(result.extent.x, line.width);
    }
    result.extent.y = lines.height;
    result.lines = static_cast<int>(lines.lines.size());
    return result;
}

Vec2 TextLayout::Measure(const ShapedText& shaped, float fontSize, float characterSpacing, float lineSpacing,
                         const FontMetrics& metrics) {
    // Without wrapping or a real limit, lines end at explicit line breaks alone.
    const Lines lines =
        Break(shaped, fontSize, std::numeric_limits<float>::max(), false, characterSpacing, lineSpacing, metrics);
    return {lines.width, lines.height};
}
