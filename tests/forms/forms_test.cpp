// The rules of the form library that the simulation relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <tuple>

#include "layouts/Example1_layout.h"
#include "layouts/Example2_layout.h"
#include "layouts/Example3_layout.h"
#include "layouts/Example4_layout.h"
#include "forms/guards.h"
#include "forms/handlers.h"
#include "forms/headless/harness.h"
#include "forms/layout.h"
#include "forms/text.h"
#include "support/example_handlers.h"
#include "support/failure.h"

using layouts::TExample1;
using layouts::TExample2;
using layouts::TExample3;
using layouts::TExample4;

using namespace forms;
using forms::headless::Harness;

namespace {

std::vector<std::string>& events = testing_support::exampleEvents();
using testing_support::registerExampleHandlers;

class FormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        events.clear();
        registerExampleHandlers();
        e1 = h.app().createForm<TExample1>();
        e2 = h.app().createForm<TExample2>();
        e1->show();
    }
    Harness h;
    TExample1* e1 = nullptr;
    TExample2* e2 = nullptr;
};

}  // namespace

TEST_F(FormsTest, LayoutBuildsTypedControlsAndGlobalReferences) {
    EXPECT_EQ(Example1, e1);
    EXPECT_EQ(e1->Block->value(), 1);
    EXPECT_EQ(e1->Track->text(), "Volná");
    EXPECT_EQ(e1->Caption->caption(), "Stůj");
    EXPECT_EQ(e1->clientWidth(), 300);
    EXPECT_EQ(e1->Lamp->parent(), e1->Desk);
    EXPECT_EQ(e1->Lamp->absLeft(), 15);
    // Building ran no handler.
    EXPECT_TRUE(events.empty());
    // Pages: the stored active page is shown, the others hidden; a hidden tab stays hidden.
    EXPECT_TRUE(e2->Second->visible());
    EXPECT_FALSE(e2->First->visible());
    EXPECT_FALSE(e2->Hidden->tabVisible());
    h.app().destroyForm(e1);
    EXPECT_EQ(Example1, nullptr);
}

// Taking a window's border away keeps its outer size and gives the frame and the title bar to the
// client area; giving the border back returns the client size it had. A layout drawn for the
// borderless window (a panel as large as the whole window) thus shows whole.
TEST_F(FormsTest, ABorderChangeKeepsTheWindowsOuterSize) {
    const int width = e1->width(), height = e1->height();
    ASSERT_GT(width, 300);
    ASSERT_GT(height, 200);
    e1->setBorderStyle(forms::BorderStyle::None);
    EXPECT_EQ(e1->width(), width);
    EXPECT_EQ(e1->height(), height);
    EXPECT_EQ(e1->clientWidth(), width);
    EXPECT_EQ(e1->clientHeight(), height);
    e1->setBorderStyle(forms::BorderStyle::Single);
    EXPECT_EQ(e1->clientWidth(), 300);
    EXPECT_EQ(e1->clientHeight(), 200);
    EXPECT_TRUE(events.empty());
}

TEST_F(FormsTest, SameValueWritesRunNothingAndOthersRunAtOnce) {
    struct Case {
        const char* what;
        std::function<void()> write;
        size_t expectedEvents;
    };
    std::vector<Case> cases = {
        {"edit same", [&] { e1->Track->setText("Volná"); }, 0},
        {"edit other", [&] { e1->Track->setText("2601"); }, 1},
        {"spin same", [&] { e1->Block->setValue(1); }, 0},
        {"spin clamped to same", [&] { e1->Block->setValue(-3); }, 0},
        {"spin other", [&] { e1->Block->setValue(3); }, 1},
        {"colour", [&] { e1->Track->setColor(colors::Red); }, 0},
        {"geometry", [&] { e1->Lamp->setTop(40); }, 0},
        {"visibility", [&] { e1->Lamp->setVisible(false); }, 0},
        {"caption", [&] { e1->Caption->setCaption("Volno"); }, 0},
    };
    for (auto& c : cases) {
        events.clear();
        c.write();
        EXPECT_EQ(events.size(), c.expectedEvents) << c.what;
    }
}

// A backend repaints what changed by the controls' stamps: every write of a property that shows
// stamps its own control, and only when the value really changes.
TEST(StampTest, EveryVisibleWriteStampsItsOwnControlOnce) {
    Harness h;
    auto owned = std::make_unique<Form>(h.app(), "Scratch");
    Form& f = *owned;
    h.app().addForm(std::move(owned));
    auto* panel = f.add<Panel>("P");
    auto* edit = f.add<Edit>("E");
    auto* spin = f.add<SpinEdit>("S");
    auto* combo = f.add<ComboBox>("C");
    auto* list = f.add<ListBox>("L");
    auto* bar = f.add<ScrollBar>("B");
    auto* player = f.add<MediaPlayer>("M");
    auto* bystander = f.add<Label>("X");
    struct Case {
        const char* what;
        Control* control;
        std::function<void()> write;
    };
    const std::vector<Case> cases = {
        {"bevel outer", panel, [&] { panel->setBevelOuter(Bevel::Lowered); }},
        {"bevel inner", panel, [&] { panel->setBevelInner(Bevel::Raised); }},
        {"border", panel, [&] { panel->setBorder(true); }},
        {"bevel width", panel, [&] { panel->setBevelWidth(3); }},
        {"max length", edit, [&] { edit->setMaxLength(6); }},
        {"increment", spin, [&] { spin->setIncrement(5); }},
        {"items of a combo box", combo, [&] { combo->setItems({"a", "b"}); }},
        {"style", combo, [&] { combo->setStyle(ComboStyle::DropDownList); }},
        {"item height", list, [&] { list->setItemHeight(20); }},
        {"direction", bar, [&] { bar->setHorizontal(false); }},
        {"small change", bar, [&] { bar->setSmallChange(4); }},
        {"large change", bar, [&] { bar->setLargeChange(40); }},
        {"page size", bar, [&] { bar->setPageSize(10); }},
        {"file", player, [&] { player->setFileName("x.wav"); }},
        {"system menu", &f, [&] { f.setSystemMenu(false); }},
        {"minimize box", &f, [&] { f.setMinimizeBox(true); }},
        {"maximize box", &f, [&] { f.setMaximizeBox(true); }},
        {"position", &f, [&] { f.setPosition(FormPosition::ScreenCenter); }},
        {"key preview", &f, [&] { f.setKeyPreview(true); }},
        {"colour", bystander, [&] { bystander->setColor(colors::Red); }},
    };
    for (const Case& c : cases) {
        const uint64_t before = c.control->stamp(), others = bystander->stamp() + (c.control == bystander ? 1 : 0);
        c.write();
        EXPECT_EQ(c.control->stamp(), before + 1) << c.what;
        EXPECT_EQ(bystander->stamp(), others) << c.what;
        c.write();  // the same value again
        EXPECT_EQ(c.control->stamp(), before + 1) << c.what << " written twice";
    }
}

