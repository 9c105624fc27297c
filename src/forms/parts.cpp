#include "parts.h"

#include <algorithm>

#include "application.h"

namespace forms::parts {

namespace {

constexpr int SpinButtonWidth = 15;  // a spin edit's buttons
constexpr int DropButtonWidth = 17;  // a combo box's drop-down button
constexpr int MinTabWidth = 24;      // a page control's tab, however short its caption
constexpr int MaxDropDownRows = 8;   // the rows an open combo box list shows at most

}  // namespace

bool hasCaption(const Form& f) { return f.borderStyle() != BorderStyle::None; }

Rect formRect(const Form& f) { return {f.left(), f.top(), f.width(), f.height()}; }

Rect clientRect(const Form& f) {
    return {f.left() + f.frameWidth(), f.top() + f.captionHeight(), std::max(0, f.clientWidth()), std::max(0, f.clientHeight())};
}

Rect captionRect(const Form& f) {
    if (!hasCaption(f)) return {};
    const int fw = f.frameWidth();
    return {f.left() + fw, f.top() + fw, std::max(0, f.width() - 2 * fw), f.captionHeight() - fw - 1};
}

Rect closeBoxRect(const Form& f) {
    if (!hasCaption(f) || !f.systemMenu()) return {};
    const Rect c = captionRect(f);
    const int h = std::max(0, c.h - 6);
    return {c.x + c.w - 1 - 2 - (h + 2) + 1, c.y + 3, h + 2, h};
}

Rect spinUp(const Control& c) {
    const int h = c.height() - 4;
    return {c.width() - 2 - SpinButtonWidth, 2, SpinButtonWidth, h / 2};
}

Rect spinDown(const Control& c) {
    const int h = c.height() - 4;
    return {c.width() - 2 - SpinButtonWidth, 2 + h / 2, SpinButtonWidth, h - h / 2};
}

Rect dropButton(const Control& c) { return {c.width() - 2 - DropButtonWidth, 2, DropButtonWidth, std::max(0, c.height() - 4)}; }

std::vector<std::pair<TabSheet*, Rect>> tabs(const PageControl& pc, TextMeasurer& measure) {
    std::vector<std::pair<TabSheet*, Rect>> out;
    int x = 2;
    for (TabSheet* t : pc.pages()) {
        if (!t->tabVisible()) continue;
        int tw = 0, th = 0;
        measure.measure(pc.font(), t->caption(), tw, th);
        const int w = std::max(MinTabWidth, tw + 12);
        Rect r{x, 2, w, PageControl::TabHeight - 2};
        // The active tab stands a little out of the row.
        if (t == pc.activePage()) r = {r.x - 2, r.y - 2, r.w + 4, r.h + 2};
        out.emplace_back(t, r);
        x += w;
    }
    return out;
}

namespace {
// How much of a bar's far end a shown sibling bar of the other direction covers.
int crossedEnd(const ScrollBar& s) {
    const Control* parent = s.parent();
    if (!parent) return 0;
    const int right = s.left() + s.width(), bottom = s.top() + s.height();
    int end = 0;
    for (const Control* c : parent->children()) {
        if (c == &s || c->kind() != Kind::ScrollBar || !c->visible()) continue;
        if (static_cast<const ScrollBar*>(c)->horizontal() == s.horizontal()) continue;
        // The crossing of the two bars.
        const int x0 = std::max(s.left(), c->left()), x1 = std::min(right, c->left() + c->width());
        const int y0 = std::max(s.top(), c->top()), y1 = std::min(bottom, c->top() + c->height());
        if (x1 <= x0 || y1 <= y0) continue;
        // Only a crossing at the far end (right or bottom) counts.
        if (s.horizontal() && x1 == right) end = std::max(end, x1 - x0);
        if (!s.horizontal() && y1 == bottom) end = std::max(end, y1 - y0);
    }
    return end;
}
}  // namespace

ScrollParts scrollParts(const ScrollBar& s) {
    ScrollParts p;
    const int w = s.width(), h = s.height();
    const int full = s.horizontal() ? w : h, thickness = s.horizontal() ? h : w;
    // Where a bar of the other direction crosses the far end, the bar ends before it.
    const int cornerLength = std::clamp(crossedEnd(s), 0, std::max(0, full));
    const int length = full - cornerLength;
    if (cornerLength > 0) p.corner = s.horizontal() ? Rect{length, 0, cornerLength, h} : Rect{0, length, w, cornerLength};
    const int arrow = std::max(0, std::min(thickness, length / 2));
    p.trackStart = arrow;
    p.trackLength = std::max(0, length - 2 * arrow);
    const int range = s.max() - s.min();
    if (range > 0 && p.trackLength >= 8) {
        const int len = s.pageSize() > 0 ? int(int64_t(p.trackLength) * s.pageSize() / (int64_t(range) + s.pageSize())) : thickness;
        p.thumbLength = std::clamp(len, std::min(8, p.trackLength), p.trackLength);
    }
    auto along = [&](int start, int len) { return s.horizontal() ? Rect{start, 0, len, h} : Rect{0, start, w, len}; };
    p.lessArrow = along(0, arrow);
    p.moreArrow = along(length - arrow, arrow);
    p.track = along(p.trackStart, p.trackLength);
    if (p.thumbLength > 0) {
        const int free = p.trackLength - p.thumbLength;
        const int at = p.trackStart + int(int64_t(s.position() - s.min()) * free / range);
        p.thumb = along(at, p.thumbLength);
    }
    return p;
}

int scrollPositionAt(const ScrollBar& s, int along) {
    const ScrollParts p = scrollParts(s);
    const int free = p.trackLength - p.thumbLength;
    const int range = s.max() - s.min();
    if (free <= 0 || range <= 0) return s.position();
    const int off = std::clamp(along - p.trackStart, 0, free);
    return s.min() + int((int64_t(off) * range + free / 2) / free);
}

Rect checkBox(const CheckListBox& l, int i) {
    const int ih = std::max(1, l.itemHeight());
    return {ListBox::BorderWidth + 1, ListBox::BorderWidth + (i - l.topIndex()) * ih + (ih - CheckBoxSize) / 2, CheckBoxSize,
            CheckBoxSize};
}

Rect textBox(const Control& c) {
    const int w = c.width(), h = c.height();
    // An edit's text keeps three pixels from the sides of its box and two from top and bottom.
    auto field = [&](int buttons) { return Rect{3, 2, w - 6 - buttons, h - 4}; };
    switch (c.kind()) {
        case Kind::Label:
        case Kind::Button:
        case Kind::Panel: return {0, 0, w, h};
        case Kind::CheckBox:
        case Kind::RadioButton: return {CheckBoxSize + 4, 0, w - CheckBoxSize - 4, h};
        // Without its border an edit's text keeps one pixel from the sides and all of its height.
        case Kind::Edit: return static_cast<const Edit&>(c).border() ? field(0) : Rect{1, 0, w - 2, h};
        case Kind::SpinEdit: return field(SpinButtonWidth);
        case Kind::ComboBox:
        case Kind::DriveComboBox: return field(DropButtonWidth);
        case Kind::ListBox:
        case Kind::CheckListBox:
        case Kind::FileListBox:
        case Kind::DirectoryListBox: {
            const auto& l = static_cast<const ListBox&>(c);
            const int left = l.kind() == Kind::CheckListBox ? CheckBoxZone + 1 : ListBox::BorderWidth + 2;
            return {left, ListBox::BorderWidth, w - ListBox::BorderWidth - listScroll(l).bar.w - left, std::max(1, l.itemHeight())};
        }
        // The caption interrupts the frame's top edge, eight pixels in and with two on each side.
        case Kind::GroupBox: return {10, 0, w - 14, h};
        default: return {};
    }
}

ListScroll listScroll(const ListBox& l) {
    if (!l.scrolls()) return {};
    const int b = ListBox::BorderWidth, w = ListScrollWidth;
    const Rect bar{l.width() - b - w, b, w, std::max(0, l.height() - 2 * b)};
    const int arrow = std::min(w, bar.h / 2);
    ListScroll s;
    s.bar = bar;
    s.up = {bar.x, bar.y, w, arrow};
    s.down = {bar.x, bar.y + bar.h - arrow, w, arrow};
    s.track = {bar.x, bar.y + arrow, w, bar.h - 2 * arrow};
    // The thumb's length is the share of the items shown, its place the share above them.
    const int n = int(l.items().size()), rows = l.visibleRows();
    const int length = std::clamp(s.track.h * rows / std::max(1, n), std::min(8, s.track.h), s.track.h);
    const int range = std::max(1, n - rows);
    s.thumb = {bar.x, s.track.y + (s.track.h - length) * l.topIndex() / range, w, length};
    return s;
}

DropDownLayout dropDown(const ComboBox& c, int screenWidth, int screenHeight, TextMeasurer& measure) {
    (void)screenWidth;
    DropDownLayout d;
    const Rect client = clientRect(*c.form());
    const int x = client.x + c.absLeft(), y = client.y + c.absTop();
    int tw = 0, th = 0;
    measure.measure(c.font(), "Ag", tw, th);
    d.itemHeight = th + 2;
    const int n = int(c.items().size());
    d.rows = std::clamp(n, 1, MaxDropDownRows);
    const int h = d.rows * d.itemHeight + 2;
    // Below the box, or above it where the screen ends below.
    int top = y + c.height();
    if (top + h > screenHeight && y - h >= 0) top = y - h;
    d.frame = {x, top, std::max(c.width(), 40), h};
    const int sel = c.itemIndex();
    d.first = sel >= d.rows ? std::min(sel, n - d.rows) : 0;
    return d;
}

int DropDownLayout::itemAt(const ComboBox& c, int sx, int sy) const {
    if (!frame.contains(sx, sy)) return -1;
    const int i = first + (sy - frame.y - 1) / std::max(1, itemHeight);
    return i < int(c.items().size()) ? i : -1;
}

}  // namespace forms::parts
