// The player's input through real Qt events: key codes, typing and spinning, mouse capture and
// click order, drop-down lists, scroll bars, tabs, close boxes, and the modal message box.
#include <gtest/gtest.h>

#include <QInputMethodEvent>

#include "fixture.h"
#include "layouts/Example1_layout.h"
#include "layouts/Example2_layout.h"
#include "forms/handlers.h"
#include "forms/qt/keymap.h"
#include "support/example_handlers.h"

using layouts::TExample1;
using layouts::TExample2;

using namespace forms;
using namespace forms::qt;

namespace {

std::vector<std::string>& events = testing_support::exampleEvents();
using testing_support::registerExampleHandlers;

TEST(KeyMapping, QtKeysGiveVirtualKeysAndWindows1250Characters) {
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        QString text;
        uint32_t scan;
        uint16_t vk;
        uint8_t ch;
    };
    const Case cases[] = {
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", 9, 27, 27},
        {Qt::Key_Return, Qt::NoModifier, "\r", 36, 13, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", 104, 13, 13},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", 22, 8, 8},
        {Qt::Key_Left, Qt::NoModifier, "", 113, 37, 0},
        {Qt::Key_Up, Qt::NoModifier, "", 111, 38, 0},
        {Qt::Key_Right, Qt::NoModifier, "", 114, 39, 0},
        {Qt::Key_Down, Qt::NoModifier, "", 116, 40, 0},
        {Qt::Key_F1, Qt::NoModifier, "", 67, 112, 0},
        {Qt::Key_F4, Qt::NoModifier, "", 70, 115, 0},
        {Qt::Key_F9, Qt::NoModifier, "", 75, 120, 0},
        {Qt::Key_F12, Qt::NoModifier, "", 96, 123, 0},
        {Qt::Key_Control, Qt::ControlModifier, "", 37, 17, 0},
        {Qt::Key_Shift, Qt::ShiftModifier, "", 50, 16, 0},
        {Qt::Key_P, Qt::ShiftModifier, "P", 33, 80, 'P'},
        {Qt::Key_P, Qt::NoModifier, "p", 33, 80, 'p'},
        {Qt::Key_A, Qt::ControlModifier, "\x01", 38, 65, 1},
        {Qt::Key_5, Qt::NoModifier, "5", 14, 53, '5'},
        {Qt::Key_5, Qt::KeypadModifier, "5", 84, 101, '5'},
        {Qt::Key_Space, Qt::NoModifier, " ", 65, 32, ' '},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f", 119, 46, 0},
        // Czech letters: the character in Windows-1250; the number row reports its digit key.
        {0x158, Qt::NoModifier, QString::fromUtf8("ř"), 14, '5', 0xF8},
        {0x17d, Qt::NoModifier, QString::fromUtf8("ž"), 15, '6', 0x9E},
        {0x10c, Qt::ShiftModifier, QString::fromUtf8("Č"), 13, '4', 0xC8},
        {0x16e, Qt::NoModifier, QString::fromUtf8("ů"), 47, 0, 0xF9},
        {Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("€"), 0, 0, 0x80},
        {Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("中"), 0, 0, 0},  // not in the code page
    };
    for (const Case& c : cases) {
        KeyCodes k = mapKey(c.key, c.mods, c.text, c.scan);
        EXPECT_EQ(k.vk, c.vk) << c.text.toStdString() << " key " << c.key;
        EXPECT_EQ(k.ch, c.ch) << c.text.toStdString() << " key " << c.key;
    }
    EXPECT_TRUE(isModifierKey(vk::Control));
    EXPECT_FALSE(isModifierKey(vk::F9));
    EXPECT_EQ(shiftState(Qt::ShiftModifier | Qt::ControlModifier, Qt::LeftButton), ShiftKey | CtrlKey | LeftButton);
}

class InputTest : public forms::qt::testing::ScreenTest {
protected:
    void SetUp() override {
        events.clear();
        registerExampleHandlers();
        e1 = app.createForm<TExample1>();
        e1->show();
        screen->sync();
    }
    TExample1* e1 = nullptr;
};

