/*
 * Builds a form and its controls from a layout document, which is either JSON text or MessagePack.
 * The form's own properties come first, then each listed control is created, adopted under its
 * parent and given its properties; page choices and event handlers follow once the controls exist.
 * The same path serves as a checker: without a handler registry it decodes the named pictures at
 * once and tests event names without binding anything. Pictures and embedded files sit in one
 * process-wide store, so layouts naming the same path share a picture. The first mistake throws a
 * LayoutFailure that tells the control and property concerned, leaving the form partly built.
 */
#include "layout.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <type_traits>

#include "application.h"
#include "handlers.h"

namespace forms {

using nlohmann::json;

// The registry is a function-local static, built on the first call, so code that runs during
// static initialisation also gets a constructed object.
HandlerRegistry& HandlerRegistry::global() {
    static HandlerRegistry r;
    return r;
}

namespace {

// Both maps are keyed by the embedded path. An entry in decoded may still be waiting for its
// pixels, since deferred pictures are kept there too; Picture::decoded() tells the two apart.
struct PictureStore {
    std::map<std::string, EmbeddedFile> files;
    std::map<std::string, PicturePtr> decoded;
};

PictureStore& pictureStore() {
    static PictureStore s;
    return s;
}

// Carries the place in the layout that is being read, so that the converters below can report a
// bad value without knowing whose it is. It is not thrown itself: fail throws a LayoutFailure made
// from it. An index of -1 with an empty control name stands for the form or the document as a
// whole.
class LayoutError {
public:
    LayoutError(std::string file, std::string control, int index = -1)
        : file_(std::move(file)), control_(std::move(control)), index_(index) {}
    // Being [[noreturn]], this lets callers go on as if the check had passed, and lets toEnum end
    // without a return statement.
    [[noreturn]] void fail(const std::string& property, const std::string& what) const {
        throw LayoutFailure(file_, index_, control_, property, what);
    }

private:
    std::string file_, control_;
    int index_;
};

Color toColor(const json& v, const LayoutError& err, const std::string& prop) {
    // The size is checked before the elements are indexed. [0, 255, 0] passes, [0, 255] fails
    // here, [0, 1.5, 0] fails the number test in the loop and [0, 256, 0] fails the range test, so
    // the narrowing to uint8_t below loses nothing.
    if (!v.is_array() || v.size() != 3) err.fail(prop, "a colour is [r, g, b]");
    int c[3];
    for (int i = 0; i < 3; ++i) {
        if (!v[size_t(i)].is_number_integer()) err.fail(prop, "a colour is [r, g, b]");
        c[i] = v[size_t(i)].get<int>();
        if (c[i] < 0 || c[i] > 255) err.fail(prop, "colour components are 0 to 255");
    }
    return Color(uint8_t(c[0]), uint8_t(c[1]), uint8_t(c[2]));
}

int toInt(const json& v, const LayoutError& err, const std::string& prop) {
    // The test is on the JSON type, not on the value: 20 is accepted, while 20.0 and "20" are
    // refused.
    if (!v.is_number_integer()) err.fail(prop, "expected a whole number");
    return v.get<int>();
}

bool toBool(const json& v, const LayoutError& err, const std::string& prop) {
    // Numbers do not count as booleans here, so 0 and 1 are refused, unlike in the step language
    // where they set a check box.
    if (!v.is_boolean()) err.fail(prop, "expected true or false");
    return v.get<bool>();
}

std::string toStr(const json& v, const LayoutError& err, const std::string& prop) {
    if (!v.is_string()) err.fail(prop, "expected a text");
    return v.get<std::string>();
}

// An empty list gives an empty vector. One element that is not a text fails the whole property, so
// a caller's setter does not run with part of a list.
std::vector<std::string> toStrings(const json& v, const LayoutError& err, const std::string& prop) {
    if (!v.is_array()) err.fail(prop, "expected a list of texts");
    std::vector<std::string> out;
    for (auto& e : v) out.push_back(toStr(e, err, prop));
    return out;
}

template <class E>
E toEnum(const json& v, const LayoutError& err, const std::string& prop, std::initializer_list<std::pair<const char*, E>> names) {
    std::string s = toStr(v, err, prop);
    // Collects the names passed over, so that a miss can list the choices. The match is exact and
    // case-sensitive: an alignment of "Left" fails with 'Left' is not one of left, right, center.
    std::string all;
    for (auto& [n, e] : names) {
        if (s == n) return e;
        all += all.empty() ? "" : ", ";
        all += n;
    }
    err.fail(prop, "'" + s + "' is not one of " + all);
}

// Starts from the font passed in, which is the control's present one, and replaces just the parts
// the layout names. {"bold": true} thus keeps the family, size and colour. Errors are reported
// under the dotted name, such as font.size.
Font toFont(const json& v, Font f, const LayoutError& err) {
    if (!v.is_object()) err.fail("font", "expected an object");
    for (auto& [k, val] : v.items()) {
        if (k == "family") f.family = toStr(val, err, "font.family");
        else if (k == "size") f.size = toInt(val, err, "font.size");
        else if (k == "bold") f.bold = toBool(val, err, "font.bold");
        else if (k == "italic") f.italic = toBool(val, err, "font.italic");
        else if (k == "underline") f.underline = toBool(val, err, "font.underline");
        else if (k == "strikeOut") f.strikeOut = toBool(val, err, "font.strikeOut");
        else if (k == "color") f.color = toColor(val, err, "font.color");
        else err.fail("font." + k, "unknown property");
    }
    return f;
}

Kind toKind(const std::string& s, const LayoutError& err) {
    const KindTraits* t = kindNamed(s);
    // A form is a known kind, but it cannot stand in the list of controls, so it is refused like
    // an unknown one. This also keeps makeControl from returning null to build.
    if (!t || t->kind == Kind::Form) err.fail("kind", "unknown kind '" + s + "'");
    return t->kind;
}

// The class made here must agree with what kind() later reports, because applyKind, applyLate and
// bindEvents choose their static_cast by that kind. A new kind needs a case here and in applyKind,
// plus one in applyLate if its properties depend on each other.
std::unique_ptr<Control> makeControl(Kind k, Form* f, const std::string& n) {
    switch (k) {
        case Kind::Panel: return std::make_unique<Panel>(f, n);
        case Kind::GroupBox: return std::make_unique<GroupBox>(f, n);
        case Kind::PageControl: return std::make_unique<PageControl>(f, n);
        case Kind::TabSheet: return std::make_unique<TabSheet>(f, n);
        case Kind::Label: return std::make_unique<Label>(f, n);
        case Kind::Image: return std::make_unique<Image>(f, n);
        case Kind::Shape: return std::make_unique<Shape>(f, n);
        case Kind::Edit: return std::make_unique<Edit>(f, n);
        case Kind::SpinEdit: return std::make_unique<SpinEdit>(f, n);
        case Kind::Memo: return std::make_unique<Memo>(f, n);
        case Kind::ComboBox: return std::make_unique<ComboBox>(f, n);
        case Kind::ListBox: return std::make_unique<ListBox>(f, n);
        case Kind::CheckBox: return std::make_unique<CheckBox>(f, n);
        case Kind::RadioButton: return std::make_unique<RadioButton>(f, n);
        case Kind::CheckListBox: return std::make_unique<CheckListBox>(f, n);
        case Kind::Button: return std::make_unique<Button>(f, n);
        case Kind::ScrollBar: return std::make_unique<ScrollBar>(f, n);
        case Kind::ProgressBar: return std::make_unique<ProgressBar>(f, n);
        case Kind::MediaPlayer: return std::make_unique<MediaPlayer>(f, n);
        case Kind::Timer: return std::make_unique<Timer>(f, n);
        case Kind::FileListBox: return std::make_unique<FileListBox>(f, n);
        case Kind::DirectoryListBox: return std::make_unique<DirectoryListBox>(f, n);
        case Kind::DriveComboBox: return std::make_unique<DriveComboBox>(f, n);
        case Kind::Form: break;
    }
    return nullptr;
}

// How a layout's pictures are made. The program defers decoding: a picture's size is read from its
// header, which is all that building a window needs, and its pixels are decoded when first drawn
// (or ahead of that, off the start path). Checking a layout decodes every picture it names at once,
// so that a picture the program could not draw fails the build.
enum class Decode { Deferred, Now };

PicturePtr loadPicture(const std::string& path, const LayoutError& err, Decode how) {
    PictureStore& s = pictureStore();
    auto d = s.decoded.find(path);
    // A check does not stop at a cached picture: the entry may be a deferred one whose pixels have
    // not been tried, so Decode::Now goes on and decodes the file again.
    if (d != s.decoded.end() && how == Decode::Deferred) return d->second;
    auto f = s.files.find(path);
    // The path must match an embedded file's path exactly; the disk is not searched.
    if (f == s.files.end()) err.fail("picture", "'" + path + "' is not embedded");
    PicturePtr p;
    try {
        const EmbeddedFile& e = f->second;
        p = how == Decode::Now ? Picture::fromMemory(e.data, e.size, path) : Picture::deferred(e.data, e.size, path, e.readOnlyImage);
    } catch (const Failure& e) {
        // Turns a picture failure into a layout failure, so the message also names the layout and
        // the control that asked for the picture.
        err.fail("picture", e.what());
    }
    // A picture already in the store is kept even after a fresh decode, so controls that hold it
    // and later ones go on sharing the same object. The iterator is still valid here, as nothing
    // has been inserted since the lookup.
    if (d != s.decoded.end()) return d->second;
    s.decoded[path] = p;
    return p;
}

// Properties every control has. Returns false when the key is not one of them.
bool applyCommon(Control& c, const std::string& k, const json& v, const LayoutError& err) {
    // These four are handled by build itself. They are accepted here because the property loop
    // offers every key of the control, and a false from both applyCommon and applyKind is reported
    // as an unknown property.
    if (k == "kind" || k == "name" || k == "parent" || k == "events") return true;
    if (c.kind() == Kind::Timer && k == "enabled") return false;  // a timer's on/off state
    // From here on the result tells only whether the key was recognised. A recognised key with a
    // bad value does not return false; its converter throws.
    if (k == "left") c.setLeft(toInt(v, err, k));
    else if (k == "top") c.setTop(toInt(v, err, k));
    else if (k == "width") c.setWidth(toInt(v, err, k));
    else if (k == "height") c.setHeight(toInt(v, err, k));
    else if (k == "visible") c.setVisible(toBool(v, err, k));
    else if (k == "enabled") c.setEnabled(toBool(v, err, k));
    else if (k == "color") c.setColor(toColor(v, err, k));
    else if (k == "font") c.setFont(toFont(v, c.font(), err));
    else if (k == "fontColor") c.setFontColor(toColor(v, err, k));
    else if (k == "hint") c.setHint(toStr(v, err, k));
    else if (k == "tag") c.setTag(toInt(v, err, k));
    else if (k == "decoration") c.setDecoration(toBool(v, err, k));
    else if (k == "cursor")
        c.setCursor(toEnum<Cursor>(v, err, k,
                                   {{"default", Cursor::Default}, {"arrow", Cursor::Arrow}, {"hand", Cursor::Hand},
                                    {"cross", Cursor::Cross}, {"sizeAll", Cursor::SizeAll}, {"sizeNS", Cursor::SizeNS},
                                    {"sizeWE", Cursor::SizeWE}, {"iBeam", Cursor::IBeam}, {"wait", Cursor::Wait},
                                    {"no", Cursor::No}}));
    else return false;
    return true;
}

// Shared by the inner and outer bevel. The array behind a named initializer_list lives as long as
// the list, here until the program ends, so passing it on to toEnum leaves nothing dangling.
const std::initializer_list<std::pair<const char*, Bevel>> bevels = {
    {"none", Bevel::None}, {"lowered", Bevel::Lowered}, {"raised", Bevel::Raised}};

// Properties of each kind. Each returns false when the key is not one of them.

bool applyPanel(Panel& p, const std::string& k, const json& v, const LayoutError& err) {
    // Tests just the panel's own keys. Sizes, colours and the like have been taken by applyCommon
    // before, which holds for the other functions of this group as well.
    if (k == "caption") p.setCaption(toStr(v, err, k));
    else if (k == "bevelOuter") p.setBevelOuter(toEnum<Bevel>(v, err, k, bevels));
    else if (k == "bevelInner") p.setBevelInner(toEnum<Bevel>(v, err, k, bevels));
    else if (k == "border") p.setBorder(toBool(v, err, k));
    else if (k == "bevelWidth") p.setBevelWidth(toInt(v, err, k));
    else return false;
    return true;
}

bool applyTabSheet(TabSheet& t, const std::string& k, const json& v, const LayoutError& err) {
    if (k == "caption") t.setCaption(toStr(v, err, k));
    else if (k == "tabVisible") t.setTabVisible(toBool(v, err, k));
    else return false;
    return true;
}

bool applyLabel(Label& l, const std::string& k, const json& v, const LayoutError& err) {
    if (k == "caption") l.setCaption(toStr(v, err, k));
    else if (k == "autoSize") l.setAutoSize(toBool(v, err, k));
    else if (k == "transparent") l.setTransparent(toBool(v, err, k));
    else if (k == "wordWrap") l.setWordWrap(toBool(v, err, k));
    else if (k == "alignment")
        l.setAlignment(toEnum<Alignment>(v, err, k, {{"left", Alignment::Left}, {"right", Alignment::Right}, {"center", Alignment::Center}}));
    else if (k == "layout")
        l.setLayout(toEnum<TextLayout>(v, err, k, {{"top", TextLayout::Top}, {"center", TextLayout::Center}, {"bottom", TextLayout::Bottom}}));
    else return false;
    return true;
}

bool applyImage(Image& i, const std::string& k, const json& v, const LayoutError& err, Decode pictures) {
    // The one property that uses the decode mode, which is why applyKind passes it to images
    // alone. Two images naming the same path receive the same stored picture.
    if (k == "picture") i.setPicture(loadPicture(toStr(v, err, k), err, pictures));
    else if (k == "autoSize") i.setAutoSize(toBool(v, err, k));
    else if (k == "stretch") i.setStretch(toBool(v, err, k));
    else if (k == "transparent") i.setTransparent(toBool(v, err, k));
    else if (k == "center") i.setCenter(toBool(v, err, k));
    else return false;
    return true;
}

bool applyShape(Shape& s, const std::string& k, const json& v, const LayoutError& err) {
    if (k == "shape")
        s.setShape(toEnum<ShapeType>(v, err, k,
                                     {{"rectangle", ShapeType::Rectangle}, {"square", ShapeType::Square},
                                      {"roundRect", ShapeType::RoundRect}, {"roundSquare", ShapeType::RoundSquare},
                                      {"ellipse", ShapeType::Ellipse}, {"circle", ShapeType::Circle}}));
    else if (k == "penColor") s.setPenColor(toColor(v, err, k));
    else if (k == "penWidth") s.setPenWidth(toInt(v, err, k));
    else if (k == "penStyle")
        s.setPenStyle(toEnum<PenStyle>(v, err, k, {{"solid", PenStyle::Solid}, {"dash", PenStyle::Dash}, {"dot", PenStyle::Dot}, {"clear", PenStyle::Clear}}));
    else if (k == "brushColor") s.setBrushColor(toColor(v, err, k));
    else if (k == "brushStyle")
        s.setBrushStyle(toEnum<BrushStyle>(v, err, k, {{"solid", BrushStyle::Solid}, {"clear", BrushStyle::Clear}}));
    else return false;
    return true;
}

// The keys arrive in alphabetical order, so maxLength and readOnly are already set when text is.
// Renaming a key could change that order.
bool applyEdit(Edit& e, const std::string& k, const json& v, const LayoutError& err) {
    if (k == "text") e.setText(toStr(v, err, k));
    else if (k == "readOnly") e.setReadOnly(toBool(v, err, k));
    else if (k == "maxLength") e.setMaxLength(toInt(v, err, k));
    else if (k == "border") e.setBorder(toBool(v, err, k));
    else return false;
    return true;
}

bool applySpinEdit(SpinEdit& s, const std::string& k, const json& v, const LayoutError& err) {
    // Returning true marks these keys as known without reading them; applyLate converts and checks
    // them. In alphabetical order maxValue would come before minValue, and a range needs both ends
    // at once.
    if (k == "minValue" || k == "maxValue" || k == "value") return true;  // applied together
    if (k == "text") s.setText(toStr(v, err, k));
    else if (k == "readOnly") s.setReadOnly(toBool(v, err, k));
    else if (k == "increment") s.setIncrement(toInt(v, err, k));
    else return false;
    return true;
}

bool applyMemo(Memo& m, const std::string& k, const json& v, const LayoutError& err) {
    if (k == "lines") m.setLines(toStrings(v, err, k));
    else if (k == "readOnly") m.setReadOnly(toBool(v, err, k));
    else if (k == "border") m.setBorder(toBool(v, err, k));
    else return false;
    return true;
}

// Also used for drive combo boxes. In the alphabetical order of the keys, items and style come
// before text, so the text is set on a box that already has its list and its style. An itemIndex
// is left to applyLate and is set after the text.
bool applyComboBox(ComboBox& cb, const std::string& k, const json& v, const LayoutError& err) {
    if (k == "items") cb.setItems(toStrings(v, err, k));
    else if (k == "text") cb.setText(toStr(v, err, k));
    else if (k == "itemIndex") return true;  // applied once the items are known
    else if (k == "readOnly") cb.setReadOnly(toBool(v, err, k));
    else if (k == "style")
        cb.setStyle(toEnum<ComboStyle>(v, err, k, {{"dropDown", ComboStyle::DropDown}, {"dropDownList", ComboStyle::DropDownList}}));
    else return false;
    return true;
}

// Serves the four list kinds. The mask is taken for a file list alone, so on a plain list box it
// ends as an unknown property; checked, by contrast, is let through for each of the four, though
// applyLate reads it just for a check list.
bool applyListBox(ListBox& lb, const std::string& k, const json& v, const LayoutError& err) {
    if (k == "items") lb.setItems(toStrings(v, err, k));
    else if (k == "itemIndex" || k == "checked") return true;  // applied once the items are known
    else if (k == "itemHeight") lb.setItemHeight(toInt(v, err, k));
    else if (k == "mask" && lb.kind() == Kind::FileListBox) static_cast<FileListBox&>(lb).setMask(toStr(v, err, k));
    else return false;
    return true;
}

// Radio buttons come here too, through a cast to CheckBox&, so RadioButton has to stay derived
// from CheckBox.
bool applyCheckBox(CheckBox& cb, const std::string& k, const json& v, const LayoutError& err) {
    if (k == "caption") cb.setCaption(toStr(v, err, k));
    else if (k == "checked") cb.setChecked(toBool(v, err, k));
    else return false;
    return true;
}

bool applyScrollBar(ScrollBar& s, const std::string& k, const json& v, const LayoutError& err) {
    // A position means something only within its range, so the three wait for applyLate. Line,
    // page and direction settings do not depend on them and are applied at once.
    if (k == "min" || k == "max" || k == "position") return true;  // applied together
    if (k == "horizontal") s.setHorizontal(toBool(v, err, k));
    else if (k == "smallChange") s.setSmallChange(toInt(v, err, k));
    else if (k == "largeChange") s.setLargeChange(toInt(v, err, k));
    else if (k == "pageSize") s.setPageSize(toInt(v, err, k));
    else return false;
    return true;
}

bool applyTimer(Timer& t, const std::string& k, const json& v, const LayoutError& err) {
    // The enabled key arrives here because applyCommon passes it over for timers; it drives setOn
    // instead of setEnabled.
    if (k == "interval") t.setInterval(toInt(v, err, k));
    else if (k == "enabled") t.setOn(toBool(v, err, k));
    else return false;
    return true;
}

// A kind whose one property of its own is a text.
template <class C, class Text>
bool applyOneText(Control& c, const char* property, void (C::*set)(Text), const std::string& k, const json& v,
                  const LayoutError& err) {
    // The key is compared before the value is converted, so another key's value is not required to
    // be a text. Both C and the setter's parameter type are deduced from the member pointer, so
    // setters taking a string by value or by reference both fit. The caller must pass a control
    // that really is a C.
    if (k != property) return false;
    (static_cast<C&>(c).*set)(toStr(v, err, k));
    return true;
}

// Properties of the control's kind. Returns false when the key is not one of them.
bool applyKind(Control& c, const std::string& k, const json& v, const LayoutError& err, Decode pictures) {
    // The casts rely on kind() alone and are not checked at run time. The switch has no default,
    // so a compiler that warns about unhandled enumerators will point here when a kind is added.
    switch (c.kind()) {
        case Kind::Panel: return applyPanel(static_cast<Panel&>(c), k, v, err);
        case Kind::GroupBox: return applyOneText(c, "caption", &GroupBox::setCaption, k, v, err);
        case Kind::PageControl: return k == "activePage";  // applied once all pages exist
        case Kind::TabSheet: return applyTabSheet(static_cast<TabSheet&>(c), k, v, err);
        case Kind::Label: return applyLabel(static_cast<Label&>(c), k, v, err);
        case Kind::Image: return applyImage(static_cast<Image&>(c), k, v, err, pictures);
        case Kind::Shape: return applyShape(static_cast<Shape&>(c), k, v, err);
        case Kind::Edit: return applyEdit(static_cast<Edit&>(c), k, v, err);
        case Kind::SpinEdit: return applySpinEdit(static_cast<SpinEdit&>(c), k, v, err);
        case Kind::Memo: return applyMemo(static_cast<Memo&>(c), k, v, err);
        case Kind::ComboBox:
        case Kind::DriveComboBox: return applyComboBox(static_cast<ComboBox&>(c), k, v, err);
        case Kind::ListBox:
        case Kind::CheckListBox:
        case Kind::FileListBox:
        case Kind::DirectoryListBox: return applyListBox(static_cast<ListBox&>(c), k, v, err);
        case Kind::CheckBox:
        case Kind::RadioButton: return applyCheckBox(static_cast<CheckBox&>(c), k, v, err);
        case Kind::Button: return applyOneText(c, "caption", &Button::setCaption, k, v, err);
        case Kind::ScrollBar: return applyScrollBar(static_cast<ScrollBar&>(c), k, v, err);
        case Kind::ProgressBar: return k == "min" || k == "max" || k == "position";  // applied together
        case Kind::MediaPlayer: return applyOneText(c, "fileName", &MediaPlayer::setFileName, k, v, err);
        case Kind::Timer: return applyTimer(static_cast<Timer&>(c), k, v, err);
        case Kind::Form: break;
    }
    return false;
}

// Properties that need others first (ranges before values, items before indexes).
void applyLate(Control& c, const json& j, const LayoutError& err) {
    // Gives a pointer into the control's JSON, or null when the key is absent. A key written with
    // the value null does count as present, and then fails in toInt.
    auto get = [&](const char* k) -> const json* { return j.contains(k) ? &j.at(k) : nullptr; };
    switch (c.kind()) {
        case Kind::SpinEdit: {
            auto& s = static_cast<SpinEdit&>(c);
            // A missing bound counts as 0. The range is set first and the value after it: minValue
            // 1 and maxValue 12 without a value start the field at 1. When the layout gives a text
            // but no value, the start value is left out, as it would replace the text set earlier.
            int64_t mn = get("minValue") ? toInt(*get("minValue"), err, "minValue") : 0;
            int64_t mx = get("maxValue") ? toInt(*get("maxValue"), err, "maxValue") : 0;
            s.setRange(mn, mx);
            if (get("value")) s.setValue(toInt(*get("value"), err, "value"));
            else if (!get("text")) s.setValue(mn);
            break;
        }
        case Kind::ScrollBar: {
            auto& s = static_cast<ScrollBar&>(c);
            // A missing bound becomes 0 or 100, so a layout with max 500 alone gets 0 to 500.
            // Without a position, setRange decides where the bar stands.
            s.setRange(get("min") ? toInt(*get("min"), err, "min") : 0, get("max") ? toInt(*get("max"), err, "max") : 100);
            if (get("position")) s.setPosition(toInt(*get("position"), err, "position"));
            break;
        }
        case Kind::ProgressBar: {
            auto& p = static_cast<ProgressBar&>(c);
            // The defaults are those of a scroll bar, 0 to 100, and the range again comes before
            // the position.
            p.setRange(get("min") ? toInt(*get("min"), err, "min") : 0, get("max") ? toInt(*get("max"), err, "max") : 100);
            if (get("position")) p.setPosition(toInt(*get("position"), err, "position"));
            break;
        }
        case Kind::ComboBox:
        case Kind::DriveComboBox:
            // The items were set in the property loop, so the index now refers to the full list.
            // Without the key the box keeps the selection its setters left.
            if (get("itemIndex")) static_cast<ComboBox&>(c).setItemIndex(toInt(*get("itemIndex"), err, "itemIndex"));
            break;
        case Kind::ListBox:
        case Kind::CheckListBox:
        case Kind::FileListBox:
        case Kind::DirectoryListBox:
            // Applied after the items for the same reason as in a combo box; the range of the
            // index is not tested here but left to setItemIndex.
            if (get("itemIndex")) static_cast<ListBox&>(c).setItemIndex(toInt(*get("itemIndex"), err, "itemIndex"));
            if (c.kind() == Kind::CheckListBox && get("checked")) {
                auto& cl = static_cast<CheckListBox&>(c);
                const json& ch = *get("checked");
                if (!ch.is_array()) err.fail("checked", "expected a list of true/false");
                // Stops at the shorter of the two lists. With three items, [true, false] sets the
                // first two and leaves the third as it was; flags past the last item are ignored
                // without being checked.
                for (size_t i = 0; i < ch.size() && int(i) < int(cl.items().size()); ++i) cl.setChecked(int(i), toBool(ch[i], err, "checked"));
            }
            break;
        default:
            break;
    }
}

// Binds "events" of one control (or of the form). Without handlers it checks only that each
// event exists for the control.
void bindEvents(Control& c, const json& events, const std::string& cls, const LayoutError& err, const HandlerRegistry* handlers) {
    if (!events.is_object()) err.fail("events", "expected an object of event: handler");
    for (const auto& item : events.items()) {
        // Named, not bound: the lambda below captures them, which structured bindings cannot be
        // for every compiler.
        const std::string& ev = item.key();
        // A plain handler is a text; an object stands for a handler that is made from one or two
        // indexes.
        const json& hv = item.value();
        // A handler bound on a family names the member's index beside the handler, and in an
        // array per index the element's: {"handler": "PakaMouseDown", "member": 4},
        // {"handler": "VozidloClick", "member": 2, "element": 9}.
        const bool member = hv.is_object();
        const bool element = member && hv.contains("element");
        // The size test refuses stray keys: exactly two are allowed, or three with an element. The
        // indexes must be unsigned, so -1 fails here and the later conversion to size_t cannot
        // wrap. Because of the short-circuit order, hv["member"] is read only after it is known to
        // exist.
        if (member && (!hv.contains("handler") || !hv.contains("member") || !hv["member"].is_number_unsigned() ||
                       (element && !hv["element"].is_number_unsigned()) || hv.size() != (element ? 3u : 2u)))
            err.fail("events." + ev, "a family's handler is {\"handler\": <name>, \"member\": <index>} (with \"element\": <index> in an array)");
        // Registry names are qualified by the form's class: for a form of class TA8, PakaMouseDown
        // is looked up as TA8.PakaMouseDown. Two forms can thus use the same handler name.
        const std::string handler = cls + "." + toStr(member ? hv["handler"] : hv, err, "events." + ev);
        // Owns a handler made for an index, while h points either at it or at the registry's own
        // entry. It must be declared outside the branches, because bind reads through h after they
        // have ended. A null h means that this is a check.
        AnyHandler made;
        const AnyHandler* h = nullptr;
        if (handlers && element) {
            const ElementHandler* make = handlers->findElement(handler);
            if (!make) err.fail("events." + ev, "element handler '" + handler + "' does not exist");
            // The registry holds a maker here, not a handler; calling it with the two indexes
            // gives a handler for that single element.
            made = (*make)(hv["member"].get<size_t>(), hv["element"].get<size_t>());
            h = &made;
        } else if (handlers && member) {
            const MemberHandler* make = handlers->findMember(handler);
            if (!make) err.fail("events." + ev, "member handler '" + handler + "' does not exist");
            // {"handler": "PakaMouseDown", "member": 4} calls the maker with 4, so controls of one
            // family share the code and differ in the index.
            made = (*make)(hv["member"].get<size_t>());
            h = &made;
        } else if (handlers) {
            h = handlers->find(handler);
            if (!h) err.fail("events." + ev, "handler '" + handler + "' does not exist");
        }
        // The event's slot takes the handler when it has the slot's shape.
        auto bind = [&](auto& slot) {
            using Shape = std::decay_t<decltype(slot)>;
            // In a check, reaching this line is already the result: the chain below found the
            // event for this kind of control. A handler missing from the program is therefore not
            // noticed by checkLayout.
            if (!h) return;
            // The slot's own type decides which alternative of the variant is needed, and there is
            // no conversion: a mouse handler bound to OnClick is reported here instead of failing
            // when the event occurs.
            if (!std::holds_alternative<Shape>(*h)) err.fail("events." + ev, "handler '" + handler + "' has the wrong shape for " + ev);
            slot = std::get<Shape>(*h);
        };
        // Null for ordinary controls, so the form tests below fall through to the error, and a
        // button with OnShow is reported as having no such event.
        auto* form = c.kind() == Kind::Form ? static_cast<Form*>(&c) : nullptr;
        // The order of the chain matters where a name has two meanings: OnChange on a page control
        // must be caught before the general OnChange, or its handler would land in the wrong slot.
        if (ev == "OnClick") bind(c.onClick);
        else if (ev == "OnDblClick") bind(c.onDblClick);
        else if (ev == "OnChange" && c.kind() == Kind::PageControl) bind(static_cast<PageControl&>(c).onTabChange);
        else if (ev == "OnChange") bind(c.onChange);
        else if (ev == "OnEnter") bind(c.onEnter);
        else if (ev == "OnExit") bind(c.onExit);
        else if (ev == "OnTimer" && c.kind() == Kind::Timer) bind(static_cast<Timer&>(c).onTimer);
        else if (ev == "OnSelect" && (c.kind() == Kind::ComboBox || c.kind() == Kind::DriveComboBox)) bind(static_cast<ComboBox&>(c).onSelect);
        else if (ev == "OnClickCheck" && c.kind() == Kind::CheckListBox) bind(static_cast<CheckListBox&>(c).onClickCheck);
        else if (ev == "OnMouseDown") bind(c.onMouseDown);
        else if (ev == "OnMouseUp") bind(c.onMouseUp);
        else if (ev == "OnMouseMove") bind(c.onMouseMove);
        else if (ev == "OnKeyDown") bind(c.onKeyDown);
        else if (ev == "OnKeyUp") bind(c.onKeyUp);
        else if (ev == "OnKeyPress") bind(c.onKeyPress);
        else if (form && ev == "OnCreate") bind(form->onCreate);
        else if (form && ev == "OnShow") bind(form->onShow);
        else if (form && ev == "OnHide") bind(form->onHide);
        else if (form && ev == "OnResize") bind(form->onResize);
        else if (form && ev == "OnActivate") bind(form->onActivate);
        else if (form && ev == "OnMouseLeave") bind(form->onMouseLeave);
        else if (form && ev == "OnClose") bind(form->onClose);
        else if (form && ev == "OnMouseWheel") bind(form->onMouseWheel);
        else err.fail("events." + ev, std::string("a ") + kindName(c.kind()) + " has no event " + ev);
    }
}

void applyForm(Form& f, const json& j, const std::string& file) {
    LayoutError err(file, "");
    if (!j.is_object()) err.fail("form", "expected an object");
    // -1 means not given. The client size is gathered here and set in one call after the loop, as
    // the setter takes both sides together.
    int cw = -1, ch = -1;
    // The form's own keys are tried before applyCommon. That matters for visible, which
    // applyCommon would accept but which a form must not have. Other common keys, such as left or
    // color, go through to it.
    for (auto& [k, v] : j.items()) {
        // The name is not taken from the layout; the form already has one. Events wait until build
        // has made the controls.
        if (k == "name" || k == "events") continue;
        if (k == "class") f.setClassName(toStr(v, err, k));
        else if (k == "caption") f.setCaption(toStr(v, err, k));
        else if (k == "borderStyle")
            f.setBorderStyle(toEnum<BorderStyle>(v, err, k, {{"none", BorderStyle::None}, {"single", BorderStyle::Single}, {"sizeable", BorderStyle::Sizeable}, {"dialog", BorderStyle::Dialog}}));
        else if (k == "systemMenu") f.setSystemMenu(toBool(v, err, k));
        else if (k == "minimizeBox") f.setMinimizeBox(toBool(v, err, k));
        else if (k == "maximizeBox") f.setMaximizeBox(toBool(v, err, k));
        else if (k == "windowState")
            f.setWindowState(toEnum<WindowState>(v, err, k, {{"normal", WindowState::Normal}, {"maximized", WindowState::Maximized}, {"minimized", WindowState::Minimized}}));
        else if (k == "position")
            f.setPosition(toEnum<FormPosition>(v, err, k, {{"designed", FormPosition::Designed}, {"desktopCenter", FormPosition::DesktopCenter}, {"screenCenter", FormPosition::ScreenCenter}}));
        else if (k == "keyPreview") f.setKeyPreview(toBool(v, err, k));
        else if (k == "clientWidth") cw = toInt(v, err, k);
        else if (k == "clientHeight") ch = toInt(v, err, k);
        else if (k == "visible") err.fail(k, "a form is created hidden");
        else if (!applyCommon(f, k, v, err)) err.fail(k, "unknown property of a form");
    }
    // A side that was not given keeps its present value: clientWidth 800 alone sets 800 by the
    // current client height. Running after the loop puts this after borderStyle, width and height.
    if (cw >= 0 || ch >= 0) f.setClientSize(cw >= 0 ? cw : f.clientWidth(), ch >= 0 ? ch : f.clientHeight());
}

// The layout as JSON text (the tests' own) or packed as MessagePack (the program's, packed by the
// layout compiler, which reads much faster than text).
json readLayout(const std::string& file, const char* text, const PackedLayout* packed) {
    // Exactly one of text and packed is used: packed when it is not null, otherwise text, which
    // must then be a null-terminated string. A syntax error has no control to blame, so it is
    // reported for the document with index -1.
    try {
        return packed ? json::from_msgpack(packed->data, packed->data + packed->size) : json::parse(text);
    } catch (const json::exception& e) {
        throw LayoutFailure(file, -1, "", "", e.what());
    }
}

// A null registry turns building into checking, which affects just two things: pictures are
// decoded at once, and events are tested for existence but not bound. The rest runs the same code,
// so a layout that passes a check has had its structure and values read as the program will read
// them.
void build(Form& form, const char* fileName, const char* text, const PackedLayout* packed, const EmbeddedFile* files,
           size_t fileCount, const HandlerRegistry* handlers) {
    std::string file = fileName;
    {
        // The files must be in the store before any property is applied, since loadPicture
        // searches there. Registering a path again replaces the file entry but not a picture
        // already made from it.
        PictureStore& s = pictureStore();
        for (size_t i = 0; i < fileCount; ++i) s.files[files[i].path] = files[i];
    }
    json doc = readLayout(file, text, packed);
    LayoutError top(file, "");
    if (!doc.is_object() || !doc.contains("form")) top.fail("form", "missing");
    applyForm(form, doc["form"], file);
    // A layout without a class gets one from the form's name: A6 becomes TA6. It must be settled
    // before bindEvents, which puts it in front of the handler names.
    std::string cls = form.className().empty() ? "T" + form.name() : form.className();
    form.setClassName(cls);

    // A missing list counts as empty, so a form may have no controls. The conditional yields a
    // temporary, which this reference keeps alive to the end of the function; later passes can
    // therefore index into it again.
    const json& list = doc.contains("controls") ? doc["controls"] : json::array();
    if (!list.is_array()) top.fail("controls", "expected a list");
    // Remembers the list index beside each control so that the later passes can return to its JSON
    // and report errors at the right entry.
    std::vector<std::pair<Control*, size_t>> built;  // with its index in the list
    for (size_t index = 0; index < list.size(); ++index) {
        const json& j = list[index];
        // Checked with the form-level error object, because an entry without a name cannot be
        // named in a message.
        if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) top.fail("controls", "every control needs a name");
        std::string name = j["name"].get<std::string>();
        LayoutError err(file, name, int(index));
        // Names are unique within the form because parents and active pages are found by name. The
        // test runs before the control is adopted, or it would find the control itself.
        if (form.find(name)) err.fail("name", "the name is used twice");
        if (!j.contains("kind")) err.fail("kind", "missing");
        Kind kind = toKind(toStr(j["kind"], err, "kind"), err);
        Control* parent = &form;
        // A parent is looked up among the controls built so far, so parents must come earlier in
        // the list. This also rules out cycles and a control being its own parent. An absent or
        // empty parent means the form.
        if (j.contains("parent")) {
            std::string pn = toStr(j["parent"], err, "parent");
            if (!pn.empty()) {
                parent = form.find(pn);
                if (!parent) err.fail("parent", "'" + pn + "' does not come before it");
                if (!parent->isContainer()) err.fail("parent", "'" + pn + "' cannot hold controls");
            }
        }
        if (kind == Kind::TabSheet && parent->kind() != Kind::PageControl) err.fail("parent", "a tab sheet belongs to a page control");
        auto c = makeControl(kind, &form, name);
        // The pointer is taken before ownership moves to the form. The control is adopted before
        // its properties are read, so the setters run on a control in its place, and the form owns
        // it if one of them throws.
        Control* raw = c.get();
        form.adopt(std::move(c), parent);
        // The JSON library keeps object keys sorted, so properties are applied alphabetically and
        // not as written: font comes before fontColor, items before text. Dependencies that the
        // alphabet does not satisfy are left to applyLate.
        for (auto& [k, v] : j.items())
            if (!applyCommon(*raw, k, v, err) && !applyKind(*raw, k, v, err, handlers ? Decode::Deferred : Decode::Now)) err.fail(k, std::string("unknown property of a ") + kindName(kind));
        // Runs once per control after its whole property loop, so ranges and items given anywhere
        // in the entry are known.
        applyLate(*raw, j, err);
        built.emplace_back(raw, index);
    }
    // Page controls choose their page once the pages exist.
    for (auto& [c, index] : built) {
        // Pages name their page control as parent and so come after it in the list; when the
        // control itself was built it had no pages to choose from.
        if (c->kind() != Kind::PageControl) continue;
        auto* pc = static_cast<PageControl*>(c);
        TabSheet* active = nullptr;
        if (list[index].contains("activePage")) {
            LayoutError err(file, c->name(), int(index));
            std::string pn = toStr(list[index]["activePage"], err, "activePage");
            active = as<TabSheet>(form.find(pn));
            // The page must be a direct child of this page control; a page of another one on the
            // same form is refused.
            if (!active || active->parent() != pc) err.fail("activePage", "'" + pn + "' is not a page of it");
        } else {
            // Without an activePage the first page is chosen. A page control with no pages gets
            // null.
            auto pages = pc->pages();
            if (!pages.empty()) active = pages.front();
        }
        pc->setActivePage(active);
    }
    // Events last: building runs no handler.
    for (auto& [c, index] : built)
        if (list[index].contains("events")) bindEvents(*c, list[index]["events"], cls, LayoutError(file, c->name(), int(index)), handlers);
    // The form's events come after those of its controls. A failure here is reported without a
    // control name.
    if (doc["form"].contains("events")) bindEvents(form, doc["form"]["events"], cls, top, handlers);
}

}  // namespace

