// How the frame's routines report a failure: the keys, the wheel and the layout with "Error " +
// their view's code as the options say, the menu bar, the position panel and the scrolling with
// their bare codes, each passing the failure on.
#include <functional>
#include <sstream>

#include "forms/failure.h"
#include "forms/handlers.h"
#include "view_fixture.h"

namespace viewtest {
namespace {

using namespace forms::vk;
using Messages = std::vector<std::string>;

// A change handler of a scroll bar that fails once it has been reached.
void failOnChange(forms::Control& c, const std::string& text) {
    c.onChange = [text](forms::Control&) { throw forms::Failure(text); };
}

struct GatedCodes {
    const char* window;
    const char* keyDown;
    const char* keyPress;
    const char* wheelDown;
    const char* wheelUp;
    const char* resize;
};
const GatedCodes kGated[] = {
    {"A8", "Error 81B0", "Error 81B1", "Error 81B6", "Error 81B7", "Error 81B8"},
    {"A7", "Error 71B0", "Error 71B1", "Error 71B6", "Error 71B7", "Error 71B8"},
    {"A6", "Error 61B0", "Error 61B1", "Error 61B6", "Error 61B7", "Error 61B8"},
    {"A5", "Error 51B0", "Error 51B1", "Error 51B6", "Error 51B7", "Error 51B8"},
};

// A failing bar inside a key or the wheel is reported with the view's code and passed on to the
// dispatcher, which shows the failure's own text.
TEST_F(ViewsTest, AFailingBarIsReportedByTheKeyAndTheWheelWithTheViewsCode) {
    for (const GatedCodes& c : kGated) {
        SCOPED_TRACE(c.window);
        for (const ViewInfo& v : kAll) view(v.window).hide();
        showView(c.window);
        bar(c.window, "B4").setPosition(50);
        failOnChange(bar(c.window, "B4"), "bar broken");
        struct Step {
            std::function<void()> act;
            const char* code;
        } steps[] = {
            {[&] { h.key(Right); }, c.keyDown},
            {[&] { h.wheel(-120); }, c.wheelDown},
            {[&] { h.wheel(120); }, c.wheelUp},
        };
        for (const Step& s : steps) {
            h.clearMessages();
            s.act();
            EXPECT_EQ(h.messages(), (Messages{s.code, "bar broken"}));
        }
    }
}

// The failure skips the rest of the routine and keeps what was done: a bookmark restores the
// horizontal bar, fails in its change handler and leaves the vertical bar where it was.
TEST_F(ViewsTest, AFailureInsideAKeySkipsTheRestAndKeepsWhatWasDone) {
    showView("A7");  // bars at 4 and 40; bookmark 1 is still 0, 0
    failOnChange(bar("A7", "B4"), "bar broken");
    h.key(F9);
    EXPECT_EQ(bar("A7", "B4").position(), 0);
    EXPECT_EQ(bar("A7", "B5").position(), 40);
    EXPECT_EQ(h.messages(), (Messages{"Error 71B0", "bar broken"}));
}

// The pause key: a failure while the speed labels are written leaves the speed at "P" and the
// pause sign where it was.
TEST_F(ViewsTest, AFailingSpeedChangeIsReportedByThePauseKey) {
    for (const GatedCodes& c : kGated) {
        SCOPED_TRACE(c.window);
        for (const ViewInfo& v : kAll) view(v.window).hide();
        showView(c.window);
        setSpeed("1");
        const int left = ctl(c.window, "Pauza").left();
        auto saved = A1->Rychlost->onChange;
        A1->Rychlost->onChange = [](forms::Control&) { throw forms::Failure("labels broken"); };
        h.clearMessages();
        h.keyPress("p");
        A1->Rychlost->onChange = saved;
        EXPECT_EQ(speed(), "P");
        EXPECT_EQ(ctl(c.window, "Pauza").left(), left);
        EXPECT_EQ(h.messages(), (Messages{c.keyPress, "labels broken"}));
    }
}

// The layout of a scrolling view fails in the horizontal bar's change handler: the vertical bar
// is not set any more.
TEST_F(ViewsTest, AFailingBarIsReportedByTheLayout) {
    for (const GatedCodes& c : kGated) {
        if (std::string(c.window) == "A5") continue;  // the platform view sets no bar
        SCOPED_TRACE(c.window);
        asStored(c.window);
        failOnChange(bar(c.window, "B4"), "bar broken");
        h.clearMessages();
        h.app().dispatch([&] { showView(c.window); });
        EXPECT_EQ(bar(c.window, "B5").position(), 0);
        EXPECT_EQ(h.messages(), (Messages{c.resize, "bar broken"}));
        view(c.window).hide();
    }
}

// "Error " + code is shown only with A1.NCK, the failure passed on only with A1.NCD.
TEST_F(ViewsTest, KeyFailuresAreShownAndPassedOnAsTheOptionsSay) {
    showView("A6");
    failOnChange(bar("A6", "B5"), "bar broken");
    struct Case {
        bool show, pass;
        Messages expected;
    } cases[] = {
        {true, true, {"Error 61B0", "bar broken"}},
        {true, false, {"Error 61B0"}},
        {false, true, {"bar broken"}},
        {false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.show) + std::to_string(c.pass));
        A1->NCK->setChecked(c.show);
        A1->NCD->setChecked(c.pass);
        h.clearMessages();
        h.key(Up);
        EXPECT_EQ(h.messages(), c.expected);
    }
}

// Every routine of the frame guards its body with its own code per view. With the view's window
// gone, each handler fails inside its guard; the table gives the messages shown before the
// failure leaves the handler ("" none, the handler failing outside its guard; "-" the handler does
// nothing at all).
struct HandlerRow {
    const char* handler;
    const char* codes[4];  // St.2, St.1, DK, Peron
};
const HandlerRow kHandlers[] = {
    {"D5MouseMove", {"80V 80D5", "70V 70D5", "60V 60D5", "50VP 50A5-A"}},
    {"C1MouseMove", {"80V2 80C1", "70V2 70C1", "60V2 60C1", "50VP2 50C1"}},
    {"B4Change", {"80B4", "70B4", "60B4", "50B4"}},
    {"B5Change", {"80B5", "70B5", "60B5", "-"}},
    {"B7Click", {"80B8-A", "70B7-A", "60B7-A", "50B7-A"}},
    {"B8Click", {"80B8-A", "70B8-A", "60B8-A", "50B8-A"}},
    {"C3Click", {"-", "70C3-A", "60C3-A", "50C3-A"}},
    {"C4Click", {"80C4-A", "70C4-A", "-", "60C4-A"}},
    {"C5Click", {"80C5-A", "70C5-A", "60C5-A", "-"}},
    {"C6Click", {"80C6-A", "-", "60C6-A", "50C6-A"}},
    {"C7Click", {"80C7-A", "70C7-A", "60C7-A", "50C7-A"}},
    // The hover handlers test their item's colour or their bar's visibility before the guard.
    {"B1MouseMove", {"", "", "", "-"}},
    {"B2MouseMove", {"", "", "", ""}},
    {"B3MouseMove", {"", "", "", "-"}},
    {"B7MouseMove", {"", "", "", ""}},
    {"B9MouseMove", {"", "", "", ""}},
    {"C5MouseMove", {"", "", "", ""}},
    {"B0MouseMove", {"-", "-", "-", "-"}},
};

Messages split(const char* codes) {
    Messages out;
    std::istringstream in(codes);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

TEST_F(ViewsTest, EachHandlerReportsItsFailureWithItsViewsCode) {
    const char* const classes[4] = {"TA8", "TA7", "TA6", "TA5"};
    const char* const windows[4] = {"A8", "A7", "A6", "A5"};
    const auto& registry = forms::HandlerRegistry::global();
    for (int v = 0; v < 4; ++v) h.app().destroyForm(&view(windows[v]));
    forms::Control& sender = *A1->Rychlost;
    for (const HandlerRow& row : kHandlers) {
        for (int v = 0; v < 4; ++v) {
            const std::string name = std::string(classes[v]) + "." + row.handler;
            SCOPED_TRACE(name);
            const forms::AnyHandler* handler = registry.find(name);
            ASSERT_NE(handler, nullptr);
            h.clearMessages();
            bool failed = false;
            try {
                if (auto* notify = std::get_if<forms::NotifyEvent>(handler)) (*notify)(sender);
                else std::get<forms::MouseMoveEvent>(*handler)(sender, forms::ShiftNone, 1, 1);
            } catch (const std::exception&) {
                failed = true;
            }
            const std::string codes = row.codes[v];
            EXPECT_EQ(failed, codes != "-");
            EXPECT_EQ(h.messages(), codes == "-" ? Messages{} : split(row.codes[v]));
        }
    }
}

}  // namespace
}  // namespace viewtest