TEST_F(InputTest, PressOnAControlAndReleaseElsewhereGivesNoClick) {
    press(at(*e1->Lamp, 15, 15));
    release(at(*e1, 250, 150));
    EXPECT_EQ(events, (std::vector<std::string>{"down Lamp 15,15", "up Lamp 235,135"}));
    events.clear();
    // A control under another one: the one drawn on top takes the press.
    click(at(*e1->Lamp, 2, 2));
    EXPECT_EQ(events, (std::vector<std::string>{"click Cover"}));
}

TEST_F(InputTest, DoubleClickOrder) {
    QPoint p = at(*e1->Lamp, 15, 15);
    mouse(QEvent::MouseButtonPress, p);
    mouse(QEvent::MouseButtonRelease, p);
    mouse(QEvent::MouseButtonDblClick, p);
    mouse(QEvent::MouseButtonRelease, p);
    EXPECT_EQ(events, (std::vector<std::string>{"down Lamp 15,15", "click Lamp", "up Lamp 15,15", "dblclick Lamp",
                                                "down Lamp 15,15 dbl", "up Lamp 15,15"}));
}

TEST_F(InputTest, TypingAndSpinningReachTheChangeHandlerOncePerKeystroke) {
    SpinEdit* s = e1->Block;  // 1 .. 5, value 1
    click(at(*s, 10, 10));
    ASSERT_EQ(e1->activeControl(), s);
    key(Qt::Key_3, "3");
    key(Qt::Key_Backspace, "\b");
    key(Qt::Key_Backspace, "\b");
    key(Qt::Key_9, "9");
    EXPECT_EQ(events, (std::vector<std::string>{"change Block=13", "change Block=1", "change Block=", "change Block=9"}));
    events.clear();
    // Leaving the field clamps what was typed.
    click(at(*e1->Track, 10, 10));
    EXPECT_EQ(events, (std::vector<std::string>{"change Block=5"}));
    events.clear();
    // The spin buttons and the arrow keys.
    click(at(*s, s->width() - 8, 5));   // up: at the maximum, nothing changes
    click(at(*s, s->width() - 8, 16));  // down
    key(Qt::Key_Down);
    EXPECT_EQ(s->text(), "3");
    EXPECT_EQ(events, (std::vector<std::string>{"change Block=4", "change Block=3"}));
    // Keys of an edit: its own KeyDown handler, and the characters typed into it.
    events.clear();
    click(at(*e1->Track, 10, 10));
    key(Qt::Key_unknown, QString::fromUtf8("ř"));
    key(Qt::Key_F9);
    EXPECT_EQ(events, (std::vector<std::string>{"change Track=Volnář", "edit key 120"}));
    // A letter composed with a dead key comes from the input method as text.
    events.clear();
    QInputMethodEvent composing(QString::fromUtf8("ˇ"), {});
    QApplication::sendEvent(screen.get(), &composing);
    QInputMethodEvent composed;
    composed.setCommitString(QString::fromUtf8("ď"));
    QApplication::sendEvent(screen.get(), &composed);
    EXPECT_EQ(events, (std::vector<std::string>{"change Track=Volnářď"}));
    // Modifier keys do not repeat; other keys do.
    events.clear();
    QKeyEvent ctrl(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, QString(), true);
    QApplication::sendEvent(screen.get(), &ctrl);
    QKeyEvent f9(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(screen.get(), &f9);
    EXPECT_EQ(events, (std::vector<std::string>{"edit key 120"}));
}

TEST_F(InputTest, MessageBoxIsModalOneAtATimeAndTimersGoOn) {
    app.showMessage("Error 0001");
    app.showMessage("Error 0001");
    app.showMessage("Druhá zpráva");
    screen->sync();
    ASSERT_EQ(app.messages().size(), 2u);
    auto layout = layoutMessageBox(app, app.messages().front(), screen->size(), screen->renderer().fonts());
    EXPECT_TRUE(layout.body.contains(QString::fromUtf8("(×2)")));
    EXPECT_EQ(layout.title, QString::fromUtf8(app.title().c_str()));
    // Input goes to the box only.
    click(at(*e1->Lamp, 15, 15));
    key(Qt::Key_F9);
    EXPECT_TRUE(events.empty());
    // The clock still runs the timers.
    clock = 1000;
    screen->runDueTimers();
    EXPECT_EQ(events, (std::vector<std::string>{"tick"}));
    // The box's OK answers it; Enter answers the next.
    QImage img = screen->renderToImage();
    QColor title = img.pixelColor(layout.caption.left(), layout.caption.center().y());
    EXPECT_LE(std::abs(title.blue() - theme::ActiveCaption1.blue()) + std::abs(title.red() - theme::ActiveCaption1.red()), 4);
    EXPECT_EQ(img.pixelColor(layout.text.left() - 5, layout.text.top()), theme::Face);
    click(layout.ok.center());
    ASSERT_EQ(app.messages().size(), 1u);
    EXPECT_EQ(app.messages().front().text, "Druhá zpráva");
    key(Qt::Key_Return, "\r");
    EXPECT_TRUE(app.messages().empty());
    // A press that began on the box and ends elsewhere answers nothing.
    app.showMessage("x");
    screen->sync();
    layout = layoutMessageBox(app, app.messages().front(), screen->size(), screen->renderer().fonts());
    press(layout.ok.center());
    release(layout.frame.topLeft() + QPoint(2, 2));
    EXPECT_EQ(app.messages().size(), 1u);
}

TEST_F(InputTest, DisabledWindowIsDrawnButDeaf) {
    QRect client = geometry::clientRect(*e1);
    QImage before = screen->renderToImage().copy(client);
    e1->setEnabled(false);
    click(at(*e1->Lamp, 15, 15));
    key(Qt::Key_F9);
    EXPECT_TRUE(events.empty());
    // Its label, edit and spin edit keep their colours: only their own Enabled greys them.
    EXPECT_EQ(screen->renderToImage().copy(client), before);
    e1->setEnabled(true);
    e1->Track->setEnabled(false);
    EXPECT_NE(screen->renderToImage().copy(client), before);
}

// A dialog over a window that disabled itself (the timetable over a view, the diagnostics over the
// menu): a click on the disabled window must not bring it over the dialog, or the player could
// no longer reach the dialog's close box. Closing the dialog gives the keys back to the window.
TEST_F(InputTest, ADialogStaysOnTopOfItsDisabledWindowAndHandsTheKeysBack) {
    Form* dialog = window("Dialog", 500, 300, 200, 150, colors::Navy);
    dialog->onClose = [this](Control&, CloseAction&) { e1->setEnabled(true); };
    e1->setEnabled(false);
    dialog->show();
    screen->sync();
    ASSERT_EQ(app.activeForm(), dialog);
    click(at(*e1, 100, 150));   // outside the dialog
    EXPECT_EQ(screen->zOrder().back(), dialog);
    EXPECT_EQ(app.activeForm(), dialog);
    EXPECT_TRUE(events.empty());
    click(geometry::closeBoxRect(*dialog).center());
    EXPECT_FALSE(dialog->visible());
    EXPECT_EQ(app.activeForm(), e1);
    key(Qt::Key_F9);
    EXPECT_EQ(events, (std::vector<std::string>{"form key 120"}));
}

TEST_F(InputTest, CloseBoxClosesTheWindowAndTheMainOneEndsTheProgram) {
    auto* e2 = app.createForm<TExample2>();  // borderless, maximised: no title bar
    EXPECT_TRUE(geometry::closeBoxRect(*e2).isNull());
    int quits = 0;
    QObject::connect(screen.get(), &Screen::quitRequestedSignal, [&] { ++quits; });
    QRect box = geometry::closeBoxRect(*e1);
    press(box.center());
    release(box.center() + QPoint(40, 0));  // released off the box: nothing
    EXPECT_FALSE(app.terminated());
    click(box.center());
    EXPECT_TRUE(app.terminated());
    EXPECT_EQ(quits, 1);
}

class Example2Test : public forms::qt::testing::ScreenTest {
protected:
    void SetUp() override {
        e2 = app.createForm<TExample2>();
        e2->show();
        screen->sync();
    }
    TExample2* e2 = nullptr;
};

TEST_F(Example2Test, TabsScrollBarAndDropDown) {
    int changes = 0;
    e2->Scroll->onChange = [&](Control&) { ++changes; };
    e2->Scroll->setSmallChange(5);
    e2->Scroll->setLargeChange(20);
    // Arrow, track and thumb.
    click(at(*e2->Scroll, e2->Scroll->width() - 4, 8));
    EXPECT_EQ(e2->Scroll->position(), 5);
    click(at(*e2->Scroll, e2->Scroll->width() - 40, 8));
    EXPECT_EQ(e2->Scroll->position(), 25);
    click(at(*e2->Scroll, 4, 8));
    EXPECT_EQ(e2->Scroll->position(), 20);
    EXPECT_EQ(changes, 3);
    const parts::ScrollParts sp = parts::scrollParts(*e2->Scroll);
    press(at(*e2->Scroll, sp.thumb.centerX(), 8));
    mouse(QEvent::MouseMove, at(*e2->Scroll, e2->Scroll->width() + 100, 8));
    release(at(*e2->Scroll, e2->Scroll->width() + 100, 8));
    EXPECT_EQ(e2->Scroll->position(), 100);
    // Tabs: a click on a tab shows its page; the hidden tab is not there to click.
    auto tabs = parts::tabs(*e2->Tabs, app.textMeasurer());
    ASSERT_EQ(tabs.size(), 2u);
    click(at(*e2->Tabs, tabs[0].second.centerX(), tabs[0].second.centerY()));
    EXPECT_EQ(e2->Tabs->activePage(), e2->First);
    // The list on the first page: a click selects.
    click(at(*e2->Aspects, 10, e2->Aspects->itemHeight() * 2 + 3));
    EXPECT_EQ(e2->Aspects->itemIndex(), 2);
    click(at(*e2->Tabs, tabs[1].second.centerX(), tabs[1].second.centerY()));
    EXPECT_EQ(e2->Tabs->activePage(), e2->Second);
    // The drop-down: opened by its button, an item chosen with a click.
    std::vector<std::string> seen;
    e2->Section->setItems({"Volná", "Obsazená", "Výluka"});
    e2->Section->onChange = [&](Control& c) { seen.push_back("change " + static_cast<ComboBox&>(c).text()); };
    e2->Section->onSelect = [&](Control&) { seen.push_back("select"); };
    click(at(*e2->Section, e2->Section->width() - 5, 10));
    ASSERT_TRUE(screen->dropDownOpen());
    const parts::DropDownLayout d = app.dropDownLayout();
    click(QPoint(d.frame.x + 10, d.frame.y + 1 + 2 * d.itemHeight + 3));
    EXPECT_FALSE(screen->dropDownOpen());
    EXPECT_EQ(seen, (std::vector<std::string>{"change Výluka", "select"}));
    // Keys in the open list; Escape closes it choosing nothing.
    click(at(*e2->Section, e2->Section->width() - 5, 10));
    key(Qt::Key_Up);
    key(Qt::Key_Return, "\r");
    EXPECT_EQ(e2->Section->text(), "Obsazená");
    click(at(*e2->Section, e2->Section->width() - 5, 10));
    key(Qt::Key_Escape, "\x1b");
    EXPECT_FALSE(screen->dropDownOpen());
    EXPECT_EQ(e2->Section->text(), "Obsazená");
    // The arrow keys choose in the closed box too, and stop at its ends.
    seen.clear();
    ASSERT_EQ(e2->activeControl(), e2->Section);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Up);
    EXPECT_EQ(e2->Section->text(), "Obsazená");
    EXPECT_EQ(seen, (std::vector<std::string>{"change Výluka", "select", "change Obsazená", "select"}));
    // The check box toggles on a click.
    click(at(*e2->Option, 5, 8));
    EXPECT_FALSE(e2->Option->checked());
}