// Empty parts are left out of the message. A bad left on control B4 reads "layout A6: control
// 'B4': property 'left': expected a whole number" when the file name is A6. The index is not in
// the text; it is stored with the other parts for callers that locate the entry themselves.
LayoutFailure::LayoutFailure(const std::string& file, int index, const std::string& control, const std::string& property,
                             const std::string& detail)
    : Failure("layout " + file + ": " + (control.empty() ? "" : "control '" + control + "': ") +
              (property.empty() ? "" : "property '" + property + "': ") + detail),
      index_(index), control_(control), property_(property), detail_(detail) {}

// Passes the global registry, so handlers must have been registered before this call; a missing
// one throws.
void buildLayout(Form& form, const char* fileName, const char* text, const EmbeddedFile* files, size_t fileCount) {
    build(form, fileName, text, nullptr, files, fileCount, &HandlerRegistry::global());
}

// The packed twin of the text version; the document goes through the same build once it has been
// read.
void buildLayout(Form& form, const char* fileName, const PackedLayout& layout, const EmbeddedFile* files, size_t fileCount) {
    build(form, fileName, nullptr, &layout, files, fileCount, &HandlerRegistry::global());
}

// Needs no registered handlers, so it can run in a tool that does not contain the program's
// handlers. It still fills the form given to it.
void checkLayout(Form& form, const char* fileName, const char* text, const EmbeddedFile* files, size_t fileCount) {
    build(form, fileName, text, nullptr, files, fileCount, nullptr);
}

void checkLayout(Form& form, const char* fileName, const PackedLayout& layout, const EmbeddedFile* files, size_t fileCount) {
    build(form, fileName, nullptr, &layout, files, fileCount, nullptr);
}

// Lists pictures that layouts built so far have named and whose pixels are still to be decoded.
// Embedded files that no layout has used are not in it, and windows built later can add more, so
// the result is a snapshot.
std::vector<PicturePtr> embeddedPicturesToDecode() {
    std::vector<PicturePtr> out;
    for (const auto& [path, p] : pictureStore().decoded)
        if (!p->decoded()) out.push_back(p);
    return out;
}

}  // namespace forms
