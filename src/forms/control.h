#pragma once
// The controls of the form library. A control is data: its properties are the game's state
// (a cell's text and colour, a lamp's visibility, a lever's Top), and a backend only draws them.
//
// Rules every kind keeps (the simulation relies on them):
//  - a program write of a text, number or choice that leaves the value as it was runs no change
//    handler; any other such write runs the handler at once, inside the writer, nested to any depth;
//  - writes of colour, font, visibility, geometry, picture, label caption, hint and enabled state
//    run no handler (a form's resize is the one exception, see Form).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "color.h"
#include "picture.h"

namespace forms {

class Application;
class Form;
class Control;

enum class MouseButton { Left, Right, Middle };

// Shift state of an input event, as a bit set.
enum Shift : uint8_t {
    ShiftNone = 0,
    ShiftKey = 1,
    CtrlKey = 2,
    AltKey = 4,
    LeftButton = 8,
    RightButton = 16,
    MiddleButton = 32,
    DoubleClick = 64,
};
inline Shift operator|(Shift a, Shift b) { return Shift(uint8_t(a) | uint8_t(b)); }

// The virtual-key codes that key events carry and the program's key handlers compare.
namespace vk {
constexpr uint16_t Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Escape = 27,
                   Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38,
                   Right = 39, Down = 40, Delete = 46, F1 = 112, F2 = 113, F3 = 114, F4 = 115,
                   F5 = 116, F6 = 117, F7 = 118, F8 = 119, F9 = 120, F10 = 121, F11 = 122, F12 = 123;
}  // namespace vk

enum class CloseAction { None, Hide, Free, Minimize };

using NotifyEvent = std::function<void(Control& sender)>;
using MouseEvent = std::function<void(Control& sender, MouseButton button, Shift shift, int x, int y)>;
using MouseMoveEvent = std::function<void(Control& sender, Shift shift, int x, int y)>;
using KeyEvent = std::function<void(Control& sender, uint16_t& key, Shift shift)>;
// The character is a Windows-1250 byte; a handler may replace it or set it to 0 to swallow it.
using KeyPressEvent = std::function<void(Control& sender, uint8_t& key)>;
using WheelEvent = std::function<void(Control& sender, Shift shift, int delta, int x, int y, bool& handled)>;
using CloseEvent = std::function<void(Control& sender, CloseAction& action)>;

struct Font {
    std::string family = "MS Sans Serif";
    int size = 8;  // points
    bool bold = false, italic = false, underline = false, strikeOut = false;
    Color color = colors::Black;
    bool operator==(const Font&) const = default;
};

enum class Kind {
    Form, Panel, GroupBox, PageControl, TabSheet, Label, Image, Shape, Edit, SpinEdit, Memo, ComboBox,
    ListBox, CheckBox, RadioButton, CheckListBox, Button, ScrollBar, ProgressBar, MediaPlayer, Timer,
    FileListBox, DirectoryListBox, DriveComboBox,
};

// What each kind of control is, in one table: the layouts, the input rules and the backends all
// ask it instead of keeping lists of kinds of their own.
struct KindTraits {
    Kind kind;
    const char* name;  // as the layouts write it
    bool visual = false;     // draws and takes the mouse (a timer does neither)
    bool container = false;  // holds child controls
    bool takesKeys = false;  // when focused, takes the keys and shows the caret
    bool focusable = false;  // a click focuses it
    bool text = false;       // a text control: holds a text the player types or chooses
};
const KindTraits& traits(Kind kind);
// The kind a layout names, or nullptr.
const KindTraits* kindNamed(const std::string& name);
inline const char* kindName(Kind kind) { return traits(kind).name; }

enum class Alignment { Left, Right, Center };
enum class Cursor { Default, Arrow, Hand, Cross, SizeAll, SizeNS, SizeWE, IBeam, Wait, No };

class Control {
public:
    Control(Kind kind, Form* form, std::string name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    Form* form() const { return form_; }
    // "A1.TratB1": the form's name and the control's.
    std::string path() const;
    Control* parent() const { return parent_; }
    const std::vector<Control*>& children() const { return children_; }
    void setParent(Control* parent);

    // Whether the kind draws and takes input (timers do not), and whether it holds children.
    bool isVisual() const { return traits(kind_).visual; }
    bool isContainer() const { return traits(kind_).container; }
    // A decoration (a title, a table, a plate of our own) is drawn but lets the mouse through to
    // what lies below it; its children still take the mouse.
    bool decoration() const { return decoration_; }
    void setDecoration(bool v) { decoration_ = v; }

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    virtual void setLeft(int v);
    virtual void setTop(int v);
    virtual void setWidth(int v);
    virtual void setHeight(int v);
    void setBounds(int l, int t, int w, int h);

    // The control's own flag; it is drawn only when it and all its parents are visible.
    bool visible() const { return visible_; }
    virtual void setVisible(bool v);
    bool showing() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    bool effectivelyEnabled() const;
    // Whether, focused, it takes the keys (and shows the caret): its kind does, and it is shown and
    // enabled.
    bool takesKeys() const;

    Color color() const { return color_; }
    void setColor(Color c);
    const Font& font() const { return font_; }
    void setFont(const Font& f);
    void setFontColor(Color c);
    const std::string& hint() const { return hint_; }
    void setHint(const std::string& h);
    Cursor cursor() const { return cursor_; }
    void setCursor(Cursor c);
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

    // Position of the control's top-left corner in its form's client area.
    int absLeft() const;
    int absTop() const;
    // The offset of children's coordinates inside this control (tab sheets and group boxes 0,0).
    virtual int clientOriginX() const { return 0; }
    virtual int clientOriginY() const { return 0; }

    // Events. One handler may be bound to many controls; it receives the sender.
    NotifyEvent onClick, onDblClick, onChange, onEnter, onExit;
    MouseEvent onMouseDown, onMouseUp;
    MouseMoveEvent onMouseMove;
    KeyEvent onKeyDown, onKeyUp;
    KeyPressEvent onKeyPress;

    // A backend change stamp: bumped on every write that changes how the control looks.
    uint64_t stamp() const { return stamp_; }

protected:
    // Every write of a property that shows goes through here: a value that really changes is
    // stored and stamps the control, so that a backend sees which control's look changed.
    template <class T, class V>
    void set(T& field, V&& value) {
        if (field == value) return;
        field = std::forward<V>(value);
        changed();
    }
    void changed();                         // something visible changed
    void fire(const NotifyEvent& e);        // runs a handler if bound
    virtual void boundsChanged() {}
    virtual void fontChanged() {}

private:
    Kind kind_;
    Form* form_;
    std::string name_;
    Control* parent_ = nullptr;
    std::vector<Control*> children_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true, enabled_ = true, decoration_ = false;
    Color color_ = colors::BtnFace;
    Font font_;
    std::string hint_;
    Cursor cursor_ = Cursor::Default;
    int tag_ = 0;
    uint64_t stamp_ = 0;
    bool changePending_ = false;
    void listChange(Form& f);  // the first change since the backend last looked
    friend class Form;
};

// ---- containers -----------------------------------------------------------------------------

enum class Bevel { None, Lowered, Raised };

class Panel : public Control {
public:
    Panel(Form* f, std::string n) : Control(Kind::Panel, f, std::move(n)) {}
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    Bevel bevelOuter() const { return bevelOuter_; }
    void setBevelOuter(Bevel b) { set(bevelOuter_, b); }
    Bevel bevelInner() const { return bevelInner_; }
    void setBevelInner(Bevel b) { set(bevelInner_, b); }
    bool border() const { return border_; }  // a single-line border
    void setBorder(bool b) { set(border_, b); }
    int bevelWidth() const { return bevelWidth_; }
    void setBevelWidth(int w) { set(bevelWidth_, w); }

private:
    std::string caption_;
    Bevel bevelOuter_ = Bevel::Raised, bevelInner_ = Bevel::None;
    bool border_ = false;
    int bevelWidth_ = 1;
};

class GroupBox : public Control {
public:
    GroupBox(Form* f, std::string n) : Control(Kind::GroupBox, f, std::move(n)) {}
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);

private:
    std::string caption_;
};

class TabSheet;

class PageControl : public Control {
public:
    PageControl(Form* f, std::string n) : Control(Kind::PageControl, f, std::move(n)) {}
    // The pages in order; only the active one is visible.
    std::vector<TabSheet*> pages() const;
    TabSheet* activePage() const { return active_; }
    void setActivePage(TabSheet* page);
    // Sheets fill the control below the row of tabs.
    static constexpr int TabHeight = 22;
    void placePage(TabSheet* page) const;
    NotifyEvent onTabChange;  // a user's choice of another tab
    void userSelectPage(TabSheet* page);

protected:
    void boundsChanged() override;

private:
    TabSheet* active_ = nullptr;
};

class TabSheet : public Control {
public:
    TabSheet(Form* f, std::string n) : Control(Kind::TabSheet, f, std::move(n)) {}
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    // Whether its tab shows in the row of tabs; a hidden tab is never shown.
    bool tabVisible() const { return tabVisible_; }
    void setTabVisible(bool v);
    PageControl* pageControl() const;

private:
    std::string caption_;
    bool tabVisible_ = true;
};

// ---- graphic controls -----------------------------------------------------------------------

enum class TextLayout { Top, Center, Bottom };

class Label : public Control {
public:
    Label(Form* f, std::string n) : Control(Kind::Label, f, std::move(n)) {}
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool v);
    bool transparent() const { return transparent_; }
    void setTransparent(bool v);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    TextLayout layout() const { return layout_; }
    void setLayout(TextLayout l);
    // Recomputes the size from the text when autoSize is on.
    void adjustSize();

protected:
    // A new font changes the text's size.
    void fontChanged() override { adjustSize(); }

private:
    std::string caption_;
    bool autoSize_ = true, transparent_ = false, wordWrap_ = false;
    Alignment alignment_ = Alignment::Left;
    TextLayout layout_ = TextLayout::Top;
};

