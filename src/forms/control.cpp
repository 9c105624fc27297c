/*
 * Implements the controls of a form: their tree, their stored state and what the player's actions
 * do to them. A typical setter returns at once when the value is the same; otherwise it stores it,
 * calls changed() and then fires its event, so a handler reads the new state. changed() stamps the
 * control and lists it with its form, where the backend finds what to repaint. The user... methods
 * carry the player's input: they add checks such as read-only or enabled and lead into the same
 * setters the program uses. Timers and media players reach the scheduler and the sound system
 * through their form's application.
 */
#include "control.h"

#include <algorithm>
#include <limits>

#include "application.h"
#include "czech.h"
#include "failure.h"
#include "files.h"
#include "form.h"
#include "text.h"

namespace forms {

namespace {
// A new kind needs its row at the same place as in the enumeration, or the build stops at the
// static_assert below. Focus and typing are separate: the ListBox row sets focusable but not
// takesKeys.
constexpr KindTraits kKinds[] = {
    {.kind = Kind::Form, .name = "Form", .visual = true, .container = true},
    {.kind = Kind::Panel, .name = "Panel", .visual = true, .container = true},
    {.kind = Kind::GroupBox, .name = "GroupBox", .visual = true, .container = true},
    {.kind = Kind::PageControl, .name = "PageControl", .visual = true, .container = true},
    {.kind = Kind::TabSheet, .name = "TabSheet", .visual = true, .container = true},
    {.kind = Kind::Label, .name = "Label", .visual = true},
    {.kind = Kind::Image, .name = "Image", .visual = true},
    {.kind = Kind::Shape, .name = "Shape", .visual = true},
    {.kind = Kind::Edit, .name = "Edit", .visual = true, .takesKeys = true, .focusable = true, .text = true},
    {.kind = Kind::SpinEdit, .name = "SpinEdit", .visual = true, .takesKeys = true, .focusable = true, .text = true},
    {.kind = Kind::Memo, .name = "Memo", .visual = true, .takesKeys = true, .focusable = true, .text = true},
    {.kind = Kind::ComboBox, .name = "ComboBox", .visual = true, .takesKeys = true, .focusable = true, .text = true},
    {.kind = Kind::ListBox, .name = "ListBox", .visual = true, .focusable = true},
    {.kind = Kind::CheckBox, .name = "CheckBox", .visual = true, .focusable = true},
    {.kind = Kind::RadioButton, .name = "RadioButton", .visual = true, .focusable = true},
    {.kind = Kind::CheckListBox, .name = "CheckListBox", .visual = true, .focusable = true},
    {.kind = Kind::Button, .name = "Button", .visual = true, .focusable = true},
    {.kind = Kind::ScrollBar, .name = "ScrollBar", .visual = true, .focusable = true},
    {.kind = Kind::ProgressBar, .name = "ProgressBar", .visual = true},
    {.kind = Kind::MediaPlayer, .name = "MediaPlayer", .visual = true},
    {.kind = Kind::Timer, .name = "Timer"},
    {.kind = Kind::FileListBox, .name = "FileListBox", .visual = true, .focusable = true},
    {.kind = Kind::DirectoryListBox, .name = "DirectoryListBox", .visual = true, .focusable = true},
    // One file system, one drive: a drop-down list that takes no typed text.
    {.kind = Kind::DriveComboBox, .name = "DriveComboBox", .visual = true, .focusable = true, .text = true},
};
// The table is in the order of the enumeration, so a kind indexes it.
constexpr bool inOrder() {
    for (size_t i = 0; i < std::size(kKinds); ++i)
        if (size_t(kKinds[i].kind) != i) return false;
    // The loop alone would accept a table that lacks its last rows; comparing the size with the
    // last kind catches that. A kind added after DriveComboBox must take its place here.
    return std::size(kKinds) == size_t(Kind::DriveComboBox) + 1;
}
static_assert(inOrder(), "one row per kind, in the order of the enumeration");
}  // namespace

// The index is not checked, so the kind must be a real enumerator.
const KindTraits& traits(Kind kind) { return kKinds[size_t(kind)]; }

// The match is exact, including case. An unknown name gives nullptr, which the caller has to test;
// a found row lives as long as the program.
const KindTraits* kindNamed(const std::string& name) {
    for (const KindTraits& t : kKinds)
        if (name == t.name) return &t;
    return nullptr;
}

// ---- Control ---------------------------------------------------------------------------------

Control::Control(Kind kind, Form* form, std::string name) : kind_(kind), form_(form), name_(std::move(name)) {}

Control::~Control() {
    // The form's list holds plain pointers, so a control that dies while listed must take itself
    // out or the backend would visit a dead object. A form that is itself being destroyed is left
    // alone.
    if (changePending_ && form_ && !form_->destroying_) {
        auto& ch = form_->changes_;
        ch.erase(std::remove(ch.begin(), ch.end(), this), ch.end());
    }
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    // children_ does not own the controls. They are only cut loose, so that their own destructors
    // do not reach into this one after it is gone.
    for (Control* c : children_) c->parent_ = nullptr;
}

// For example "Main.Edit1" for a control and just "Main" for the form itself; "?" stands in for
// the form when the control has none.
std::string Control::path() const {
    if (kind_ == Kind::Form) return name_;
    return (form_ ? form_->name() : std::string("?")) + "." + name_;
}

// The control goes to the end of the new parent's children, so moving it away and back changes its
// place among its siblings. nullptr detaches it. The parent must not be the control itself or one
// of its descendants: showing() and absLeft() walk up until they meet nullptr.
void Control::setParent(Control* parent) {
    if (parent_ == parent) return;
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    changed();
}

void Control::setLeft(int v) {
    if (left_ == v) return;
    left_ = v;
    changed();
    boundsChanged();
}
void Control::setTop(int v) {
    if (top_ == v) return;
    top_ = v;
    changed();
    boundsChanged();
}
void Control::setWidth(int v) {
    if (width_ == v) return;
    width_ = v;
    changed();
    boundsChanged();
}
void Control::setHeight(int v) {
    if (height_ == v) return;
    height_ = v;
    changed();
    boundsChanged();
}
// Stores all four values before telling anyone, so boundsChanged() runs once and sees the final
// rectangle. Four single setters would make a PageControl lay out its pages up to four times.
void Control::setBounds(int l, int t, int w, int h) {
    if (left_ == l && top_ == t && width_ == w && height_ == h) return;
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
    changed();
    boundsChanged();
}

void Control::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    changed();
}