// A form's version changes with every change of its look or of a control's, and no two forms,
// nor a form made anew, ever share one: an unchanged version means nothing on it changed.
TEST(StampTest, AFormsVersionNamesItsState) {
    Harness h;
    auto make = [&](const std::string& name) {
        auto owned = std::make_unique<Form>(h.app(), name);
        Form* f = owned.get();
        h.app().addForm(std::move(owned));
        return f;
    };
    Form* a = make("A");
    Form* b = make("B");
    auto* cell = a->add<Edit>("E");
    auto* label = b->add<Label>("L");
    std::set<uint64_t> seen = {a->version(), b->version()};
    const uint64_t unchanged = b->version();
    cell->setText("x");
    EXPECT_TRUE(seen.insert(a->version()).second);
    EXPECT_EQ(b->version(), unchanged);
    const uint64_t written = a->version();
    cell->setText("x");  // the same text again
    EXPECT_EQ(a->version(), written);
    label->setCaption("y");
    EXPECT_TRUE(seen.insert(b->version()).second);
    a->setCaption("Okno");
    EXPECT_TRUE(seen.insert(a->version()).second);
    h.app().destroyForm(a);
    EXPECT_TRUE(seen.insert(make("A")->version()).second);
}

TEST_F(FormsTest, ChangeHandlersNestInsideTheWriter) {
    std::vector<std::string> order;
    e1->Block->onChange = [&](Control&) {
        order.push_back("block in");
        e1->Track->setText("nested");
        order.push_back("block out");
    };
    e1->Track->onChange = [&](Control&) { order.push_back("track"); };
    e1->Block->setValue(2);
    order.push_back("after");
    EXPECT_EQ(order, (std::vector<std::string>{"block in", "track", "block out", "after"}));
}

TEST_F(FormsTest, SpinEditReadsAndClamps) {
    struct Case {
        std::string text;
        int64_t value;
    };
    for (auto& c : std::vector<Case>{{"3", 3}, {"ab", 1}, {"", 1}, {"7", 7}, {"-2", -2}, {"$A", 10}}) {
        e1->Block->setText(c.text);
        EXPECT_EQ(e1->Block->value(), c.value) << "text '" << c.text << "'";
    }
    e1->Block->setValue(7);
    EXPECT_EQ(e1->Block->text(), "5");
    e1->Block->setValue(0);
    EXPECT_EQ(e1->Block->text(), "1");
    // A cell without a range takes any value.
    SpinEdit free(e1, "Free");
    free.setValue(-1234);
    EXPECT_EQ(free.text(), "-1234");
    // A typed out-of-range value stays until focus leaves the field.
    h.type("Example1.Block", "9");
    EXPECT_EQ(e1->Block->text(), "19");
    events.clear();
    h.focus("Example1.Track");
    EXPECT_EQ(e1->Block->text(), "5");
    EXPECT_EQ(events, (std::vector<std::string>{"change Block=5"}));
}

// The number is read from the text as it stands after every kind of write, and a write of the
// number a text already means changes it (and runs the change handler) unless the text is that
// number written plainly.
TEST_F(FormsTest, SpinEditValueFollowsItsText) {
    SpinEdit cell(e1, "Cell");
    int changes = 0;
    cell.onChange = [&](Control&) { ++changes; };
    cell.setText("ab");
    cell.setRange(-3, 9);
    EXPECT_EQ(cell.value(), -3);  // the minimum now in force
    cell.userTypeChar('8');       // "ab8": still no number
    EXPECT_EQ(cell.value(), -3);
    cell.setText("");
    cell.userTypeChar('8');
    EXPECT_EQ(cell.value(), 8);
    struct Case {
        const char* text;
        int64_t value;
        bool rewritten;
    };
    for (const Case& c : {Case{"007", 7, true}, Case{"+7", 7, true}, Case{"$7", 7, true}, Case{"-0", 0, true},
                          Case{"7", 7, false}, Case{"-2", -2, false}}) {
        cell.setText(c.text);
        EXPECT_EQ(cell.value(), c.value) << c.text;
        changes = 0;
        cell.setValue(c.value);
        EXPECT_EQ(cell.text(), forms::text::intToStr(c.value)) << c.text;
        EXPECT_EQ(changes, c.rewritten ? 1 : 0) << c.text;
        cell.setValue(c.value);
        EXPECT_EQ(changes, c.rewritten ? 1 : 0) << c.text << " written twice";
    }
    // The handler of a write reads the number written.
    int64_t seen = 0;
    cell.onChange = [&](Control&) { seen = cell.value(); };
    cell.setValue(4);
    EXPECT_EQ(seen, 4);
    cell.setText("5");
    EXPECT_EQ(seen, 5);
}

