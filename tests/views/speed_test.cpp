// The clock bar's speed buttons.
#include "view_fixture.h"

namespace viewtest {
namespace {

struct SpeedCase {
    const char* before;
    const char* button;
    const char* after;
};

TEST_F(ViewsTest, SpeedButtonsHalveDoubleAndReturnToRealTime) {
    const SpeedCase cases[] = {
        {"1024", "H02", "512"}, {"2", "H02", "1"}, {"1", "H02", "P"}, {"P", "H02", "P"},
        {"3", "H02", "1"}, {"0", "H02", "P"}, {"-4", "H02", "P"},
        {"16", "H03", "1"}, {"1024", "H03", "1"}, {"1", "H03", "1"}, {"P", "H03", "P"},
        {"P", "H04", "1"}, {"1", "H04", "2"}, {"512", "H04", "1024"}, {"1024", "H04", "1024"},
        {"3", "H04", "6"}, {"2000", "H04", "2000"}, {"0", "H04", "0"},
        {"ab", "H03", "1"},  // the speed label does not read the number
    };
    // The buttons behave the same in all four views.
    for (const ViewInfo& v : kAll) {
        for (const ViewInfo& w : kAll) view(w.window).hide();
        showView(v.window);
        for (const SpeedCase& c : cases) {
            SCOPED_TRACE(std::string(v.window) + " " + c.before + " " + c.button);
            setSpeed(c.before);
            h.click(std::string(v.window) + "." + c.button);
            EXPECT_EQ(speed(), c.after);
        }
    }
    EXPECT_TRUE(h.messages().empty());
}

// A hand-edited speed that is not a number fails the click, reported with the view's code,
// and leaves the speed as it was.
TEST_F(ViewsTest, SpeedThatIsNotANumberFailsWithTheViewsCode) {
    struct Case {
        const char* window;
        const char* button;
        const char* text;
        const char* code;
    } cases[] = {
        {"A8", "H02", "ab", "Error 80H02"}, {"A8", "H04", "ab", "Error 80H04"},
        {"A7", "H02", "1x", "Error 70H02"}, {"A6", "H04", "", "Error 60H04"},
        {"A5", "H02", "ab", "Error 50H02"}, {"A5", "H04", "99999999999", "Error 50H04"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.button + " '" + c.text + "'");
        for (const ViewInfo& v : kAll) view(v.window).hide();
        showView(c.window);
        setSpeed(c.text);
        h.clearMessages();
        h.click(std::string(c.window) + "." + c.button);
        EXPECT_EQ(speed(), c.text);
        ASSERT_FALSE(h.messages().empty());
        EXPECT_EQ(h.messages().front(), c.code);
        // Passed on: the dispatcher reports the failure's own text after the code.
        ASSERT_EQ(h.messages().size(), 2u);
        EXPECT_EQ(h.messages()[1], std::string("„") + c.text + "“ není platné celé číslo");
    }
}

TEST_F(ViewsTest, SpeedFailureIsShownAndPassedOnAsTheOptionsSay) {
    showView("A8");
    setSpeed("ab");
    A1->NCD->setChecked(false);
    h.click("A8.H02");
    EXPECT_EQ(h.messages(), std::vector<std::string>{"Error 80H02"});
    h.clearMessages();
    A1->NCK->setChecked(false);
    h.click("A8.H02");
    EXPECT_TRUE(h.messages().empty());
    A1->NCD->setChecked(true);
    h.click("A8.H04");
    EXPECT_EQ(h.messages(), std::vector<std::string>{"„ab“ není platné celé číslo"});
}

}  // namespace
}  // namespace viewtest
