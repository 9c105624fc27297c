/*
 * Runs test scripts: a text is split into words, and the words are taken one step at a time, each
 * step consuming the words that belong to it and acting through a StepDriver. Steps name controls
 * by path or give points of the screen, and paths are looked up when the step runs, so windows
 * created by earlier steps can be named. The headless driver at the end turns screen points into a
 * window and a point of its client area, and remembers the pressed window from a press to its
 * release. A step that cannot be done throws StepError; the steps before it have already taken
 * effect.
 */
#include "steps.h"

#include <cctype>
#include <cstdio>

#include "harness.h"
#include "forms/text.h"

namespace forms::headless {

namespace {

// A name without a dot gives null even if a window has it. The caller that reads points relies on
// this to take such a word as a number.
Control* controlAt(Application& app, const std::string& path) {
    const auto dot = path.find('.');
    if (dot == std::string::npos) return nullptr;
    Form* f = app.findForm(path.substr(0, dot));
    return f ? f->find(path.substr(dot + 1)) : nullptr;
}

// A cell written as a program write would write it. False when the control holds no value.
bool writeCell(Control* c, const std::string& value) {
    int64_t number = 0;
    // The kinds are tried from the special to the general: a spin edit or memo that reached the
    // TextControl branch would miss its clamping or its line breaks.
    const bool isNumber = text::tryStrToInt(value, number);
    if (auto* s = dynamic_cast<SpinEdit*>(c)) {
        // A number is clamped as the program's writes are; anything else stands as typed.
        if (isNumber) s->setValue(number);
        else s->setText(value);
    } else if (auto* m = dynamic_cast<Memo*>(c)) {
        // A script word holds a memo's lines joined by "|", so "a|b" becomes two lines.
        std::string lines = value;
        for (char& ch : lines)
            if (ch == '|') ch = '\n';
        m->setText(lines);
    } else if (auto* t = dynamic_cast<TextControl*>(c)) {
        t->setText(value);
    } else if (auto* b = dynamic_cast<CheckBox*>(c)) {
        // Everything but "1" clears the box; no value is refused here.
        b->setChecked(value == "1");
    } else if (auto* l = dynamic_cast<ListBox*>(c)) {
        // A word that is no number selects nothing, by index -1.
        l->setItemIndex(isNumber ? int(number) : -1);
    } else if (auto* bar = dynamic_cast<ScrollBar*>(c); bar && isNumber) {
        // The number is part of the condition, so a scroll bar given any other word ends in the
        // last branch and is reported as refused.
        bar->setPosition(int(number));
    } else {
        return false;
    }
    return true;
}

// A cell's value as `set` takes it: memo lines joined by "|", a text (a spin edit's number), a
// check box "1" or "0", a list's item index. False when the control holds no value.
bool readCell(Control* c, std::string& value) {
    if (auto* m = dynamic_cast<Memo*>(c)) {
        value.clear();
        // The separator goes before every line but the first, so an empty memo reads as an empty
        // text. A "|" inside a line reads the same as a line break.
        for (size_t i = 0; i < m->lines().size(); ++i) value += (i ? "|" : "") + m->lines()[i];
    } else if (auto* t = dynamic_cast<TextControl*>(c)) {
        value = t->text();
    } else if (auto* b = dynamic_cast<CheckBox*>(c)) {
        value = b->checked() ? "1" : "0";
    } else if (auto* l = dynamic_cast<ListBox*>(c)) {
        value = std::to_string(l->itemIndex());
    } else if (auto* bar = dynamic_cast<ScrollBar*>(c)) {
        value = std::to_string(bar->position());
    } else {
        return false;
    }
    return true;
}

// A colour written "255,128,0".
bool parseColor(const std::string& v, Color& c) {
    int r = -1, g = -1, b = -1;
    // tail catches anything after the third number: "1,2,3x" converts four fields and "1,2" two,
    // and both are refused. The colour is assigned after all checks, so a refused text leaves it
    // untouched.
    char tail = 0;
    if (std::sscanf(v.c_str(), "%d,%d,%d%c", &r, &g, &b, &tail) != 3) return false;
    if (r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255) return false;
    c = Color(uint8_t(r), uint8_t(g), uint8_t(b));
    return true;
}

// What a step writes or awaits: a control's value ("A1.TratC"), or one of its properties
// ("A2.I5.color", "A1.TimerVlakCDo.on"): color (r,g,b), visible (0/1), left, top, and a timer's
// on (0/1) and interval.
struct Target {
    // Null when the path named no control. Both methods below need it set, so callers test it
    // first.
    Control* control = nullptr;
    std::string property;  // empty: the value

