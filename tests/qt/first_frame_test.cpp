// Work held back until a widget's first frame: it runs once, after that paint event has been
// handled (or before the first input, which may need it), and never for a widget that goes first.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <memory>

#include "forms/qt/first_frame.h"

namespace {

class Painted : public QWidget {
public:
    int paints = 0;
    std::vector<std::string>* log = nullptr;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
    void mousePressEvent(QMouseEvent*) override { log->push_back("press"); }
    void keyPressEvent(QKeyEvent*) override { log->push_back("key"); }
};

void runEventsUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 200 && !done(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

TEST(AfterFirstFrame, RunsOnceAfterTheFirstPaintIsDone) {
    Painted w;
    w.resize(100, 80);
    std::vector<int> paintsSeen;
    forms::qt::afterFirstFrame(w, [&] { paintsSeen.push_back(w.paints); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(paintsSeen.empty());   // not shown, not painted: nothing yet
    w.show();
    runEventsUntil([&] { return !paintsSeen.empty(); });
    ASSERT_EQ(paintsSeen.size(), 1u);
    EXPECT_EQ(paintsSeen[0], 1);
    w.repaint();
    w.update();
    runEventsUntil([&] { return w.paints >= 3; });
    EXPECT_EQ(paintsSeen.size(), 1u);
}

TEST(AfterFirstFrame, AWidgetGoneBeforeItPaintsRunsNothing) {
    bool ran = false;
    {
        Painted w;
        forms::qt::afterFirstFrame(w, [&] { ran = true; });
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}

// The work builds what input needs (the windows behind the start screen): a click or a key that
// comes before it has run finds it done, once, and the queued run after the paint does nothing.
TEST(AfterFirstFrame, InputBeforeTheWorkRunsItFirst) {
    for (const bool key : {false, true}) {
        Painted w;
        std::vector<std::string> log;
        w.log = &log;
        w.resize(100, 80);
        forms::qt::afterFirstFrame(w, [&] { log.push_back("work"); });
        w.show();
        w.repaint();  // painted; the work is queued but has not run
        ASSERT_TRUE(log.empty());
        if (key) {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(&w, &e);
        } else {
            QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&w, &e);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(log, (std::vector<std::string>{"work", key ? "key" : "press"}));
    }
}

}  // namespace