TEST_F(FormsTest, SpinButtonsStopAtTheLimitsOfANumber) {
    // A cell without a range, edited by hand to a number near the 64-bit limits.
    constexpr int64_t max = std::numeric_limits<int64_t>::max(), min = std::numeric_limits<int64_t>::min();
    SpinEdit free(e1, "Free");
    struct Case {
        int64_t value, increment;
        int direction;
        int64_t after;
    };
    const Case cases[] = {
        {max, 1, 1, max},       {max - 1, 5, 1, max},  {min, 1, -1, min},     {min + 1, 5, -1, min},
        {max, 1, -1, max - 1},  {0, max, -1, -max},    {0, min, -1, max},     {-1, min, 1, min},
        {5, min, -1, max},      {3, 2, 1, 5},
    };
    for (const Case& c : cases) {
        free.setValue(c.value);
        free.setIncrement(c.increment);
        free.userSpin(c.direction);
        EXPECT_EQ(free.value(), c.after) << c.value << " " << c.direction << "x" << c.increment;
    }
    // With a range, the step is clamped into it as ever.
    e1->Block->setValue(5);
    e1->Block->setIncrement(max);
    e1->Block->userSpin(1);
    EXPECT_EQ(e1->Block->value(), 5);
    e1->Block->userSpin(-1);
    EXPECT_EQ(e1->Block->value(), 1);
}

TEST_F(FormsTest, TypingRunsTheChangeHandlerPerKeystroke) {
    e1->Track->setText("");
    events.clear();
    h.type("Example1.Track", "Ří");
    EXPECT_EQ(events, (std::vector<std::string>{"change Track=Ř", "change Track=Ří"}));
    h.key(vk::Back);
    EXPECT_EQ(e1->Track->text(), "Ř");
}