// Visible only if the control and its whole chain of parents are. The form is asked separately at
// the end, because a control without a parent has a chain that never reaches it.
bool Control::showing() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return form_ ? form_->visible() : visible_;
}

void Control::setEnabled(bool v) {
    if (enabled_ == v) return;
    enabled_ = v;
    changed();
}

// Works like showing(): one disabled ancestor disables everything inside it, while each control
// keeps its own enabled_ for when the ancestor is enabled again.
bool Control::effectivelyEnabled() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->enabled_) return false;
    return form_ ? form_->enabled() : enabled_;
}

bool Control::takesKeys() const { return traits(kind_).takesKeys && showing() && effectivelyEnabled(); }

void Control::setColor(Color c) {
    if (color_ == c) return;
    color_ = c;
    changed();
}
void Control::setFont(const Font& f) {
    if (font_ == f) return;
    font_ = f;
    changed();
    fontChanged();
}
// A colour cannot alter the size of the text, so fontChanged() is not called here as it is in
// setFont().
void Control::setFontColor(Color c) {
    if (font_.color == c) return;
    font_.color = c;
    changed();
}
void Control::setHint(const std::string& h) {
    if (hint_ == h) return;
    hint_ = h;
    changed();
}
void Control::setCursor(Cursor c) {
    if (cursor_ == c) return;
    cursor_ = c;
    changed();
}

// Adds up the offsets until the form, which is left out, so the result is in the form's client
// coordinates. A button at 10 in a panel at 100 whose client origin is 2 gives 10 + 100 + 2 = 112.
int Control::absLeft() const {
    int x = left_;
    for (const Control* p = parent_; p && p->kind_ != Kind::Form; p = p->parent_) x += p->left_ + p->clientOriginX();
    return x;
}
int Control::absTop() const {
    int y = top_;
    for (const Control* p = parent_; p && p->kind_ != Kind::Form; p = p->parent_) y += p->top_ + p->clientOriginY();
    return y;
}

