// The player's input rules of the application, driven headless through the harness's verbs:
// spin buttons, drop-down lists, lists and check lists, tabs, scroll bars, directory lists, the
// arrow keys on a focused control, decorations the mouse passes through, and the input a player
// could not give, which the harness refuses.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/headless/harness.h"
#include "forms/layout.h"

using namespace forms;
using forms::headless::Harness;
using forms::headless::Unreachable;

namespace {

// One control of each kind with parts, laid out where a player can reach them.
class InputForm : public Form {
public:
    explicit InputForm(Application& app) : Form(app, "Input") {
        setBorderStyle(BorderStyle::None);
        setBounds(0, 0, 640, 400);
        spin = add<SpinEdit>("Spin");
        spin->setBounds(10, 10, 60, 21);
        spin->setRange(1, 5);
        spin->setValue(1);
        combo = add<ComboBox>("Combo");
        combo->setBounds(10, 40, 100, 21);
        combo->setStyle(ComboStyle::DropDownList);
        combo->setItems({"L", "S", "FS", "Se1", "L1", "L2", "L3", "L4", "S1", "S2", "S3", "S4"});
        combo->setItemIndex(0);
        list = add<ListBox>("List");
        list->setBounds(120, 10, 80, 60);
        list->setItems({"Stůj", "Volno", "Výstraha"});
        checks = add<CheckListBox>("Checks");
        checks->setBounds(120, 80, 100, 44);
        checks->setItems({"Zvuky", "Poruchy", "Signalista", "Rychlost"});  // the last is scrolled to
        pages = add<PageControl>("Pages");
        pages->setBounds(230, 10, 200, 120);
        first = add<TabSheet>("First", pages);
        first->setCaption("Návěstidla");
        hidden = add<TabSheet>("Hidden", pages);
        hidden->setCaption("Nastavení");
        hidden->setTabVisible(false);
        second = add<TabSheet>("Second", pages);
        second->setCaption("Simulace");
        pages->setActivePage(first);
        bar = add<ScrollBar>("Bar");
        bar->setBounds(10, 150, 200, 16);
        bar->setSmallChange(5);
        bar->setLargeChange(20);
        dirs = add<DirectoryListBox>("Dirs");
        dirs->setBounds(10, 180, 150, 80);
        desk = add<Panel>("Desk");
        desk->setBounds(250, 150, 150, 100);
        title = add<Label>("Title", desk);
        title->setAutoSize(false);
        title->setBounds(10, 10, 100, 20);
        title->setCaption("Stavědlo");
        title->setDecoration(true);
        plate = add<Panel>("Plate", desk);
        plate->setBounds(10, 40, 120, 50);
        plate->setDecoration(true);
        knob = add<Button>("Knob", plate);
        knob->setBounds(5, 5, 30, 20);
        cover = add<Label>("Cover");  // lies over the list's last row
        cover->setAutoSize(false);
        cover->setBounds(120, 40, 80, 30);
    }
    SpinEdit* spin;
    ComboBox* combo;
    ListBox* list;
    CheckListBox* checks;
    PageControl* pages;
    TabSheet *first, *hidden, *second;
    ScrollBar* bar;
    DirectoryListBox* dirs;
    Panel *desk, *plate;
    Label *title, *cover;
    Button* knob;
};

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    // A new window, shown, whose controls record their events.
    void fresh() {
        if (f) h.app().destroyForm(f);
        f = h.app().createForm<InputForm>();
        f->show();
        events.clear();
        auto record = [this](const std::string& what) { return [this, what](Control& c) { events.push_back(what + " " + c.name()); }; };
        f->spin->onChange = record("change");
        f->combo->onChange = record("change");
        f->combo->onSelect = record("select");
        f->list->onClick = record("click");
        f->checks->onClickCheck = record("check");
        f->pages->onTabChange = record("tab");
        f->bar->onChange = record("change");
        f->desk->onClick = record("click");
        f->knob->onClick = record("click");
        f->cover->onClick = record("click");
    }
    Harness h;
    InputForm* f = nullptr;
    std::vector<std::string> events;
};