TEST_F(Example2Test, WheelGivesOneEventPerNotchToTheActiveForm) {
    std::vector<int> deltas;
    e2->onMouseWheel = [&](Control&, Shift, int delta, int, int, bool&) { deltas.push_back(delta); };
    auto wheel = [&](int dy) {
        QWheelEvent e(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, dy), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(screen.get(), &e);
    };
    wheel(240);
    wheel(-60);
    wheel(-60);
    EXPECT_EQ(deltas, (std::vector<int>{120, 120, -120}));
}

}  // namespace

TEST_F(InputTest, AWindowLargerThanTheLogicalScreenIsScaledUpAndInputScaledDown) {
    screen->setMaxLogicalSize(400, 300);
    EXPECT_EQ(screen->logicalSize(), QSize(400, 300));
    EXPECT_DOUBLE_EQ(screen->scale(), 2.0);
    EXPECT_EQ(app.screenWidth(), 400);
    EXPECT_EQ(app.screenHeight(), 300);
    // A press at twice the logical position lands on the same control.
    QPoint logical = at(*e1->Lamp, 15, 15);
    press(logical * 2);
    release(logical * 2);
    EXPECT_EQ(events, (std::vector<std::string>{"down Lamp 15,15", "click Lamp", "up Lamp 15,15"}));
    // The window's pixel for a logical point is the middle of the pixels that show it.
    EXPECT_EQ(screen->toWindow(logical), QPointF(logical * 2) + QPointF(1, 1));
    // A window no larger than the limit is not scaled.
    screen->setMaxLogicalSize(2000, 2000);
    EXPECT_DOUBLE_EQ(screen->scale(), 1.0);
    EXPECT_EQ(app.screenWidth(), 800);
}