// Out of line, so that a change of a control already listed (a counter or a clock caption written
// every tick) costs no more than its stamps.
[[gnu::noinline]] void Control::listChange(Form& f) {
    // The flag means "is in changes_": changed() and the destructor rely on it. Whoever empties
    // the list must clear the flag too, or later changes of this control would not be listed.
    changePending_ = true;
    f.changes_.push_back(this);
}

void Control::changed() {
    ++stamp_;
    // The form keeps the controls that changed since the backend last looked, each once, so that
    // the backend repaints where they were and where they are without visiting every control.
    Form* f = kind_ == Kind::Form ? static_cast<Form*>(this) : form_;
    // A control without a form still counts its stamp, but there is no list to enter.
    if (!f) return;
    // The counter is shared by the forms, so a version number handed out here is not used again
    // for another form.
    f->version_ = ++Form::versions_;
    if (!changePending_) listChange(*f);
}

// Runs the handler at once, inside the setter, and passes the control so that one handler can
// serve several. An unset event is skipped. Callers store their state first, since the handler may
// read it or call setters again.
void Control::fire(const NotifyEvent& e) {
    if (e) e(*this);
}

// ---- containers --------------------------------------------------------------------------------

void Panel::setCaption(const std::string& c) {
    if (caption_ == c) return;
    caption_ = c;
    changed();
}

void GroupBox::setCaption(const std::string& c) {
    if (caption_ == c) return;
    caption_ = c;
    changed();
}

// The pages come in the order of the children. The list is a fresh copy, so callers can change
// pages while they walk it.
std::vector<TabSheet*> PageControl::pages() const {
    std::vector<TabSheet*> out;
    for (Control* c : children())
        if (auto* t = as<TabSheet>(c)) out.push_back(t);
    return out;
}

// Leaves 4 pixels at the left, right and bottom. At 200 by 150 the page is 192 wide, and its
// bottom edge is (TabHeight + 2) + (150 - TabHeight - 6) = 146. A control smaller than its margins
// gives a size of 0, not a negative one.
void PageControl::placePage(TabSheet* page) const {
    page->setBounds(4, TabHeight + 2, std::max(0, width() - 8), std::max(0, height() - TabHeight - 6));
}

// There is no early return for the same page: setTabVisible() passes the active page again to have
// the placement and visibility redone. nullptr hides every page. No event fires; onTabChange
// belongs to userSelectPage().
void PageControl::setActivePage(TabSheet* page) {
    active_ = page;
    for (TabSheet* p : pages()) {
        placePage(p);
        p->setVisible(p == page);
    }
    changed();
}

void PageControl::userSelectPage(TabSheet* page) {
    if (!page || !page->tabVisible() || page == active_) return;
    setActivePage(page);
    fire(onTabChange);
}

// Hidden pages are placed too, so they already fit when they are shown. After a mere move the
// placement is the same and setBounds() returns at once.
void PageControl::boundsChanged() {
    for (TabSheet* p : pages()) placePage(p);
}

void TabSheet::setCaption(const std::string& c) {
    if (caption_ == c) return;
    caption_ = c;
    changed();
}

void TabSheet::setTabVisible(bool v) {
    if (tabVisible_ == v) return;
    tabVisible_ = v;
    changed();
    if (auto* pc = pageControl()) pc->setActivePage(pc->activePage());
}

PageControl* TabSheet::pageControl() const { return as<PageControl>(parent()); }

// ---- graphic controls --------------------------------------------------------------------------

void Label::setCaption(const std::string& c) {
    if (text::same(caption_, c)) return;
    caption_ = c;
    changed();
    adjustSize();
}
void Label::setAutoSize(bool v) {
    if (autoSize_ == v) return;
    autoSize_ = v;
    changed();
    adjustSize();
}
void Label::setTransparent(bool v) {
    if (transparent_ == v) return;
    transparent_ = v;
    changed();
}
void Label::setAlignment(Alignment a) {
    if (alignment_ == a) return;
    alignment_ = a;
    changed();
}
void Label::setWordWrap(bool v) {
    if (wordWrap_ == v) return;
    wordWrap_ = v;
    changed();
}
void Label::setLayout(TextLayout l) {
    if (layout_ == l) return;
    layout_ = l;
    changed();
}
void Label::adjustSize() {
    // A wrapped label keeps the width of its layout, and without a form or an application there is
    // no measurer to ask.
    if (!autoSize_ || wordWrap_ || !form() || !Application::exists()) return;
    int w = 0, h = 0;
    form()->app().textMeasurer().measure(font(), caption_, w, h);
    // A right-aligned label grows to the left: its right edge stays where the layout put it.
    if (alignment_ == Alignment::Right) setLeft(left() + width() - w);
    // The width may change only after the shift to the left above, which needs the old one. With
    // left 100, width 50 and a new width of 80, left becomes 70 and the right edge stays at 150.
    setWidth(w);
    setHeight(h);
}