TEST_F(FormsTest, MemoLinesPastTheEndFail) {
    Memo& m = *e2->Hours;
    EXPECT_EQ(m.lineCount(), 6);
    m.setLine(5, "13");
    EXPECT_EQ(m.line(5), "13");
    EXPECT_THROW(m.line(6), Failure);
    EXPECT_THROW(m.setLine(6, "1"), Failure);
    EXPECT_THROW(m.line(-1), Failure);
    m.setText("a\r\nb\nc");
    EXPECT_EQ(m.lines(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(FormsTest, ScrollBarClampsAndReportsOnlyRealMoves) {
    ScrollBar& s = *e2->Scroll;
    int changes = 0;
    s.onChange = [&](Control&) { ++changes; };
    struct Case {
        int write, position, changes;
    };
    for (auto c : std::vector<Case>{{50, 50, 1}, {50, 50, 1}, {150, 100, 2}, {200, 100, 2}, {-5, 0, 3}, {0, 0, 3}}) {
        s.setPosition(c.write);
        EXPECT_EQ(s.position(), c.position) << c.write;
        EXPECT_EQ(changes, c.changes) << c.write;
    }
}

TEST_F(FormsTest, ListBoxProgramWritesAreSilentAndClicksSelectFirst) {
    ListBox& l = *e2->Aspects;
    int clicks = 0, seen = -2;
    l.onClick = [&](Control&) {
        ++clicks;
        seen = l.itemIndex();
    };
    l.setItemIndex(1);
    EXPECT_EQ(clicks, 0);
    l.setItemIndex(7);
    EXPECT_EQ(l.itemIndex(), -1);
    l.userClickItem(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(seen, 2);
}

// Rows of 13 pixels start inside the 2-pixel border: a click on the border or below the last item
// selects nothing and keeps the selection.
TEST_F(FormsTest, AClickSelectsTheRowUnderItInsideTheBorder) {
    e2->show();
    e2->Tabs->setActivePage(e2->First);
    ListBox& l = *e2->Aspects;
    const std::pair<int, int> cases[] = {{1, -1}, {2, 0}, {14, 0}, {15, 1}, {28, 2}, {40, 2}, {41, 2}, {58, 2}};
    for (auto [y, expected] : cases) {
        l.setItemIndex(-1);
        if (expected == 2 && y > 40) l.setItemIndex(2);  // below the items the selection stays
        h.click(e2->name() + ".Aspects", 10, y);
        EXPECT_EQ(l.itemIndex(), expected) << "y " << y;
    }
}

TEST_F(FormsTest, CheckBoxAndComboWrites) {
    int clicks = 0;
    e2->Option->onClick = [&](Control&) { ++clicks; };
    e2->Option->setChecked(true);
    EXPECT_EQ(clicks, 0);
    e2->Option->setChecked(false);
    EXPECT_EQ(clicks, 1);
    e2->Option->userClick();
    EXPECT_TRUE(e2->Option->checked());
    EXPECT_EQ(clicks, 2);
    int changes = 0;
    e2->Section->onChange = [&](Control&) { ++changes; };
    e2->Section->setText("Volná");
    e2->Section->setItemIndex(0);
    EXPECT_EQ(changes, 0);
    e2->Section->setText("2601");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(e2->Section->itemIndex(), -1);
}

// ---- timers --------------------------------------------------------------------------------------

TEST_F(FormsTest, TimerStoredAsOnRunsFromCreation) {
    h.advance(999);
    EXPECT_TRUE(events.empty());
    h.advance(1);
    EXPECT_EQ(events, (std::vector<std::string>{"tick"}));
    h.advance(3000);
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(FormsTest, TimerRestartsOnIntervalChangeAndSwitchingOnButNotOnUnchangedWrites) {
    Timer& t = *e1->Clock;
    std::vector<int64_t> at;
    t.onTimer = [&](Control&) { at.push_back(h.now()); };
    h.advance(600);
    t.setInterval(1000);  // unchanged: the period goes on
    t.setOn(true);        // unchanged
    h.advance(400);
    EXPECT_EQ(at, (std::vector<int64_t>{1000}));
    h.advance(300);       // now 1300
    t.setInterval(500);   // restarts from now
    h.advance(600);
    EXPECT_EQ(at, (std::vector<int64_t>{1000, 1800}));
    t.setOn(false);
    h.advance(2000);
    EXPECT_EQ(at.size(), 2u);
    t.setOn(true);        // now 3900: next at 4400
    h.advance(500);
    EXPECT_EQ(at.back(), 4400);
}

TEST_F(FormsTest, TimersDueTogetherFireInScheduleOrderAndMayChangeThemselves) {
    Timer& a = *e1->Clock;
    Timer& b = *e2->Fast;
    std::vector<std::string> order;
    a.onTimer = [&](Control&) { order.push_back("a"); };
    b.onTimer = [&](Control&) {
        order.push_back("b");
        b.setInterval(b.interval() == 500 ? 501 : 500);  // a phase kept in the interval
    };
    a.setOn(false);
    b.setInterval(500);
    b.setOn(true);  // scheduled first: due at 500
    a.setInterval(500);
    a.setOn(true);  // due at 500 too
    h.advance(500);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
    // b changed its interval inside its handler: the period restarted from its firing.
    EXPECT_EQ(b.interval(), 501);
    h.advance(501);
    EXPECT_EQ(order.back(), "b");
}

TEST_F(FormsTest, TimersOfADestroyedFormNeverFire) {
    int fired = 0;
    e2->Fast->onTimer = [&](Control&) { ++fired; };
    e2->Fast->setOn(true);
    h.advance(25);
    EXPECT_EQ(fired, 2);
    h.app().destroyForm(e2);
    h.advance(100);
    EXPECT_EQ(fired, 2);
}

TEST_F(FormsTest, TimerHandlerThatDestroysItsOwnFormIsSafe) {
    e2->Fast->onTimer = [&](Control&) { h.app().destroyForm(e2); };
    e2->Fast->setOn(true);
    h.advance(100);
    EXPECT_EQ(h.app().findForm("Example2"), nullptr);
}

TEST_F(FormsTest, ATimerFailingEveryTickGivesOneBoxAndGoesOn) {
    int fired = 0;
    e2->Fast->onTimer = [&](Control&) {
        ++fired;
        throw Failure("„ab“ není platné celé číslo");
    };
    e2->Fast->setOn(true);
    h.advance(1000);
    EXPECT_EQ(fired, 100);
    EXPECT_EQ(events.size(), 1u) << "the other timer ticks on";
    ASSERT_EQ(h.app().messages().size(), 1u);
    EXPECT_EQ(h.app().messages().front().text, "„ab“ není platné celé číslo");
    EXPECT_EQ(h.app().messages().front().count, 100);
}

TEST(SchedulerTest, RealClockCatchesUpALittleLateTimerAndRestartsALongOverdueOne) {
    // A timer switched on at 0; the real clock next looks at `now`.
    struct Case {
        int interval;
        int64_t now;
        int fired;
        int64_t nextDue;
    };
    const Case cases[] = {
        {1, 5, 5, 6},       // 4 ms late: every tick made up, the schedule kept
        {10, 25, 2, 30},    // 15 ms late: the missed period made up
        {10, 26, 1, 36},    // 16 ms late: once, then counted from now
        {10, 95, 1, 105},   // long overdue: once, never a burst
        {1, 1000, 1, 1001},
        {10, 9, 0, 10},     // not yet due
    };
    for (const Case& c : cases) {
        Harness h;
        auto owned = std::make_unique<Form>(h.app(), "F");
        Form* f = owned.get();
        h.app().addForm(std::move(owned));
        Timer& t = *f->add<Timer>("T");
        int fired = 0;
        t.onTimer = [&](Control&) { ++fired; };
        t.setInterval(c.interval);
        t.start();
        t.setOn(true);
        h.app().scheduler().fireDue(c.now);
        EXPECT_EQ(fired, c.fired) << c.interval << " ms at " << c.now;
        EXPECT_EQ(h.app().scheduler().nextDue(), c.nextDue) << c.interval << " ms at " << c.now;
    }
}

// ---- mouse -----------------------------------------------------------------------------------------

TEST_F(FormsTest, HitTestingTakesTheTopmostVisibleEnabledControl) {
    // The red cover lies on the lamp's top-left corner; the caption is elsewhere on the desk.
    struct Case {
        int x, y;
        std::function<void()> prepare;
        const char* expected;
    };
    std::vector<Case> cases = {
        {17, 17, [] {}, "Cover"},
        {28, 28, [] {}, "Lamp"},
        {17, 17, [&] { e1->Cover->setVisible(false); }, "Lamp"},
        {17, 17, [&] { e1->Cover->setEnabled(false); }, "Lamp"},
        {17, 17, [&] { e1->Desk->setVisible(false); }, "Example1"},
        {100, 100, [] {}, "Desk"},
        {250, 150, [] {}, "Example1"},
    };
    for (auto& c : cases) {
        e1->Cover->setVisible(true);
        e1->Cover->setEnabled(true);
        e1->Desk->setVisible(true);
        c.prepare();
        EXPECT_EQ(h.app().hitTest(*e1, c.x, c.y)->name(), c.expected) << c.x << "," << c.y;
    }
}

TEST_F(FormsTest, ClickAndDoubleClickOrder) {
    e1->Cover->setVisible(false);
    h.click("Example1.Lamp", 8, 9);
    EXPECT_EQ(events, (std::vector<std::string>{"down Lamp 8,9", "click Lamp", "up Lamp 8,9"}));
    events.clear();
    h.dblClick("Example1.Lamp", 8, 9);
    EXPECT_EQ(events, (std::vector<std::string>{"down Lamp 8,9", "click Lamp", "up Lamp 8,9", "dblclick Lamp",
                                                "down Lamp 8,9 dbl", "up Lamp 8,9"}));
}

TEST_F(FormsTest, PressCapturesTheMouseAndReleaseOutsideGivesNoClick) {
    e1->Cover->setVisible(false);
    h.mouseDown("Example1.Lamp", 10, 10);
    // Released over the caption: the lamp still gets the release, in its own coordinates.
    h.mouseUp("Example1.Caption", 0, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"down Lamp 10,10", "up Lamp 45,45"}));
    // Coordinates are taken against the control's position at the moment of the event.
    events.clear();
    h.mouseDown("Example1.Lamp", 10, 10);
    e1->Lamp->setTop(e1->Lamp->top() + 5);
    h.app().mouseUp(*e1, 25, 25 + 5, MouseButton::Left);
    EXPECT_EQ(events.back(), "up Lamp 10,10");
}

// ---- keys -------------------------------------------------------------------------------------------

TEST_F(FormsTest, KeysGoToTheFocusedTextControlElseToTheForm) {
    h.key(vk::F5);
    EXPECT_EQ(events, (std::vector<std::string>{"form key 116"}));
    events.clear();
    h.focus("Example1.Track");
    h.key(vk::F5);
    EXPECT_EQ(events, (std::vector<std::string>{"edit key 116"}));
    events.clear();
    e1->setKeyPreview(true);
    h.key(vk::F5);
    EXPECT_EQ(events, (std::vector<std::string>{"form key 116", "edit key 116"}));
}

TEST_F(FormsTest, FocusedButtonsListsAndScrollBarsTakeNoKeys) {
    // A click focuses these controls, but the window's own key handlers still get the keys.
    std::vector<std::string> seen;
    e2->onKeyDown = [&](Control&, uint16_t& k, Shift) { seen.push_back("form key " + std::to_string(k)); };
    e2->show();
    e2->Tabs->setActivePage(e2->First);
    for (const char* target : {"Example2.Aspects", "Example2.Scroll"}) {
        seen.clear();
        h.click(target);
        ASSERT_EQ(e2->activeControl(), &h.control(target)) << target;
        h.key(vk::F5);
        EXPECT_EQ(seen, (std::vector<std::string>{"form key 116"})) << target;
    }
}

TEST_F(FormsTest, APreviewingFormMayChangeOrSwallowKeysBeforeTheControl) {
    e1->setKeyPreview(true);
    e1->onKeyPress = [](Control&, uint8_t& k) {
        if (k == 'x') k = 0;
        if (k == 'a') k = 'b';
    };
    e1->onKeyDown = [](Control&, uint16_t& k, Shift) {
        events.push_back("form key " + std::to_string(k));
        if (k == vk::F9) k = 0;
    };
    e1->Track->setText("");
    events.clear();
    h.type("Example1.Track", "xa");
    EXPECT_EQ(e1->Track->text(), "b");
    events.clear();
    h.key(vk::F9);
    h.key(vk::F5);
    EXPECT_EQ(events, (std::vector<std::string>{"form key 120", "form key 116", "edit key 116"}));
}

TEST_F(FormsTest, TypingRespectsWhatEachFieldTakes) {
    // A spin edit takes digits and signs; an edit no more than its maximum length; a drop-down
    // list nothing typed.
    e2->show();
    e2->Section->setStyle(ComboStyle::DropDownList);
    e1->Track->setMaxLength(6);
    struct Case {
        const char* field;
        const char* typed;
        const char* text;
    };
    for (auto c : std::vector<Case>{{"Example1.Block", "a-2 x", "1-2"},
                                    {"Example1.Track", "ab", "Volnáa"},
                                    {"Example2.Section", "x", "Volná"}}) {
        h.type(c.field, c.typed);
        EXPECT_EQ(h.text(c.field), c.text) << c.field;
    }
    h.focus("Example1.Track");
    h.key(vk::Back);
    EXPECT_EQ(e1->Track->text(), "Volná") << "backspace";
}

TEST_F(FormsTest, HidingTheActiveFormActivatesTheOneBeforeIt) {
    EXPECT_EQ(h.app().activeForm(), e1);
    e2->show();
    EXPECT_EQ(h.app().activeForm(), e2);
    e2->hide();
    EXPECT_EQ(h.app().activeForm(), e1);
    h.key(vk::F5);
    EXPECT_EQ(events, (std::vector<std::string>{"form key 116"}));
    // Hiding a form that is not active changes nothing; a disabled form is not activated.
    e2->show();
    e1->hide();
    EXPECT_EQ(h.app().activeForm(), e2);
    e1->show();
    e1->setEnabled(false);
    e2->show();
    e2->hide();
    EXPECT_EQ(h.app().activeForm(), nullptr);
    // Destroying the active form activates the one before it too.
    e1->setEnabled(true);
    e1->show();
    e2->show();
    h.app().destroyForm(e2);
    EXPECT_EQ(h.app().activeForm(), e1);
}

TEST_F(FormsTest, ADisabledFormTakesNoInputButKeepsTicking) {
    e1->setEnabled(false);
    e1->Cover->setVisible(false);
    EXPECT_THROW(h.click("Example1.Lamp"), forms::headless::Unreachable);
    // The window itself ignores a press and a key that reach it all the same.
    const int x = e1->Lamp->absLeft() + 5, y = e1->Lamp->absTop() + 5;
    h.app().mouseDown(*e1, x, y, MouseButton::Left);
    h.app().mouseUp(*e1, x, y, MouseButton::Left);
    h.key(vk::F5);
    EXPECT_TRUE(events.empty());
    h.advance(1000);
    EXPECT_EQ(events, (std::vector<std::string>{"tick"}));
}

TEST_F(FormsTest, MaximisedFormFillsTheScreenAndResizesOnFirstShow) {
    int resized = 0;
    e2->onResize = [&](Control&) { ++resized; };
    e2->show();
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(e2->width(), 1024);
    EXPECT_EQ(e2->height(), 768);
    e2->hide();
    e2->show();
    EXPECT_EQ(resized, 1);
    e2->setWidth(800);
    EXPECT_EQ(resized, 2);
}

// ---- failures and messages ------------------------------------------------------------------------

TEST(GuardsTest, EachShapeReportsAndPassesOnAsItSays) {
    Harness h;
    auto fail = [] { throw Failure("„ab“ není platné celé číslo"); };
    struct Case {
        const char* name;
        std::function<void()> run;
        std::vector<std::string> messages;
    };
    std::vector<Case> cases = {
        {"error", [&] { guardError("A1H", fail); }, {"Error A1H", "„ab“ není platné celé číslo"}},
        {"code", [&] { guardCode("60F0", fail); }, {"60F0", "„ab“ není platné celé číslo"}},
        {"gated both", [&] { guardGated("10Sound", true, true, fail); }, {"Error 10Sound", "„ab“ není platné celé číslo"}},
        {"gated silent", [&] { guardGated("10Sound", false, false, fail); }, {}},
        {"swallow", [&] { guardSwallow("20H", fail); }, {"20H"}},
        {"nested", [&] { guardError("A1H", [&] { guardGated("10Sound", true, true, fail); }); },
         {"Error 10Sound", "Error A1H", "„ab“ není platné celé číslo"}},
        {"nothing fails", [&] { guardError("A1H", [] {}); }, {}},
        // A failure that is not one of the program's own (a fault of the program) is named so.
        {"not the program's own", [&] { guardError("A1H", [] { throw std::out_of_range("vector::_M_range_check"); }); },
         {"Error A1H", "Vnitřní chyba programu (vector::_M_range_check)."}},
    };
    for (auto& c : cases) {
        h.clearMessages();
        h.app().dispatch(c.run);
        EXPECT_EQ(h.messages(), c.messages) << c.name;
    }
}

TEST(GuardsTest, GuardedBodyKeepsWhatItChangedBeforeTheFailure) {
    Harness h;
    int steps = 0;
    h.app().dispatch([&] {
        guardError("A1H", [&] {
            ++steps;
            throw Failure("x");
            ++steps;
        });
    });
    EXPECT_EQ(steps, 1);
}

TEST(MessagesTest, RepeatsMergeAndTheQueueIsBounded) {
    Harness h;
    Application& app = h.app();
    for (int i = 0; i < 50; ++i) app.showMessage("Error A1H");
    ASSERT_EQ(app.messages().size(), 1u);
    EXPECT_EQ(app.messages().front().count, 50);
    for (int i = 0; i < 100; ++i) app.showMessage("m" + std::to_string(i));
    EXPECT_EQ(app.messages().size(), Application::MaxQueuedMessages);
    // The box on screen stays; the newest waiting ones are kept.
    EXPECT_EQ(app.messages().front().text, "Error A1H");
    EXPECT_EQ(app.messages().back().text, "m99");
    app.acknowledgeMessage();
    EXPECT_NE(app.messages().front().text, "Error A1H");
}

// A failure recurring on every tick: after OK the box stays away for a while, so that the player
// can reach the window where the cause is mended, and then comes back with the repeats counted.
TEST(MessagesTest, AnAnsweredMessageComesBackOnlyAfterAQuietTimeWithItsCount) {
    Harness h;
    Application& app = h.app();
    app.showMessage("Error A1H");
    app.acknowledgeMessage();
    for (int i = 0; i < 40; ++i) {  // every tick at speed 1024 for a while
        h.advance(Application::RepeatQuietMs / 50);
        app.showMessage("Error A1H");
    }
    // Another message is not held back.
    app.showMessage("Error 10Sound");
    ASSERT_EQ(app.messages().size(), 1u);
    EXPECT_EQ(app.messages().front().text, "Error 10Sound");
    app.acknowledgeMessage();
    h.advance(Application::RepeatQuietMs);
    app.showMessage("Error A1H");
    ASSERT_EQ(app.messages().size(), 1u);
    EXPECT_EQ(app.messages().front().text, "Error A1H");
    EXPECT_EQ(app.messages().front().count, 41);
    // Answered again, it is held again; once the quiet time is over with no repeat, the next one
    // shows at once with a count of one.
    app.acknowledgeMessage();
    h.advance(Application::RepeatQuietMs);
    app.showMessage("Error A1H");
    ASSERT_EQ(app.messages().size(), 1u);
    EXPECT_EQ(app.messages().front().count, 1);
    // Every report is in the log, held or not.
    EXPECT_EQ(std::count(h.messages().begin(), h.messages().end(), "Error A1H"), 43);
}

TEST(MessagesTest, TheLogKeepsOnlyTheLatestMessages) {
    Application app;
    const size_t limit = app.messageLogLimit();
    for (size_t i = 0; i < 10 * limit; ++i) app.showMessage("Error A1H");
    app.showMessage("last");
    EXPECT_LE(app.messageLog().size(), limit);
    EXPECT_GE(app.messageLog().size(), limit / 2);
    EXPECT_EQ(app.messageLog().back(), "last");
}

// ---- layout errors -------------------------------------------------------------------------------

namespace {
class Scratch : public Form {
public:
    Scratch(Application& app, const char* json) : Form(app, "Scratch") { buildLayout(*this, "Scratch.json", json, nullptr, 0); }
};
}  // namespace

TEST(LayoutTest, ErrorsNameTheFileTheControlAndTheProperty) {
    Harness h;
    struct Case {
        const char* json;
        const char* message;
    };
    std::vector<Case> cases = {
        {R"({"form": {"name": "Scratch"}, "controls": [{"kind": "Label", "name": "L", "lft": 3}]})",
         "layout Scratch.json: control 'L': property 'lft': unknown property of a Label"},
        {R"({"form": {"name": "Scratch"}, "controls": [{"kind": "Lable", "name": "L"}]})",
         "layout Scratch.json: control 'L': property 'kind': unknown kind 'Lable'"},
        {R"({"form": {"name": "Scratch"}, "controls": [{"kind": "Label", "name": "L", "color": [1, 2]}]})",
         "layout Scratch.json: control 'L': property 'color': a colour is [r, g, b]"},
        {R"({"form": {"name": "Scratch"}, "controls": [{"kind": "Label", "name": "L", "parent": "P"}]})",
         "layout Scratch.json: control 'L': property 'parent': 'P' does not come before it"},
        {R"({"form": {"name": "Scratch"}, "controls": [{"kind": "Label", "name": "L", "events": {"OnClick": "Nowhere"}}]})",
         "layout Scratch.json: control 'L': property 'events.OnClick': handler 'TScratch.Nowhere' does not exist"},
        {R"({"form": {"name": "Scratch"}, "controls": [{"kind": "Label", "name": "L"}, {"kind": "Edit", "name": "L"}]})",
         "layout Scratch.json: control 'L': property 'name': the name is used twice"},
        {R"({"form": {"name": "Scratch"}, "controls": [{"kind": "Image", "name": "I", "picture": "x.bmp"}]})",
         "layout Scratch.json: control 'I': property 'picture': 'x.bmp' is not embedded"},
        {R"({"form": {"name": "Scratch", "borderStyle": "thick"}})",
         "layout Scratch.json: property 'borderStyle': 'thick' is not one of none, single, sizeable, dialog"},
    };
    for (auto& c : cases) {
        try {
            Scratch s(h.app(), c.json);
            ADD_FAILURE() << "no failure for " << c.json;
        } catch (const Failure& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// Families index their controls in the declared order, rows keep their own controls together, and a
// shared fragment is one member of each window holding it, bound to that window's own copy. A
// handler bound on a family is registered once and told which member the event came to.
TEST(LayoutTest, FamiliesAndFragmentsBindEachWindowsOwnControls) {
    Harness h;
    std::vector<std::string> seen;
    auto& r = HandlerRegistry::global();
    r.onMemberMouse("TExample3.LeverMouseDown", [&](size_t i, Control& c, MouseButton, Shift, int x, int y) {
        seen.push_back("down " + std::to_string(i) + " " + c.name() + " " + std::to_string(x) + "," + std::to_string(y));
    });
    r.onMemberMouse("TExample3.LeverMouseUp", [&](size_t i, Control& c, MouseButton, Shift, int, int) {
        seen.push_back("up " + std::to_string(i) + " " + c.name());
    });
    r.onMemberNotify("TExample3.NoteClick", [&](size_t i, Control& c) { seen.push_back("click " + std::to_string(i) + " " + c.name()); });
    r.onElementNotify("TExample3.CarClick", [&](size_t i, size_t e, Control& c) {
        seen.push_back("car " + std::to_string(i) + " " + std::to_string(e) + " " + c.name());
    });
    TExample3* e3 = h.app().createForm<TExample3>();
    TExample4* e4 = h.app().createForm<TExample4>();
    EXPECT_EQ(e3->Levers, (std::array<Image*, 3>{e3->Lever1, e3->Lever2, e3->Lever3}));
    EXPECT_EQ(e3->Rows[0].Number, e3->B3);
    EXPECT_EQ(e3->Rows[1].Number, e3->C6);
    EXPECT_EQ(e3->Rows[1].Note, e3->Note02);
    EXPECT_EQ(e3->Rows[1].Cars, (std::array<Image*, 2>{e3->Car2a, e3->Car2b}));
    for (auto [window, bar, desk] : {std::tuple<Form*, layouts::ExampleBar*, Panel*>{e3, &e3->Bar, e3->Desk}, {e4, &e4->Bar, e4->Desk}}) {
        EXPECT_EQ(bar->form, window);
        EXPECT_EQ(bar->Desk, desk);
        EXPECT_EQ(bar->Faster->parent(), desk);
        EXPECT_EQ(bar->Keys, (std::array<Label*, 2>{bar->Slower, bar->Faster}));
    }
    EXPECT_EQ(e3->Bar.Faster->left(), 30);
    EXPECT_EQ(e4->Bar.Faster->left(), 60);  // the window's own copy differs
    // An alias is a second member for the same control, in a window and in a typed fragment; the
    // control keeps its name.
    EXPECT_EQ(e3->FirstNumber, e3->B3);
    EXPECT_EQ(&h.control("Example3.B3"), e3->FirstNumber);
    EXPECT_EQ(e3->Bar.SpeedUp, e3->Bar.Faster);
    EXPECT_EQ(e4->Bar.SpeedUp, e4->Bar.Faster);

    e3->show();
    h.click("Example3.Lever3", 2, 5);
    h.click("Example3.Lever1");
    h.click("Example3.Note02");
    h.click("Example3.Car2b");
    h.click("Example3.Car1a");
    EXPECT_EQ(seen, (std::vector<std::string>{"down 2 Lever3 2,5", "up 2 Lever3", "down 0 Lever1 4,20", "up 0 Lever1",
                                              "click 1 Note02", "car 1 1 Car2b", "car 0 0 Car1a"}));
    for (const char* name : {"TExample3.LeverMouseDown", "TExample3.LeverMouseUp", "TExample3.NoteClick", "TExample3.CarClick"})
        EXPECT_TRUE(std::count(TExample3::BoundHandlers.begin(), TExample3::BoundHandlers.end(), std::string(name))) << name;
}

// A member handler the layout binds on a family must be registered as one: a plain handler of the
// same name does not serve, and the window does not build.
TEST(LayoutTest, AFamilysHandlerMustBeRegisteredForMembers) {
    Harness h;
    HandlerRegistry::global().onMouse("TScratch.LeverMouseDown", [](Control&, MouseButton, Shift, int, int) {});
    EXPECT_EQ(testing_support::failureOf([&] {
                  Scratch s(h.app(), R"({"form": {"name": "Scratch"}, "controls": [{"kind": "Image", "name": "L",
                      "events": {"OnMouseDown": {"handler": "LeverMouseDown", "member": 0}}}]})");
              }),
              "layout Scratch.json: control 'L': property 'events.OnMouseDown': member handler 'TScratch.LeverMouseDown' does not exist");
    // Nor does a member handler serve an element of an array member.
    HandlerRegistry::global().onMemberNotify("TScratch.CarClick", [](size_t, Control&) {});
    EXPECT_EQ(testing_support::failureOf([&] {
                  Scratch s(h.app(), R"({"form": {"name": "Scratch"}, "controls": [{"kind": "Image", "name": "C",
                      "events": {"OnClick": {"handler": "CarClick", "member": 0, "element": 1}}}]})");
              }),
              "layout Scratch.json: control 'C': property 'events.OnClick': element handler 'TScratch.CarClick' does not exist");
}

