// Every caption of the four views and the menu fits its control as the real fonts draw it: no
// text is cut off at a label's, button's or box's edge, and what the desks say can be read.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <sstream>

#include "app/program.h"
#include "fixture.h"

using namespace forms;
using namespace forms::qt;

namespace {

class CaptionsTest : public forms::qt::testing::ScreenTest {
protected:
    void SetUp() override {
        screen->resize(1024, 768);
        app.setScreenSize(1024, 768);
        lorenov::registerHandlers();
        screen->runEvent([&] { lorenov::createWindows(app); });
    }
    FontCache& fonts() { return screen->renderer().fonts(); }

    // What does not fit, one line per control ("" when everything does).
    std::string overflowing(const Form& f) {
        std::ostringstream out;
        for (const auto& c : f.controls()) {
            std::string caption;
            int room = c->width(), reserve = 0;
            bool wrap = false;
            switch (c->kind()) {
                case Kind::Label: {
                    auto& l = static_cast<const Label&>(*c);
                    if (l.autoSize() && !l.wordWrap()) continue;  // sized to its text
                    caption = l.caption();
                    wrap = l.wordWrap();
                    break;
                }
                case Kind::Button: caption = static_cast<const Button&>(*c).caption(); reserve = 4; break;
                case Kind::CheckBox:
                case Kind::RadioButton: caption = static_cast<const CheckBox&>(*c).caption(); reserve = parts::CheckBoxSize + 4; break;
                case Kind::Panel: caption = static_cast<const Panel&>(*c).caption(); break;
                case Kind::GroupBox: caption = static_cast<const GroupBox&>(*c).caption(); reserve = 12; break;
                default: continue;
            }
            if (caption.empty()) continue;
            const QFontMetrics& m = fonts().metrics(c->font());
            QString t = QString::fromStdString(caption);
            int w = 0, h = 0;
            if (wrap) {
                QRect b = m.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap, t);
                w = b.width();
                h = b.height() + fonts().accentRoom(c->font());
            } else {
                for (const QString& line : t.split(QLatin1Char('\n'))) w = std::max(w, m.horizontalAdvance(line));
            }
            if (w + reserve > room || (wrap && h > c->height()))
                out << f.name() << "." << c->name() << " \"" << caption << "\": " << w + reserve << " x " << h << " in " << room << " x " << c->height() << "\n";
        }
        return out.str();
    }

    // Captions drawn smaller than 8 pixels. The five-digit counters are the exception: 18 x 9
    // labels whose digits are set in a condensed face.
    std::string tooSmall(const Form& f) {
        std::ostringstream out;
        for (const auto& c : f.controls()) {
            if (c->kind() != Kind::Label) continue;
            auto& l = static_cast<const Label&>(*c);
            if (l.caption().empty()) continue;
            int px = fonts().font(l.font()).pixelSize();
            bool counter = l.caption().find_first_not_of("0123456789") == std::string::npos && l.height() <= 9;
            if (counter ? px < 7 : px < 8) out << f.name() << "." << l.name() << " \"" << l.caption() << "\": " << px << " px\n";
        }
        return out.str();
    }
};

TEST_F(CaptionsTest, NoCaptionOfTheViewsOrTheMenuIsWiderThanItsControl) {
    for (const char* name : {"A0", "A5", "A6", "A7", "A8"}) {
        Form* f = app.findForm(name);
        ASSERT_NE(f, nullptr) << name;
        EXPECT_EQ(overflowing(*f), "");
        EXPECT_EQ(tooSmall(*f), "");
    }
}

}  // namespace