void Image::setPicture(PicturePtr p) {
    picture_ = std::move(p);
    changed();
    // Clearing the picture keeps the last size, as there is nothing to take a new one from.
    if (autoSize_ && picture_) {
        setWidth(picture_->width());
        setHeight(picture_->height());
    }
}
void Image::setAutoSize(bool v) {
    if (autoSize_ == v) return;
    autoSize_ = v;
    changed();
    if (autoSize_ && picture_) {
        setWidth(picture_->width());
        setHeight(picture_->height());
    }
}
void Image::setStretch(bool v) {
    if (stretch_ == v) return;
    stretch_ = v;
    changed();
}
void Image::setTransparent(bool v) {
    if (transparent_ == v) return;
    transparent_ = v;
    changed();
}
void Image::setCenter(bool v) {
    if (center_ == v) return;
    center_ = v;
    changed();
}

void Shape::setShape(ShapeType s) {
    if (shape_ == s) return;
    shape_ = s;
    changed();
}
void Shape::setPenColor(Color c) {
    if (penColor_ == c) return;
    penColor_ = c;
    changed();
}
void Shape::setPenWidth(int w) {
    if (penWidth_ == w) return;
    penWidth_ = w;
    changed();
}
void Shape::setPenStyle(PenStyle s) {
    if (penStyle_ == s) return;
    penStyle_ = s;
    changed();
}
void Shape::setBrushColor(Color c) {
    if (brushColor_ == c) return;
    brushColor_ = c;
    changed();
}
void Shape::setBrushStyle(BrushStyle s) {
    if (brushStyle_ == s) return;
    brushStyle_ = s;
    changed();
}

// ---- text controls -----------------------------------------------------------------------------

void TextControl::setText(const std::string& t) {
    if (text::same(text_, t)) return;
    text_ = t;
    // Lets a subclass bring what it derives from the text up to date before the handler runs;
    // SpinEdit parses its number here.
    textStored();
    changed();
    fire(onChange);
}

void TextControl::setReadOnly(bool v) {
    if (readOnly_ == v) return;
    readOnly_ = v;
    changed();
}

// Read-only stops the player only; the program can still call setText().
void TextControl::userSetText(const std::string& t) {
    if (readOnly_) return;
    setText(t);
}

// There is no caret: characters are added at the end and backspace (8) removes the last one. Other
// control codes below 32 are dropped, and c is a CP1250 byte that is converted before it is
// stored.
void TextControl::userTypeChar(uint8_t c) {
    if (readOnly_ || c == 0) return;
    if (c == 8) {
        if (text_.empty()) return;
        int n = text::length(text_);
        userSetText(text::copy(text_, 1, n - 1));
        return;
    }
    if (c < 32) return;
    userSetText(text_ + text::charFromCp1250(c));
}

void Edit::userTypeChar(uint8_t c) {
    // The limit holds for typed characters only. Backspace passes even when the text is full,
    // setText() is not limited, and a maxLength_ of 0 means no limit.
    if (maxLength_ > 0 && c >= 32 && text::length(text_) >= maxLength_) return;
    TextControl::userTypeChar(c);
}

SpinEdit::SpinEdit(Form* f, std::string n) : TextControl(Kind::SpinEdit, f, std::move(n)) {
    setColor(colors::Window);
    text_ = "0";
}

// Keeps the parsed number beside the text. plain_ is true only when the text is exactly how the
// number prints: "007" parsed as 7 is a number but not plain, so setValue(7) still rewrites it to
// "7".
void SpinEdit::textStored() {
    isNumber_ = text::tryStrToInt(text_, number_);
    plain_ = isNumber_ && text_ == text::intToStr(number_);
}