// The program builds its windows with their pictures' sizes and decodes the pixels later; checking
// a layout (as the layout compiler does for every window) decodes them, so damage behind a sound
// header fails the build even when the program has built that window before.
TEST(LayoutTest, CheckingDecodesEveryPictureThatBuildingDefers) {
    Harness h;
    // A 2x1 24-bit BMP whose pixel rows are cut off.
    const std::vector<unsigned char> cut = {'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0,
                                            1, 0, 24, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const EmbeddedFile files[] = {{"deferred/cut.bmp", cut.data(), cut.size()}};
    const char* json = R"({"form": {"name": "Scratch"}, "controls": [{"kind": "Image", "name": "I", "autoSize": true, "picture": "deferred/cut.bmp"}]})";
    class Built : public Form {
    public:
        Built(Application& app, const char* json, const EmbeddedFile* files) : Form(app, "Scratch") { buildLayout(*this, "Scratch.json", json, files, 1); }
    };
    Built built(h.app(), json, files);
    auto* image = bindControl<Image>(built, "Scratch.json", "I");
    EXPECT_EQ(image->width(), 2);
    EXPECT_EQ(image->height(), 1);
    Form checked(h.app(), "Scratch");
    EXPECT_EQ(testing_support::failureOf([&] { checkLayout(checked, "Scratch.json", json, files, 1); }),
              "layout Scratch.json: control 'I': property 'picture': Obrázek „deferred/cut.bmp“ nelze načíst: soubor je zkrácený.");
}

TEST(LayoutTest, AHandlerOfTheWrongShapeIsRefused) {
    Harness h;
    HandlerRegistry::global().onNotify("TScratch.Plain", [](Control&) {});
    try {
        Scratch s(h.app(), R"({"form": {"name": "Scratch"}, "controls": [{"kind": "Label", "name": "L", "events": {"OnMouseDown": "Plain"}}]})");
        ADD_FAILURE();
    } catch (const Failure& e) {
        EXPECT_NE(std::string(e.what()).find("wrong shape"), std::string::npos) << e.what();
    }
}

TEST(LayoutTest, TypedAccessFailsForAMissingOrMistypedControl) {
    Harness h;
    Scratch s(h.app(), R"({"form": {"name": "Scratch"}, "controls": [{"kind": "Label", "name": "L"}]})");
    EXPECT_NO_THROW(bindControl<Label>(s, "Scratch.json", "L"));
    EXPECT_THROW(bindControl<Edit>(s, "Scratch.json", "L"), Failure);
    EXPECT_THROW(bindControl<Label>(s, "Scratch.json", "M"), Failure);
}