// A maximised window laid out for the screen follows a change of the screen whether it is shown
// or not, so that what its layout places never waits for it to be shown; one never sized yet is
// left for its first showing.
TEST_F(InputTest, MaximisedWindowsFollowTheScreenShownOrNot) {
    std::vector<std::string> sized;
    auto maximised = [&](const std::string& name) {
        Form* f = window(name, 0, 0, 100, 100, colors::Grey);
        f->setBorderStyle(BorderStyle::None);
        f->setWindowState(WindowState::Maximized);
        f->onResize = [&sized, name](Control& c) { sized.push_back(name + " " + std::to_string(c.width())); };
        return f;
    };
    Form* hidden = maximised("Hidden");
    Form* unsized = maximised("Unsized");
    hidden->fitToScreen();
    EXPECT_EQ(sized, (std::vector<std::string>{"Hidden 800"}));
    screen->setMaxLogicalSize(400, 300);
    EXPECT_FALSE(hidden->visible());
    EXPECT_EQ(hidden->width(), 400);
    EXPECT_EQ(hidden->height(), 300);
    EXPECT_EQ(sized, (std::vector<std::string>{"Hidden 800", "Hidden 400"}));
    unsized->show();
    EXPECT_EQ(sized, (std::vector<std::string>{"Hidden 800", "Hidden 400", "Unsized 400"}));
}