    bool write(const std::string& v) const {
        int64_t n = 0;
        const bool isNumber = text::tryStrToInt(v, n);
        auto* timer = dynamic_cast<Timer*>(control);
        Color c;
        if (property.empty()) return writeCell(control, v);
        // Each branch tests the name and the value together, so a known property with a bad value,
        // such as visible=2, falls through to false just as an unknown one does. The timer
        // properties also need the control to be a timer.
        if (property == "color" && parseColor(v, c)) control->setColor(c);
        else if (property == "visible" && (v == "0" || v == "1")) control->setVisible(v == "1");
        else if (property == "left" && isNumber) control->setLeft(int(n));
        else if (property == "top" && isNumber) control->setTop(int(n));
        else if (property == "on" && timer && (v == "0" || v == "1")) timer->setOn(v == "1");
        else if (property == "interval" && timer && isNumber && n > 0) timer->setInterval(int(n));
        else return false;
        return true;
    }
    // Values come out in one fixed spelling, and expect and until compare them as text. A colour
    // must therefore be awaited as "255,128,0"; "255, 128, 0" can be written but would not match.
    bool read(std::string& v) const {
        auto* timer = dynamic_cast<Timer*>(control);
        if (property.empty()) return readCell(control, v);
        if (property == "color") {
            const Color c = control->color();
            v = std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
        } else if (property == "visible") {
            v = control->visible() ? "1" : "0";
        } else if (property == "left") {
            v = std::to_string(control->left());
        } else if (property == "top") {
            v = std::to_string(control->top());
        } else if (property == "on" && timer) {
            v = timer->on() ? "1" : "0";
        } else if (property == "interval" && timer) {
            v = std::to_string(timer->interval());
        } else {
            return false;
        }
        return true;
    }
};

// "A1.TratC" or "A2.I5.color"; a target without a control when there is none.
Target targetAt(Application& app, const std::string& path) {
    // The second dot separates the property: "A2.I5.color" gives the control "A2.I5" and the
    // property "color". With one dot the property stays empty and means the value.
    const auto dot = path.find('.');
    const auto second = dot == std::string::npos ? std::string::npos : path.find('.', dot + 1);
    if (second == std::string::npos) return {controlAt(app, path), {}};
    return {controlAt(app, path.substr(0, second)), path.substr(second + 1)};
}

// A key by its name: the virtual-key code and the character it types.
bool keyNamed(const std::string& k, uint16_t& code, uint8_t& ch) {
    // Stays 0 for the keys that type nothing, such as the arrows and function keys.
    ch = 0;
    // The length test leaves a lone "F" to be the letter. "F5" gives n = 5 and so the code four
    // above F1.
    if (k.size() > 1 && k[0] == 'F') {
        int64_t n = 0;
        if (!text::tryStrToInt(k.substr(1), n) || n < 1 || n > 12) return false;
        code = uint16_t(vk::F1 + n - 1);
        return true;
    }
    static const std::pair<const char*, uint16_t> named[] = {
        {"Esc", vk::Escape}, {"Enter", vk::Return}, {"Left", vk::Left}, {"Up", vk::Up}, {"Right", vk::Right}, {"Down", vk::Down}};
    for (const auto& [name, v] : named) {
        if (k == name) {
            code = v;
            if (v == vk::Escape || v == vk::Return) ch = uint8_t(v);
            return true;
        }
    }
    // The casts matter: the character functions are undefined for negative values, which bytes of
    // UTF-8 text can be.
    if (k.size() != 1 || !std::isalnum(static_cast<unsigned char>(k[0]))) return false;
    ch = uint8_t(k[0]);
    // Letter keys have the code of the capital, while the typed character keeps its case: "a"
    // gives code 'A' and character 'a'.
    code = uint16_t(std::toupper(static_cast<unsigned char>(k[0])));
    return true;
}

int number(const std::string& step, const std::string& word) {
    int64_t n = 0;
    if (!text::tryStrToInt(word, n)) throw StepError(step + ": '" + word + "' is not a number");
    return int(n);
}

// An offset "DX,DY" of a drag; false for any other word.
bool offset(const std::string& word, int& dx, int& dy) {
    // A false result is not an error in itself; the drag step uses it to see where its list of
    // offsets ends.
    const auto comma = word.find(',');
    if (comma == std::string::npos) return false;
    int64_t x = 0, y = 0;
    if (!text::tryStrToInt(word.substr(0, comma), x) || !text::tryStrToInt(word.substr(comma + 1), y)) return false;
    dx = int(x);
    dy = int(y);
    return true;
}

}  // namespace

void runSteps(StepDriver& d, const std::vector<std::string>& words) {
    Application& app = d.app();
    int pointerX = 0, pointerY = 0;  // where the last step put the pointer
    for (size_t a = 0; a < words.size(); ++a) {
        const std::string& step = words[a];
        // Takes the next word and moves the loop's own index past it, so the order of the calls
        // decides which word is which. A script that ends too early is reported under the step's
        // name.
        auto next = [&]() -> std::string {
            if (a + 1 >= words.size()) throw StepError(step + ": something must follow");
            return words[++a];
        };
        // A point of the screen: the middle of a control, or X Y.
        auto point = [&](int& x, int& y) {
            const std::string first = next();
            if (Control* c = controlAt(app, first)) {
                // Control positions count from the client area, which has its own place on the
                // screen. With the client area at x 200, a control at 10 and 80 wide has its
                // middle at 200 + 10 + 40 = 250.
                const Rect client = parts::clientRect(*c->form());
                x = client.x + c->absLeft() + c->width() / 2;
                y = client.y + c->absTop() + c->height() / 2;
            } else if (first.find('.') != std::string::npos) {
                // A word with a dot is meant as a path, so it is reported as a missing control and
                // not tried as a number.
                throw StepError(step + ": no control " + first);
            } else {
                x = number(step, first);
                y = number(step, next());
            }
            // Kept for a later release step, which names no point of its own.
            pointerX = x;
            pointerY = y;
        };
        // "Window.Control=value": the target and the value.
        auto cellAndValue = [&](std::string& path, std::string& value) {
            const std::string s = next();
            // The first "=" divides the word, so the value may hold further ones, or be empty.
            const auto eq = s.find('=');
            if (eq == std::string::npos) throw StepError(step + " takes Window.Control=value");
            path = s.substr(0, eq);
            value = s.substr(eq + 1);
            if (!targetAt(app, path).control) throw StepError(step + ": no control " + path);
        };
        if (step == "show") {
            const std::string name = next();
            Form* f = app.findForm(name);
            if (!f) throw StepError("show: no window " + name);
            // Hiding and showing go through the driver's run, as one action. The wanted window is
            // left out of the hiding, so it is not hidden and shown again, and names that have no
            // window are skipped.
            d.run([&] {
                for (const char* v : {"A0", "A5", "A6", "A7", "A8"})
                    if (Form* o = app.findForm(v); o && o != f) o->hide();
                f->show();
            });
        } else if (step == "set") {
            const std::string s = next();
            const auto eq = s.find('=');
            if (eq == std::string::npos) throw StepError("set takes Window.Control=value");
            const Target t = targetAt(app, s.substr(0, eq));
            if (!t.control) throw StepError("set: no control " + s.substr(0, eq));
            // The outcome is carried out of the action and thrown afterwards, so the exception
            // does not pass through the driver's run.
            bool ok = true;
            d.run([&] { ok = t.write(s.substr(eq + 1)); });
            if (!ok) throw StepError("set: " + s.substr(0, eq) + " cannot take " + s.substr(eq + 1));
        } else if (step == "advance") {
            d.advance(number(step, next()));
        } else if (step == "expect") {
            std::string path, wanted, value;
            cellAndValue(path, wanted);
            if (!targetAt(app, path).read(value)) throw StepError("expect: " + path + " holds no value");
            // The comparison is of text, not of numbers: "1" and "01" differ.
            if (value != wanted) throw StepError("expect: " + path + " reads \"" + value + "\", not \"" + wanted + "\"");
        } else if (step == "until") {
            std::string path, wanted;
            cellAndValue(path, wanted);
            // One hour of virtual time, unless the next word is a number.
            int64_t limit = 3'600'000, n = 0;
            // No step is named by a number, so a number here can be taken as the limit without
            // doubt. Any other word is left for the next step.
            if (a + 1 < words.size() && text::tryStrToInt(words[a + 1], n)) limit = n, ++a;
            std::string value;
            // The control is looked up anew after each millisecond: a window may be re-created.
            for (int64_t t = 0;; ++t) {
                const Target target = targetAt(app, path);
                if (!target.control || !target.read(value)) throw StepError("until: " + path + " holds no value");
                if (value == wanted) break;
                // The value is read before time moves, so a limit of 0 tests once, and a limit of
                // 5 tests six times over 5 ms.
                if (t >= limit)
                    throw StepError("until: " + path + " reads \"" + value + "\" after " + std::to_string(limit) + " ms, not \"" +
                                    wanted + "\"");
                d.advance(1);
            }
        } else if (step == "key") {
            const std::string k = next();
            uint16_t code = 0;
            uint8_t ch = 0;
            if (!keyNamed(k, code, ch)) throw StepError("key: no key " + k);
            d.key(code, ch);
        } else if (step == "type") {
            // The script's "\n" (two characters) stands for the Enter key.
            const std::string t = next();
            for (size_t i = 0; i < t.size();) {
                if (t.compare(i, 2, "\\n") == 0) {
                    d.key(vk::Return, uint8_t(vk::Return));
                    i += 2;
                    continue;
                }
                // One character may take several bytes, so i moves on by the size of what was cut.
                // An empty result would leave i standing and the loop endless, hence the
                // exception.
                const std::string c = text::copy(t.substr(i), 1, 1);
                if (c.empty()) throw StepError("type: the text is not UTF-8");
                d.typeChar(c);
                i += c.size();
            }
        } else if (step == "click" || step == "dblclick" || step == "move" || step == "press") {
            int x = 0, y = 0;
            point(x, y);
            if (step == "move") d.move(x, y);
            else if (step == "press") d.press(x, y);
            else if (step == "dblclick") d.dblClick(x, y);
            else d.click(x, y);
        } else if (step == "release") {
            // Uses the point of the last pointer step, so a press, some moves and a release make
            // up a drag by hand.
            d.release(pointerX, pointerY);
        } else if (step == "drag") {
            int x = 0, y = 0, dx = 0, dy = 0;
            point(x, y);
            // The first offset is tested before the press, so a faulty step does not leave the
            // button down. It is not consumed here; the loop below reads it again.
            if (a + 1 >= words.size() || !offset(words[a + 1], dx, dy)) throw StepError("drag: an offset DX,DY must follow");
            d.press(x, y);
            while (a + 1 < words.size() && offset(words[a + 1], dx, dy)) {
                ++a;
                // Offsets count from the point pressed: from 100,50 the words "10,0 25,5" lead to
                // 110,50 and then 125,55, where the release comes.
                pointerX = x + dx;
                pointerY = y + dy;
                d.move(pointerX, pointerY);
            }
            d.release(pointerX, pointerY);
        } else if (step == "shot") {
            const std::string file = next();
            if (!d.shot(file)) throw StepError("shot: cannot write " + file);
        } else {
            throw StepError("unknown step " + step);
        }
    }
}

std::vector<std::string> scriptWords(const std::string& script) {
    std::vector<std::string> words;
    size_t i = 0;
    // Reads script[i] without a test of its own, so i must be known to be inside the text at each
    // call.
    const auto blank = [&] { return std::isspace(static_cast<unsigned char>(script[i])) != 0; };
    while (i < script.size()) {
        if (blank()) {
            ++i;
        } else if (script[i] == '#') {
            while (i < script.size() && script[i] != '\n') ++i;
        } else {
            // A word runs to the next blank; a part in double quotes keeps its blanks.
            std::string w;
            // Quotes may open in the middle of a word and are themselves dropped: A1.X="two words"
            // is one word with a blank in its value. Inside them a "#" or a line break is plain
            // text, and "" alone gives an empty word.
            bool quoted = false;
            for (; i < script.size() && (quoted || !blank()); ++i) {
                if (script[i] == '"') quoted = !quoted;
                else w += script[i];
            }
            if (quoted) throw StepError("a quote is not closed: " + w);
            words.push_back(w);
        }
    }
    return words;
}

void runSteps(StepDriver& d, const std::string& script) { runSteps(d, scriptWords(script)); }

// ---- the headless driver ---------------------------------------------------------------------

Application& HarnessDriver::app() { return h_.app(); }

// The action runs through the application's dispatch and not by a direct call, so the application
// has charge of it as of its own events.
void HarnessDriver::run(const std::function<void()>& action) { h_.app().dispatch(action); }

void HarnessDriver::advance(int64_t ms) { h_.advance(ms); }

void HarnessDriver::key(uint16_t code, uint8_t ch) {
    h_.app().keyStroke(code, ch);
    h_.app().keyUp(code);
}

// Goes by way of the harness, where a character that converts to 0 is dropped without an error.
void HarnessDriver::typeChar(const std::string& utf8) { h_.keyPress(utf8); }

namespace {
// The topmost shown window at a point of the screen: the active one, then the others, the later
// created above the earlier; and the point in its client area.
Form* formAt(Application& app, int sx, int sy, int& x, int& y) {
    // x and y are written before the last test, so they mean something only when formAt returns a
    // window.
    auto inClient = [&](Form* f) {
        if (!f || !f->visible() || !parts::formRect(*f).contains(sx, sy)) return false;
        const Rect client = parts::clientRect(*f);
        x = sx - client.x;
        y = sy - client.y;
        return client.contains(sx, sy);
    };
    if (inClient(app.activeForm())) return app.activeForm();
    const auto& forms = app.forms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
        if (inClient(*it)) return *it;
    return nullptr;
}
}  // namespace

void HarnessDriver::click(int sx, int sy) {
    press(sx, sy);
    release(sx, sy);
}

void HarnessDriver::dblClick(int sx, int sy) {
    click(sx, sy);
    Application& app = h_.app();
    int x = 0, y = 0;
    // The window is looked up again, because the first click may have closed it or brought another
    // to the front. With nothing there, the second half is left out.
    Form* f = formAt(app, sx, sy, x, y);
    if (!f) return;
    // Set by hand, since the double press does not go through press(); without it the release
    // would find no window and send nothing.
    pressed_ = f;
    app.mouseDoubleDown(*f, x, y, MouseButton::Left);
    release(sx, sy);
}

void HarnessDriver::press(int sx, int sy) {
    Application& app = h_.app();
    int x = 0, y = 0;
    Form* f = formAt(app, sx, sy, x, y);
    // Forgets an earlier press, so that after a press off every window the release does nothing.
    pressed_ = nullptr;
    if (!f) {
        // Off every window, only an open drop-down list may be there.
        if (app.dropDown()) app.dropDownPress(sx, sy);
        return;
    }
    pressed_ = f;
    app.mouseDown(*f, x, y, MouseButton::Left);
}

void HarnessDriver::release(int sx, int sy) {
    Application& app = h_.app();
    Form* f = pressed_;
    // Cleared before the event is sent, so handlers that run during it, and any later move, find
    // no press outstanding.
    pressed_ = nullptr;
    // The release goes to the window pressed, wherever the pointer is now.
    if (!f || !app.alive(f)) return;
    // The client area is read now, in case the window moved since the press. The point may lie
    // outside it: with its corner at 200,150, the pointer at 190,160 gives -10,10.
    const Rect client = parts::clientRect(*f);
    app.mouseUp(*f, sx - client.x, sy - client.y, MouseButton::Left);
}

void HarnessDriver::move(int sx, int sy) {
    Application& app = h_.app();
    int x = 0, y = 0;
    // While the button is down, moves go to the pressed window even outside it. If that window is
    // gone, the one under the pointer gets the move, without the button; off every window nothing
    // is sent.
    if (pressed_ && app.alive(pressed_)) {
        const Rect client = parts::clientRect(*pressed_);
        app.mouseMove(*pressed_, sx - client.x, sy - client.y, LeftButton);
    } else if (Form* f = formAt(app, sx, sy, x, y)) {
        app.mouseMove(*f, x, y);
    }
}

}  // namespace forms::headless