int64_t SpinEdit::clamp(int64_t v) const {
    // Equal limits mean no limit: with 0 and 0 the value 500 passes, with 1 and 10 it becomes 10.
    if (max_ != min_) {
        if (v < min_) v = min_;
        if (v > max_) v = max_;
    }
    return v;
}

void SpinEdit::setValue(int64_t v) {
    v = clamp(v);
    if (plain_ && number_ == v) return;  // the text reads v already
    // This path bypasses setText() and so textStored(); the text, the number and both flags have
    // to be set together here.
    text_ = text::intToStr(v);
    number_ = v;
    isNumber_ = plain_ = true;
    changed();
    fire(onChange);
}

void SpinEdit::userSpin(int direction) {
    if (readOnly_ || !effectivelyEnabled()) return;
    // A cell edited by hand may hold a number near the 64-bit limits: a step stops at the limit.
    constexpr int64_t lowest = std::numeric_limits<int64_t>::min(), highest = std::numeric_limits<int64_t>::max();
    int64_t step = 0, next = 0;
    // When the product overflows, its sign decides the limit: factors of the same sign would have
    // gone up, so the step becomes the highest value, otherwise the lowest.
    if (__builtin_mul_overflow(increment_, int64_t(direction), &step)) step = (increment_ < 0) == (direction < 0) ? highest : lowest;
    // An overflowing sum stops at the limit in the direction of the step. setValue() then clamps
    // the result to the control's own range.
    if (__builtin_add_overflow(value(), step, &next)) next = step < 0 ? lowest : highest;
    setValue(next);
}

// While typing, a number may lie outside the range, since "5" on the way to "50" must be allowed.
// Leaving the control enforces it: 50 in a range of 1 to 10 becomes 10. A value within range keeps
// the text as typed.
void SpinEdit::focusLost() {
    int64_t v = value();
    if (clamp(v) != v) setValue(v);
}

void SpinEdit::userTypeChar(uint8_t c) {
    // Control codes go through, so that backspace works. A sign is accepted at any place, so the
    // text need not be a number at every moment; isNumber_ tells.
    if (c >= 32 && !(c >= '0' && c <= '9') && c != '+' && c != '-') return;
    TextControl::userTypeChar(c);
}

void Memo::noLine(int i) const { throw Failure(czech::noListItem(i, lines_.size())); }

void Memo::setLine(int i, const std::string& s) {
    // As unsigned, a negative index turns into a huge one, so this one comparison rejects both
    // ends.
    if (unsigned(i) >= lines_.size()) noLine(i);
    if (lines_[size_t(i)] == s) return;
    lines_[size_t(i)] = s;
    syncText();
    changed();
    fire(onChange);
}

void Memo::setLines(const std::vector<std::string>& lines) {
    if (lines_ == lines) return;
    lines_ = lines;
    syncText();
    changed();
    fire(onChange);
}

void Memo::addLine(const std::string& s) {
    lines_.push_back(s);
    syncText();
    changed();
    fire(onChange);
}

// Splits at CR, LF or CRLF and hands the result to setLines(), so one call fires onChange at most
// once.
void Memo::setText(const std::string& t) {
    std::vector<std::string> lines;
    std::string cur;
    bool any = false;
    for (size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(cur);
            cur.clear();
            if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
            any = false;
        } else {
            cur += c;
            any = true;
        }
    }
    // A line break ends a line and does not open another: "a\r\nb" gives two lines, "a\r\n" only
    // "a", and "a\n\n" gives "a" and an empty line.
    if (any) lines.push_back(cur);
    setLines(lines);
}

void Memo::userSetText(const std::string& t) {
    if (readOnly_) return;
    setText(t);
}

void Memo::userTypeChar(uint8_t c) {
    if (readOnly_ || c == 0) return;
    if (c == 13) {
        addLine("");
        return;
    }
    if (c == 8) {
        if (lines_.empty()) return;
        std::string& last = lines_.back();
        // Backspace on an empty last line removes the line itself, which joins the end of the text
        // to the line before. No setter removes a line, so the sync, the change and the event are
        // done here, in the usual order.
        if (last.empty()) {
            lines_.pop_back();
            syncText();
            changed();
            fire(onChange);
            return;
        }
        setLine(lineCount() - 1, text::copy(last, 1, text::length(last) - 1));
        return;
    }
    if (c < 32) return;
    if (lines_.empty()) {
        addLine(text::charFromCp1250(c));
        return;
    }
    setLine(lineCount() - 1, lines_.back() + text::charFromCp1250(c));
}

