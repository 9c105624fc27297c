// Work held back until a widget's first frame: it runs once, after that paint event has been
// handled, and never for a widget that goes before it paints.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <memory>

#include "forms/qt/first_frame.h"

namespace {

class Painted : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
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

}  // namespace