class Image : public Control {
public:
    Image(Form* f, std::string n) : Control(Kind::Image, f, std::move(n)) {}
    const PicturePtr& picture() const { return picture_; }
    // Assigning a picture shares it (pictures are immutable); with autoSize the image takes its size.
    void setPicture(PicturePtr p);
    // Copies another image's picture (and, with autoSize, its size).
    void assignFrom(const Image& other) { setPicture(other.picture()); }
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool v);
    bool stretch() const { return stretch_; }
    void setStretch(bool v);
    bool transparent() const { return transparent_; }
    void setTransparent(bool v);
    bool center() const { return center_; }
    void setCenter(bool v);

private:
    PicturePtr picture_;
    bool autoSize_ = false, stretch_ = false, transparent_ = false, center_ = false;
};

enum class ShapeType { Rectangle, Square, RoundRect, RoundSquare, Ellipse, Circle };
enum class BrushStyle { Solid, Clear };
enum class PenStyle { Solid, Dash, Dot, Clear };

class Shape : public Control {
public:
    Shape(Form* f, std::string n) : Control(Kind::Shape, f, std::move(n)) {}
    ShapeType shape() const { return shape_; }
    void setShape(ShapeType s);
    Color penColor() const { return penColor_; }
    void setPenColor(Color c);
    int penWidth() const { return penWidth_; }
    void setPenWidth(int w);
    PenStyle penStyle() const { return penStyle_; }
    void setPenStyle(PenStyle s);
    Color brushColor() const { return brushColor_; }
    void setBrushColor(Color c);
    BrushStyle brushStyle() const { return brushStyle_; }
    void setBrushStyle(BrushStyle s);

private:
    ShapeType shape_ = ShapeType::Rectangle;
    Color penColor_ = colors::Black;
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    Color brushColor_ = colors::White;
    BrushStyle brushStyle_ = BrushStyle::Solid;
};