// Has to run after each change of lines_ and before the event, so that text_ and the lines agree.
// The last line gets its break too: "a" and "b" give "a\r\nb\r\n", which setText() splits back
// into the same two lines.
void Memo::syncText() {
    text_.clear();
    for (size_t i = 0; i < lines_.size(); ++i) {
        text_ += lines_[i];
        text_ += "\r\n";
    }
}

// The index is not stored but found from the text, so typing an item's exact text selects it. Of
// equal items the first is reported.
int ComboBox::itemIndex() const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i] == text_) return int(i);
    return -1;
}

// An index out of range clears the text. No event fires here; the player's choice goes through
// userSelect().
void ComboBox::setItemIndex(int i) {
    std::string t = (i >= 0 && i < int(items_.size())) ? items_[size_t(i)] : std::string();
    if (t == text_) return;
    text_ = t;
    changed();
}

void ComboBox::userSelect(int i) {
    if (i < 0 || i >= int(items_.size()) || !effectivelyEnabled()) return;
    setText(items_[size_t(i)]);
    // Fires even when the same item is chosen again, whereas setText() fires onChange only for a
    // different text.
    fire(onSelect);
}

void ComboBox::userTypeChar(uint8_t c) {
    if (style_ == ComboStyle::DropDownList) return;
    TextControl::userTypeChar(c);
}

void ListBox::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    // The selection is kept by position, not by text: index 2 stays 2 whatever item is there now,
    // and is dropped only past the new end.
    if (itemIndex_ >= int(items_.size())) itemIndex_ = -1;
    // The last top row is the one that still fills the box: 20 items with 5 visible rows allow 0
    // to 15.
    topIndex_ = std::clamp(topIndex_, 0, std::max(0, int(items_.size()) - visibleRows()));
    changed();
}

void ListBox::setItemIndex(int i) {
    if (i < -1 || i >= int(items_.size())) i = -1;
    if (i == itemIndex_) return;
    itemIndex_ = i;
    if (i >= 0 && i < topIndex_) topIndex_ = i;
    // Scrolls just far enough to bring the item into the last row: with 5 rows, item 7 sets the
    // top to 7 - 5 + 1 = 3, showing 3 to 7.
    if (i >= 0 && i >= topIndex_ + visibleRows()) topIndex_ = i - visibleRows() + 1;
    changed();
}

// Counts whole rows only. The lower bounds of 1 avoid a division by zero and keep the scrolling
// sums valid in a box too small for one row.
int ListBox::visibleRows() const { return std::max(1, (height() - 2 * BorderWidth) / std::max(1, itemHeight_)); }

void ListBox::setTopIndex(int i) {
    i = std::clamp(i, 0, std::max(0, int(items_.size()) - visibleRows()));
    if (i == topIndex_) return;
    topIndex_ = i;
    changed();
}

// y is relative to the control. The border and the empty space below the last item give -1; a row
// cut off at the bottom can still be hit.
int ListBox::itemAt(int y) const {
    if (y < BorderWidth || y >= height() - BorderWidth) return -1;
    int i = topIndex_ + (y - BorderWidth) / std::max(1, itemHeight_);
    return i < int(items_.size()) ? i : -1;
}

void ListBox::userStep(int direction) {
    if (items_.empty() || !effectivelyEnabled()) return;
    // With nothing selected, a step in either direction selects the first item.
    const int next = itemIndex_ < 0 ? 0 : std::clamp(itemIndex_ + direction, 0, int(items_.size()) - 1);
    if (next == itemIndex_) return;
    setItemIndex(next);
    fire(onClick);
}

void ListBox::userClickItem(int i) {
    if (i < 0 || i >= int(items_.size()) || !effectivelyEnabled()) return;
    setItemIndex(i);
    // Fires for a click on the selected item as well, unlike userStep(), which stays silent when
    // the selection does not move.
    fire(onClick);
}