TEST_F(InputTest, TheVerbsPressThePartsOfControlsWhereAPlayerWould) {
    h.spin("Input.Spin", 3);
    EXPECT_EQ(f->spin->value(), 4);
    h.spin("Input.Spin", -10);  // stops at the minimum: the last presses change nothing
    EXPECT_EQ(f->spin->value(), 1);
    EXPECT_EQ(events.size(), 6u);
    events.clear();

    // An item the open list shows is clicked; one beyond its eight rows is reached with the keys.
    h.choose("Input.Combo", "FS");
    h.choose("Input.Combo", "S4");
    EXPECT_EQ(f->combo->text(), "S4");
    EXPECT_EQ(h.app().dropDown(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"change Combo", "select Combo", "change Combo", "select Combo"}));
    events.clear();

    h.choose("Input.List", "Volno");
    EXPECT_EQ(f->list->itemIndex(), 1);
    h.toggle("Input.Checks", "Poruchy");
    EXPECT_TRUE(f->checks->checked(1));
    // A click on an item's text selects it without toggling.
    h.choose("Input.Checks", "Signalista");
    EXPECT_FALSE(f->checks->checked(2));
    EXPECT_EQ(f->checks->itemIndex(), 2);
    h.chooseTab("Input.Pages", "Simulace");
    EXPECT_EQ(f->pages->activePage(), f->second);
    EXPECT_EQ(events, (std::vector<std::string>{"click List", "check Checks", "tab Pages"}));
    events.clear();

    // Arrows step by the small change, the track by the large one, the thumb follows a drag.
    h.scroll("Input.Bar", 2);
    EXPECT_EQ(f->bar->position(), 10);
    h.click("Input.Bar", f->bar->width() - 30, 8);
    EXPECT_EQ(f->bar->position(), 30);
    h.drag("Input.Bar", 1000, 40);
    EXPECT_EQ(f->bar->position(), 100);
    const parts::ScrollParts sp = parts::scrollParts(*f->bar);
    h.drag("Input.Bar", -(sp.trackLength - sp.thumbLength) / 2, 0);
    EXPECT_EQ(f->bar->position(), 50);
    h.scroll("Input.Bar", -100);
    EXPECT_EQ(f->bar->position(), 0);

    // A double click on a directory opens it; a single one only selects.
    const std::string data = std::string(LORENOV_SOURCE_DIR) + "/data";
    f->dirs->setDirectory(data);
    ASSERT_GE(f->dirs->items().size(), 2u);
    ASSERT_EQ(f->dirs->items()[1], "Data");
    const int row = ListBox::BorderWidth + f->dirs->itemHeight() + 3;
    h.click("Input.Dirs", 20, row);
    EXPECT_EQ(f->dirs->directory(), data);
    h.dblClick("Input.Dirs", 20, row);
    EXPECT_EQ(f->dirs->directory(), data + "/Data");
}

// A list with more items than rows shows a scroll bar along its right side: its arrows step the
// rows, its track pages them, a click on it chooses nothing, and an item chosen by the program is
// scrolled into sight. Up and Down on the focused list choose as a click does, the window's own
// key handler not seeing them.
// A drag of several moves is one press: every move and the release go to the control pressed, at
// the window's points, so a control that moves under the pointer sees the pointer shift; a hold
// lets virtual time pass between the press and the release.
TEST_F(InputTest, ADragOfSeveralMovesAndAHoldUnderOnePress) {
    Label& title = *f->cover;
    auto log = [this](const std::string& what, int x, int y) { events.push_back(what + " " + std::to_string(x) + "," + std::to_string(y) + " @" + std::to_string(h.now())); };
    title.onMouseDown = [&](Control&, MouseButton, Shift, int x, int y) { log("down", x, y); };
    title.onMouseMove = [&](Control& c, Shift s, int x, int y) {
        log(s & LeftButton ? "drag" : "move", x, y);
        c.setLeft(c.left() - 4);  // the control steps aside at every move
    };
    title.onMouseUp = [&](Control&, MouseButton, Shift, int x, int y) { log("up", x, y); };
    const int64_t t = h.now();
    auto at = [t](int64_t ms) { return " @" + std::to_string(t + ms); };
    h.drag("Input.Cover", {{-30, 0}, {-60, 2, 500}, {10, 0}});
    EXPECT_EQ(events, (std::vector<std::string>{"down 40,15" + at(0), "drag 10,15" + at(0), "drag -16,17" + at(500),
                                                "drag 58,15" + at(500), "click Cover", "up 62,15" + at(500)}));
    events.clear();
    title.onMouseMove = nullptr;
    h.hold("Input.Cover", 1200, 3, 4);
    EXPECT_EQ(events, (std::vector<std::string>{"down 3,4" + at(500), "click Cover", "up 3,4" + at(1700)}));
}