// ---- text controls --------------------------------------------------------------------------

class TextControl : public Control {
public:
    using Control::Control;
    const std::string& text() const { return text_; }
    // Program write; runs onChange when the text really changes.
    virtual void setText(const std::string& t);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool v);
    // The sunken border of the box; a field without one is its colour alone (a form to fill in).
    bool border() const { return border_; }
    void setBorder(bool v) { set(border_, v); }
    // A player's edit (typing, pasting, choosing): the same rule, one change per call.
    virtual void userSetText(const std::string& t);
    // A typed character (Windows-1250) after the key-press handlers: inserted at the end;
    // backspace (8) removes the last character. Read-only controls take nothing.
    virtual void userTypeChar(uint8_t c);
    // Focus leaves the control.
    virtual void focusLost() {}

protected:
    // Called by every write of the text, after it is stored and before anything is told of it.
    virtual void textStored() {}

    std::string text_;
    bool readOnly_ = false;
    bool border_ = true;
};

class Edit : public TextControl {
public:
    Edit(Form* f, std::string n) : TextControl(Kind::Edit, f, std::move(n)) { setColor(colors::Window); }
    // The most characters a player can type in (0: no limit); program writes are not limited.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int n) { set(maxLength_, n); }
    void userTypeChar(uint8_t c) override;

private:
    int maxLength_ = 0;
};