bool CheckListBox::checked(int i) const {
    if (i < 0 || i >= int(items_.size())) throw Failure(czech::noListItem(i, items_.size()));
    // checked_ may be shorter than items_, since setChecked() extends it only when needed; an item
    // beyond its end counts as unchecked.
    return size_t(i) < checked_.size() && checked_[size_t(i)];
}

void CheckListBox::setChecked(int i, bool v) {
    if (i < 0 || i >= int(items_.size())) throw Failure(czech::noListItem(i, items_.size()));
    if (checked_.size() < items_.size()) checked_.resize(items_.size(), false);
    if (checked_[size_t(i)] == v) return;
    checked_[size_t(i)] = v;
    changed();
}

void CheckListBox::userToggle(int i) {
    if (i < 0 || i >= int(items_.size()) || !effectivelyEnabled()) return;
    setChecked(i, !checked(i));
    // The toggled item is selected before the event, so the handler can learn from the item index
    // which box was clicked.
    setItemIndex(i);
    fire(onClickCheck);
}

// ---- buttons -----------------------------------------------------------------------------------

void CheckBox::setCaption(const std::string& c) {
    if (caption_ == c) return;
    caption_ = c;
    changed();
}

void CheckBox::setChecked(bool v) {
    if (checked_ == v) return;
    checked_ = v;
    changed();
    // Fires for a change made by the program as well as by the player. userClick() therefore fires
    // nothing itself, or the handler would run twice.
    fire(onClick);
}

void CheckBox::userClick() {
    if (!effectivelyEnabled()) return;
    setChecked(!checked_);
}

void RadioButton::setChecked(bool v) {
    if (checked_ == v) return;
    checked_ = v;
    changed();
    // The group is the radio buttons directly under the same parent. Clearing them goes no deeper,
    // because a call with false neither enters this branch nor fires. onClick comes last, when
    // only this button is checked.
    if (v && parent()) {
        for (Control* c : parent()->children())
            if (c != this && c->kind() == Kind::RadioButton) static_cast<RadioButton*>(c)->setChecked(false);
    }
    if (v) fire(onClick);
}

void Button::setCaption(const std::string& c) {
    if (caption_ == c) return;
    caption_ = c;
    changed();
}

// ---- ranges ------------------------------------------------------------------------------------

void ScrollBar::setPosition(int p) {
    // The inner max keeps the bounds of std::clamp in order, which it requires: with max_ below
    // min_ the position becomes min_.
    p = std::clamp(p, min_, std::max(min_, max_));
    if (p == position_) return;
    position_ = p;
    changed();
    fire(onChange);
}

void ScrollBar::setRange(int min, int max) {
    min_ = min;
    max_ = max;
    changed();
    // Pulls the position into the new range: at 80, a range of 0 to 50 moves it to 50 and fires
    // onChange. A position that still fits fires nothing.
    setPosition(position_);
}

void ProgressBar::setPosition(int p) {
    p = std::clamp(p, min_, std::max(min_, max_));
    if (p == position_) return;
    position_ = p;
    changed();
}

void ProgressBar::setRange(int min, int max) {
    min_ = min;
    max_ = max;
    changed();
    // As for the scroll bar, the old position is brought into the new range, but a progress bar
    // has no event to fire.
    setPosition(position_);
}

// ---- media player ------------------------------------------------------------------------------

namespace {
// The device of a player whose application has no sound system: every operation says the device
// is not open, except open itself, which fails with its own text.
class NoSoundDevice : public ClockedSoundDevice {
    int64_t now() const override { return 0; }
    int64_t load(const std::string& path) override { throw Failure(czech::cannotPlaySound(path, czech::sound::noSoundSystem())); }
};
}  // namespace

MediaPlayer::MediaPlayer(Form* f, std::string n) : Control(Kind::MediaPlayer, f, std::move(n)) {}
MediaPlayer::~MediaPlayer() = default;

// The device is made on first use and then kept, so a sound system must be in place before that.
// The fallback device means the reference is always valid. isOpen() and close() look at device_
// directly and so do not create one.
SoundDevice& MediaPlayer::device() {
    if (!device_) {
        SoundSystem* sys = (form() && Application::exists()) ? form()->app().soundSystem() : nullptr;
        if (sys) device_ = sys->createDevice();
        if (!device_) device_ = std::make_unique<NoSoundDevice>();
    }
    return *device_;
}