// A point is where it says, left of or above the control too; only Centre names the control's
// middle, on each axis by itself. A move to a negative point while a press holds the mouse
// reaches the pressed control there; a press at a point outside the control is refused.
TEST_F(InputTest, NegativePointsAreWhereTheySayAndCentreIsTheMiddle) {
    using forms::headless::Centre;
    Label& cover = *f->cover;  // 80 x 30
    auto log = [this](const std::string& what, int x, int y) { events.push_back(what + " " + std::to_string(x) + "," + std::to_string(y)); };
    cover.onMouseDown = [&](Control&, MouseButton, Shift, int x, int y) { log("down", x, y); };
    cover.onMouseMove = [&](Control&, Shift, int x, int y) { log("move", x, y); };
    cover.onMouseUp = [&](Control&, MouseButton, Shift, int x, int y) { log("up", x, y); };
    h.mouseDown("Input.Cover");
    h.mouseMove("Input.Cover", -20, 3);
    h.mouseMove("Input.Cover", 5, -1);
    h.mouseUp("Input.Cover", -1, -1);
    h.click("Input.Cover", Centre, 3);
    h.click("Input.Cover", 7, Centre);
    EXPECT_EQ(events, (std::vector<std::string>{"down 40,15", "move -20,3", "move 5,-1", "up -1,-1", "down 40,3",
                                                "click Cover", "up 40,3", "down 7,15", "click Cover", "up 7,15"}));
    EXPECT_THROW(h.click("Input.Knob", -1, -1), Unreachable);
    EXPECT_THROW(h.mouseDown("Input.Cover", 10, -5), Unreachable);
}

TEST_F(InputTest, ALongListScrollsAndTheArrowsChooseInIt) {
    ListBox& l = *f->list;
    f->cover->setVisible(false);
    l.setItems({"Stůj", "Volno", "Výstraha", "40 a volno", "40 a výstraha", "PN", "Posun"});
    ASSERT_EQ(l.visibleRows(), 4);  // (60 - 2 x 2) / 13
    const parts::ListScroll bar = parts::listScroll(l);
    ASSERT_FALSE(bar.bar.empty());
    EXPECT_EQ(bar.bar.x + bar.bar.w, l.width() - ListBox::BorderWidth);

    h.click("Input.List", bar.down.centerX(), bar.down.centerY());
    EXPECT_EQ(l.topIndex(), 1);
    h.click("Input.List", bar.down.centerX(), bar.down.centerY());
    h.click("Input.List", bar.down.centerX(), bar.down.centerY());
    h.click("Input.List", bar.down.centerX(), bar.down.centerY());
    EXPECT_EQ(l.topIndex(), 3);  // the last rows fill the box
    h.click("Input.List", bar.track.centerX(), bar.track.y + 1);
    EXPECT_EQ(l.topIndex(), 0);
    EXPECT_TRUE(events.empty()) << events.front();

    h.choose("Input.List", "PN");
    EXPECT_EQ(l.itemIndex(), 5);
    EXPECT_EQ(l.topIndex(), 2);
    h.click("Input.List", 10, ListBox::BorderWidth + 1);  // the top row shown
    EXPECT_EQ(l.itemIndex(), 2);
    l.setItemIndex(6);
    EXPECT_EQ(l.topIndex(), 3);

    std::vector<std::string> keys;
    f->onKeyDown = [&](Control&, uint16_t& k, Shift) { keys.push_back(std::to_string(k)); };
    events.clear();
    h.key(vk::Up);
    h.key(vk::Up);
    h.key(vk::Down);
    EXPECT_EQ(l.itemIndex(), 5);
    EXPECT_EQ(events, (std::vector<std::string>{"click List", "click List", "click List"}));
    EXPECT_TRUE(keys.empty());
    h.key(vk::F5);
    EXPECT_EQ(keys, std::vector<std::string>{"116"});

    // A check list's box below the rows shown is scrolled to and toggled.
    h.toggle("Input.Checks", "Rychlost");
    EXPECT_TRUE(f->checks->checked(3));
    EXPECT_EQ(f->checks->topIndex(), 1);
}

TEST_F(InputTest, ArrowsWorkAFocusedSpinEditOrComboAndAnOpenListTakesEveryKey) {
    std::vector<std::string> keys;
    f->setKeyPreview(true);
    f->onKeyPress = [&](Control&, uint8_t& ch) { keys.push_back("press " + std::to_string(ch)); };
    h.focus("Input.Spin");
    h.key(vk::Up);
    h.key(vk::Up);
    h.key(vk::Down);
    EXPECT_EQ(f->spin->value(), 2);
    // A handler that takes the key leaves the field as it is.
    f->spin->onKeyDown = [](Control&, uint16_t& key, Shift) { key = 0; };
    h.key(vk::Up);
    EXPECT_EQ(f->spin->value(), 2);

    h.focus("Input.Combo");
    h.key(vk::Down);
    h.key(vk::Down);
    h.key(vk::Up);
    EXPECT_EQ(f->combo->text(), "S");
    events.clear();
    // The open list: the arrows move in it, Enter chooses, and neither reaches anything else.
    h.click("Input.Combo");
    ASSERT_EQ(h.app().dropDown(), f->combo);
    h.key(vk::Down);
    h.key(vk::Down);
    EXPECT_EQ(f->combo->text(), "S");
    h.key(vk::Return);
    EXPECT_EQ(f->combo->text(), "Se1");
    EXPECT_EQ(events, (std::vector<std::string>{"change Combo", "select Combo"}));
    // Esc closes it choosing nothing; a press elsewhere closes it and goes no further.
    h.click("Input.Combo");
    h.key(vk::Escape);
    EXPECT_EQ(h.app().dropDown(), nullptr);
    h.click("Input.Combo");
    h.click("Input.Knob");
    EXPECT_EQ(h.app().dropDown(), nullptr);
    EXPECT_EQ(f->combo->text(), "Se1");
    EXPECT_EQ(events, (std::vector<std::string>{"change Combo", "select Combo"}));
    EXPECT_TRUE(keys.empty()) << keys.front();
    h.click("Input.Knob");
    EXPECT_EQ(events.back(), "click Knob");
}