class SpinEdit : public TextControl {
public:
    SpinEdit(Form* f, std::string n);
    // The text as a whole number; a text that is not one (also empty) reads as minValue.
    int64_t value() const { return isNumber_ ? number_ : min_; }
    // Clamped into [minValue, maxValue] when they differ; written as decimal text.
    void setValue(int64_t v);
    int64_t minValue() const { return min_; }
    int64_t maxValue() const { return max_; }
    void setRange(int64_t min, int64_t max) { min_ = min; max_ = max; changed(); }
    int64_t increment() const { return increment_; }
    void setIncrement(int64_t v) { set(increment_, v); }
    // The spin buttons: value +- increment.
    void userSpin(int direction);
    // Leaving the field clamps a typed value that is out of range.
    void focusLost() override;
    // By hand the field takes digits and signs only.
    void userTypeChar(uint8_t c) override;
    int64_t clamp(int64_t v) const;

private:
    void textStored() override;

    int64_t min_ = 0, max_ = 0, increment_ = 1;
    // The text's own parse, renewed by every write of it: counters and clock cells are read many
    // times a tick. `plain_`: the text is exactly the number's decimal form, as setValue writes it.
    int64_t number_ = 0;
    bool isNumber_ = true, plain_ = true;
};

// Lines of text. Reading or writing a line past the end fails.
class Memo : public TextControl {
public:
    Memo(Form* f, std::string n) : TextControl(Kind::Memo, f, std::move(n)) { setColor(colors::Window); }
    int lineCount() const { return int(lines_.size()); }
    const std::vector<std::string>& lines() const { return lines_; }
    // Inline: the clock's lines are read many times a tick.
    const std::string& line(int i) const {
        if (unsigned(i) >= lines_.size()) [[unlikely]]
            noLine(i);
        return lines_[size_t(i)];
    }
    void setLine(int i, const std::string& s);
    void setLines(const std::vector<std::string>& lines);
    void addLine(const std::string& s);
    void clear() { setLines({}); }
    void setText(const std::string& t) override;
    void userSetText(const std::string& t) override;
    void userTypeChar(uint8_t c) override;

private:
    void syncText();
    [[noreturn]] void noLine(int i) const;
    std::vector<std::string> lines_;
};

enum class ComboStyle { DropDown, DropDownList };