void MediaPlayer::open() {
    SoundDevice& d = device();
    if (d.isOpen()) d.close();
    d.open(fileName_);
    changed();
}
void MediaPlayer::close() {
    if (device_) device_->close();
    changed();
}
bool MediaPlayer::isOpen() const { return device_ && device_->isOpen(); }
void MediaPlayer::play() {
    device().play();
    changed();
}
void MediaPlayer::stop() {
    device().stop();
    changed();
}
void MediaPlayer::rewind() {
    device().rewind();
    changed();
}
bool MediaPlayer::playing() const { return isOpen() && device_->playing(); }
int64_t MediaPlayer::positionMs() const { return isOpen() ? device_->positionMs() : 0; }
int64_t MediaPlayer::lengthMs() const { return isOpen() ? device_->lengthMs() : 0; }

// ---- timer -------------------------------------------------------------------------------------

Timer::Timer(Form* f, std::string n) : Control(Kind::Timer, f, std::move(n)) {
    if (f) id_ = f->app().scheduler().registerTimer(this);
}

Timer::~Timer() {
    // A timer that was not registered has an id of 0. The application is checked first because the
    // scheduler belongs to it.
    if (id_ && form() && Application::exists()) form()->app().scheduler().unregisterTimer(id_);
}

void Timer::setInterval(int ms) {
    if (interval_ == ms) return;
    interval_ = ms;
    changed();
    // Changing the interval of a timer that is on starts the wait anew: the full new interval
    // counts from now.
    if (on_) reschedule();
}

void Timer::setOn(bool v) {
    if (on_ == v) return;
    on_ = v;
    changed();
    reschedule();
}

void Timer::start() {
    // Until this call the timer only remembers its settings, so setting it on while the form is
    // being laid out schedules nothing.
    started_ = true;
    reschedule();
}

void Timer::reschedule() {
    if (!id_ || !started_) return;
    Scheduler& s = form()->app().scheduler();
    // At time 1000 an interval of 250 makes it due at 1250. An interval of 0 or less cancels it,
    // even while on_ is true.
    if (on_ && interval_ > 0)
        s.schedule(this, s.now() + interval_);
    else
        s.cancel(this);
}

// ---- file-system lists -------------------------------------------------------------------------

void FileListBox::setDirectory(const std::string& d) {
    directory_ = d;
    update();
}

void FileListBox::setMask(const std::string& m) {
    mask_ = m;
    update();
}

// Reads the directory again on each call, even for the same directory and mask. The selection is
// cleared because its index could now mean another file.
void FileListBox::update() {
    setItems(directory_.empty() ? std::vector<std::string>{} : files::listFiles(directory_, mask_));
    setItemIndex(-1);
}

void DirectoryListBox::setDirectory(const std::string& d) {
    // Resolved first, so that the comparison below sees different spellings of one directory in
    // the same form.
    std::string dir = files::resolve(d);
    if (dir == directory_) return;
    directory_ = dir;
    std::vector<std::string> entries;
    if (directory_ != "/") entries.push_back("..");
    for (auto& e : files::listDirectories(directory_)) entries.push_back(e);
    setItems(entries);
    // The linked file list is filled before the event, so a handler finds both lists on the new
    // directory.
    if (fileList) fileList->setDirectory(directory_);
    fire(onChange);
}

void DirectoryListBox::userOpen(int i) {
    if (i < 0 || i >= int(items_.size())) return;
    const std::string& e = items_[size_t(i)];
    if (e == "..") {
        auto slash = directory_.find_last_of('/');
        // The parent is what precedes the last slash: "/home/user" gives "/home". For "/home" that
        // slash is at 0 and the rest would be empty, so the root is named outright.
        setDirectory(slash == 0 || slash == std::string::npos ? "/" : directory_.substr(0, slash));
    } else {
        setDirectory(files::join(directory_, e));
    }
}

DriveComboBox::DriveComboBox(Form* f, std::string n) : ComboBox(f, std::move(n), Kind::DriveComboBox) {
    // One file system, one "drive".
    setItems({"/"});
    // Written straight to the field, so choosing the only entry fires no event during
    // construction.
    text_ = "/";
    setStyle(ComboStyle::DropDownList);
}

}  // namespace forms