namespace {

// A window's two scroll bars meeting in its corner (as the views' bars do): the horizontal bar's
// right arrow stays beside the vertical bar instead of under it, and works; with the vertical
// bar hidden the arrow is at the far end again.
TEST_F(InputTest, TwoScrollBarsLeaveTheirCornerFree) {
    Form* f = window("Bars", 10, 10, 400, 300, colors::Grey);
    auto* across = f->add<ScrollBar>("Across");
    across->setBounds(2, 282, 396, 16);
    auto* down = f->add<ScrollBar>("Down");
    down->setHorizontal(false);
    down->setBounds(382, 2, 16, 296);
    f->show();
    screen->sync();
    geometry::ScrollParts parts = geometry::scrollParts(*across);
    EXPECT_EQ(parts.moreArrow.right() + 1, 396 - 16);
    EXPECT_EQ(geometry::scrollParts(*down).moreArrow.bottom() + 1, 296 - 16);
    click(at(*across, parts.moreArrow.center().x(), parts.moreArrow.center().y()));
    EXPECT_EQ(across->position(), 1);
    EXPECT_EQ(down->position(), 0);
    // The corner between them is blank face, not either bar's arrow.
    EXPECT_EQ(pixel(at(*down, 8, 296 - 8)), theme::Face);
    down->setVisible(false);
    EXPECT_EQ(geometry::scrollParts(*across).moreArrow.right() + 1, 396);
    EXPECT_TRUE(geometry::scrollParts(*across).corner.isEmpty());
}

}  // namespace