class ComboBox : public TextControl {
public:
    ComboBox(Form* f, std::string n, Kind k = Kind::ComboBox) : TextControl(k, f, std::move(n)) { setColor(colors::Window); }
    const std::vector<std::string>& items() const { return items_; }
    void setItems(std::vector<std::string> items) { set(items_, std::move(items)); }
    ComboStyle style() const { return style_; }
    void setStyle(ComboStyle s) { set(style_, s); }
    int itemIndex() const;
    // A program write of the index sets the text and runs nothing.
    void setItemIndex(int i);
    // A player's choice from the drop-down: the text changes (change handler), then onSelect.
    void userSelect(int i);
    // A drop-down list takes no typed text; its text is always one of its items.
    void userTypeChar(uint8_t c) override;
    NotifyEvent onSelect;

private:
    std::vector<std::string> items_;
    ComboStyle style_ = ComboStyle::DropDown;
};

class ListBox : public Control {
public:
    ListBox(Form* f, std::string n, Kind k = Kind::ListBox) : Control(k, f, std::move(n)) { setColor(colors::Window); }
    const std::vector<std::string>& items() const { return items_; }
    void setItems(std::vector<std::string> items);
    int itemIndex() const { return itemIndex_; }
    // A program write runs nothing; the list scrolls to show the item.
    void setItemIndex(int i);
    // A player's click on an item: selects it, then runs onClick.
    void userClickItem(int i);
    int itemHeight() const { return itemHeight_; }
    void setItemHeight(int h) { set(itemHeight_, h); }
    // A player's Up (-1) or Down (+1) on the focused list: the item before or after the selected
    // one (the first when none is) is selected, then onClick runs, as for a click.
    void userStep(int direction);
    // The rows start inside the sunken border; the row at a local y, or -1 on the border, below
    // the last item or outside the box.
    static constexpr int BorderWidth = 2;
    int itemAt(int y) const;
    // A list with more items than rows shows them from its top item and scrolls with the arrows
    // of a bar along its right side (parts::listScroll).
    int visibleRows() const;
    bool scrolls() const { return int(items_.size()) > visibleRows(); }
    int topIndex() const { return topIndex_; }
    void setTopIndex(int i);

protected:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    int topIndex_ = 0;

private:
    int itemHeight_ = 13;
};

class CheckListBox : public ListBox {
public:
    CheckListBox(Form* f, std::string n) : ListBox(f, std::move(n), Kind::CheckListBox) {}
    bool checked(int i) const;
    void setChecked(int i, bool v);
    // A click on an item's box toggles it and runs onClickCheck.
    void userToggle(int i);
    NotifyEvent onClickCheck;

private:
    std::vector<bool> checked_;
};

// ---- buttons --------------------------------------------------------------------------------

class CheckBox : public Control {
public:
    CheckBox(Form* f, std::string n, Kind k = Kind::CheckBox) : Control(k, f, std::move(n)) {}
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    bool checked() const { return checked_; }
    // A change, by the program or by the player, runs onClick; an unchanged write runs nothing.
    virtual void setChecked(bool v);
    // A player's click toggles (a radio button only checks itself).
    virtual void userClick();

protected:
    std::string caption_;
    bool checked_ = false;
};

class RadioButton : public CheckBox {
public:
    RadioButton(Form* f, std::string n) : CheckBox(f, std::move(n), Kind::RadioButton) {}
    // Checking one unchecks its siblings.
    void setChecked(bool v) override;
    void userClick() override { setChecked(true); }
};

class Button : public Control {
public:
    Button(Form* f, std::string n) : Control(Kind::Button, f, std::move(n)) {}
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);

private:
    std::string caption_;
};

// ---- ranges ---------------------------------------------------------------------------------