TEST_F(InputTest, DecorationsLetTheMouseThroughToWhatLiesBelowAndTheirChildrenTakeIt) {
    const int tx = f->title->absLeft() + 5, ty = f->title->absTop() + 5;
    EXPECT_EQ(h.app().hitTest(*f, tx, ty), f->desk);
    EXPECT_EQ(h.app().hitTest(*f, f->plate->absLeft() + 100, f->plate->absTop() + 40), f->desk);
    EXPECT_EQ(h.app().hitTest(*f, f->knob->absLeft() + 3, f->knob->absTop() + 3), f->knob);
    h.click("Input", tx, ty);
    h.click("Input.Knob");
    EXPECT_EQ(events, (std::vector<std::string>{"click Desk", "click Knob"}));
    EXPECT_THROW(h.click("Input.Title"), Unreachable);
    // A layout marks a decoration so.
    struct Scratch : Form {
        explicit Scratch(Application& app) : Form(app, "Scratch") {
            buildLayout(*this, "Scratch.json",
                        R"({"form": {"name": "Scratch"}, "controls": [
                            {"kind": "Label", "name": "Plate", "caption": "St. 1", "decoration": true},
                            {"kind": "Label", "name": "Lamp", "caption": "L"}]})",
                        nullptr, 0);
        }
    };
    auto* s = h.app().createForm<Scratch>();
    EXPECT_TRUE(s->find("Plate")->decoration());
    EXPECT_FALSE(s->find("Lamp")->decoration());
}

TEST_F(InputTest, InputAPlayerCouldNotGiveFailsTheTestAndDoesNothing) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::function<void()> input;
    };
    const Case cases[] = {
        {"a hidden control", [&] { f->knob->setVisible(false); }, [&] { h.click("Input.Knob"); }},
        {"a disabled control", [&] { f->knob->setEnabled(false); }, [&] { h.click("Input.Knob"); }},
        {"in a hidden parent", [&] { f->desk->setVisible(false); }, [&] { h.click("Input.Knob"); }},
        {"in a disabled parent", [&] { f->desk->setEnabled(false); }, [&] { h.click("Input.Knob"); }},
        {"in a hidden window", [&] { f->hide(); }, [&] { h.click("Input.Knob"); }},
        {"a point of a hidden window", [&] { f->hide(); }, [&] { h.click("Input", 10, 10); }},
        {"in a disabled window", [&] { f->setEnabled(false); }, [&] { h.spin("Input.Spin", 1); }},
        {"focus in a disabled window", [&] { f->setEnabled(false); }, [&] { h.type("Input.Spin", "3"); }},
        {"under another control", [] {}, [&] { h.choose("Input.List", "Výstraha"); }},
        {"a move onto a covered point", [] {}, [&] { h.mouseMove("Input.List", 10, 35); }},
        {"outside its window", [&] { f->knob->setLeft(500); }, [&] { h.click("Input.Knob"); }},
        {"a hidden tab", [] {}, [&] { h.chooseTab("Input.Pages", "Nastavení"); }},
        {"an item the list does not have", [] {}, [&] { h.choose("Input.Combo", "X"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        c.prepare();
        EXPECT_THROW(c.input(), Unreachable);
        EXPECT_TRUE(events.empty()) << events.front();
        EXPECT_EQ(f->spin->value(), 1);
        EXPECT_EQ(f->pages->activePage(), f->first);
    }
    // While a press holds the mouse, its move and release go to the pressed control wherever the
    // pointer is.
    h.mouseDown("Input.Knob");
    EXPECT_NO_THROW(h.mouseMove("Input.Cover", 5, 5));
    EXPECT_NO_THROW(h.mouseUp("Input.Cover", 5, 5));
}

}  // namespace