class ScrollBar : public Control {
public:
    ScrollBar(Form* f, std::string n) : Control(Kind::ScrollBar, f, std::move(n)) {}
    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool h) { set(horizontal_, h); }
    int min() const { return min_; }
    int max() const { return max_; }
    int position() const { return position_; }
    // Clamped into the range; runs onChange only when the position really moves.
    void setPosition(int p);
    void setRange(int min, int max);
    int smallChange() const { return smallChange_; }
    void setSmallChange(int v) { set(smallChange_, v); }
    int largeChange() const { return largeChange_; }
    void setLargeChange(int v) { set(largeChange_, v); }
    int pageSize() const { return pageSize_; }
    void setPageSize(int v) { set(pageSize_, v); }
    void userSetPosition(int p) { setPosition(p); }

private:
    int min_ = 0, max_ = 100, position_ = 0;
    int smallChange_ = 1, largeChange_ = 1, pageSize_ = 0;
    bool horizontal_ = true;
};

class ProgressBar : public Control {
public:
    ProgressBar(Form* f, std::string n) : Control(Kind::ProgressBar, f, std::move(n)) {}
    int min() const { return min_; }
    int max() const { return max_; }
    int position() const { return position_; }
    void setPosition(int p);
    void setRange(int min, int max);

private:
    int min_ = 0, max_ = 100, position_ = 0;
};

// ---- components -----------------------------------------------------------------------------

class SoundDevice;

// A media player: one sound device for one wave file. Its operations fail with
// "No MCI device open" while it is not open.
class MediaPlayer : public Control {
public:
    MediaPlayer(Form* f, std::string n);
    ~MediaPlayer() override;
    const std::string& fileName() const { return fileName_; }
    void setFileName(std::string name) { set(fileName_, std::move(name)); }
    void open();
    void close();
    bool isOpen() const;
    void play();
    void stop();
    void rewind();
    bool playing() const;
    int64_t positionMs() const;
    int64_t lengthMs() const;

private:
    SoundDevice& device();
    std::unique_ptr<SoundDevice> device_;
    std::string fileName_;
};

class Scheduler;

// A periodic timer. Writing the value it already has does nothing; switching it on, or changing
// its interval while on, restarts its period from now. At its due time it first schedules its
// next due (due + interval), then runs its handler.
class Timer : public Control {
public:
    Timer(Form* f, std::string n);
    ~Timer() override;
    int interval() const { return interval_; }
    void setInterval(int ms);
    // Timers use their own on/off flag; Control::enabled is not used for them.
    bool on() const { return on_; }
    void setOn(bool v);
    NotifyEvent onTimer;
    uint64_t id() const { return id_; }
    // Called by the form when it is ready: a timer stored as on starts then.
    void start();

private:
    friend class Scheduler;
    void reschedule();
    int interval_ = 1000;
    bool on_ = false;
    bool started_ = false;
    uint64_t id_ = 0;
};

// ---- file-system lists ----------------------------------------------------------------------

class FileListBox : public ListBox {
public:
    FileListBox(Form* f, std::string n) : ListBox(f, std::move(n), Kind::FileListBox) {}
    const std::string& directory() const { return directory_; }
    void setDirectory(const std::string& d);
    const std::string& mask() const { return mask_; }
    void setMask(const std::string& m);
    void update();  // re-reads the directory

private:
    std::string directory_, mask_ = "*.*";
};

class DirectoryListBox : public ListBox {
public:
    DirectoryListBox(Form* f, std::string n) : ListBox(f, std::move(n), Kind::DirectoryListBox) {}
    const std::string& directory() const { return directory_; }
    // Changing the directory re-reads it and runs onChange.
    void setDirectory(const std::string& d);
    // A player's double click on an entry opens it (".." goes up).
    void userOpen(int i);
    FileListBox* fileList = nullptr;  // kept pointing at this directory

private:
    std::string directory_;
};

class DriveComboBox : public ComboBox {
public:
    DriveComboBox(Form* f, std::string n);
    DirectoryListBox* dirList = nullptr;
};

// ---- casts ----------------------------------------------------------------------------------

template <class T>
T* as(Control* c) { return dynamic_cast<T*>(c); }

}  // namespace forms
