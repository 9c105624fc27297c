// Every text of every window fits its control as the real fonts draw it, on a small and on a wide
// screen: no caption, cell, list item or path is cut off at its control's edge (nor its accents or
// descenders), and what the desks say can be read.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <sstream>

#include "app/program.h"
#include "fixture.h"
#include "forms/parts.h"
#include "core/windows.h"
#include "menu/layout.h"
#include "traffic/messages.h"

using namespace forms;
using namespace forms::qt;

namespace {

struct ScreenSize {
    int width, height;
};

void PrintTo(const ScreenSize& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class CaptionsTest : public forms::qt::testing::ScreenTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        const ScreenSize s = GetParam();
        screen->resize(s.width, s.height);
        app.setScreenSize(s.width, s.height);
        lorenov::registerHandlers();
        screen->runEvent([&] { lorenov::createWindows(app); });
        // The menu laid out for this screen, and each view shown on it once, as a game shows them.
        screen->runEvent([] {
            for (int step = 0; step < 100; ++step) menu::layoutStep();
        });
        for (const char* view : {"A5", "A6", "A7", "A8"})
            screen->runEvent([&] { app.findForm(view)->show(); });
    }
    FontCache& fonts() { return screen->renderer().fonts(); }

    // The texts a control draws in its text box: its caption, the text of its field, its items.
    static std::vector<std::string> texts(const Control& c) {
        switch (c.kind()) {
            case Kind::Label: {
                auto& l = static_cast<const Label&>(c);
                if (l.autoSize() && !l.wordWrap()) return {};  // sized to its text
                return {l.caption()};
            }
            case Kind::Button: return {static_cast<const Button&>(c).caption()};
            case Kind::CheckBox:
            case Kind::RadioButton: return {static_cast<const CheckBox&>(c).caption()};
            case Kind::Panel: return {static_cast<const Panel&>(c).caption()};
            case Kind::GroupBox: return {static_cast<const GroupBox&>(c).caption()};
            case Kind::Edit:
            case Kind::SpinEdit: return {static_cast<const TextControl&>(c).text()};
            case Kind::ComboBox: {
                auto& cb = static_cast<const ComboBox&>(c);
                std::vector<std::string> all = cb.items();
                all.push_back(cb.text());
                return all;
            }
            case Kind::ListBox:
            case Kind::CheckListBox: return static_cast<const ListBox&>(c).items();
            default: return {};
        }
    }

    // How a control places its text in its box, as the renderer draws it.
    struct Placing {
        Qt::Alignment horizontal = Qt::AlignLeft;
        Qt::Alignment vertical = Qt::AlignVCenter;
        bool accentRoom = true;  // captions keep room above their first line for the accents
        bool wrap = false;
    };
    static Placing placing(const Control& c) {
        switch (c.kind()) {
            case Kind::Label: {
                auto& l = static_cast<const Label&>(c);
                Qt::Alignment h = l.alignment() == Alignment::Left ? Qt::AlignLeft : l.alignment() == Alignment::Right ? Qt::AlignRight : Qt::AlignHCenter;
                Qt::Alignment v = l.layout() == TextLayout::Top ? Qt::AlignTop : l.layout() == TextLayout::Bottom ? Qt::AlignBottom : Qt::AlignVCenter;
                return {h, v, v != Qt::AlignBottom, l.wordWrap()};
            }
            case Kind::GroupBox: return {Qt::AlignLeft, Qt::AlignTop, true, false};
            case Kind::Button:
            case Kind::Panel: return {Qt::AlignHCenter, Qt::AlignVCenter, true, false};
            case Kind::CheckBox:
            case Kind::RadioButton: return {Qt::AlignLeft, Qt::AlignVCenter, true, false};
            default: return {Qt::AlignLeft, Qt::AlignVCenter, false, false};  // fields and list rows
        }
    }

    // The pixels a text inks (a quarter covered or more), relative to its origin on the baseline.
    static QRect inkOf(const QFont& font, const QString& text) {
        const QFontMetrics m(font);
        const int pad = m.height();
        QImage img(m.horizontalAdvance(text) + 2 * pad, 3 * m.height(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            p.setFont(font);
            p.setPen(Qt::black);
            p.drawText(QPoint(pad, pad + m.ascent()), text);
        }
        QRect ink;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qAlpha(img.pixel(x, y)) >= 64) ink |= QRect(x, y, 1, 1);
        return ink.translated(-pad, -pad - m.ascent());
    }

    // Whether a text's ink stays inside the box as the control places it: from its first stroke to
    // its last across, and from the top of its accents to the bottom of its descenders down.
    bool fits(const Control& c, const Rect& box, const std::string& text, std::string& why) {
        const QFontMetricsF m(fonts().font(c.font()));
        const QString t = QString::fromStdString(text);
        const Placing how = placing(c);
        const double room = how.accentRoom ? fonts().accentRoom(c.font()) : 0;
        const double line = m.ascent() + m.descent();
        std::ostringstream out;
        if (how.wrap) {
            const QFontMetrics& wm = fonts().metrics(c.font());
            const int h = wm.boundingRect(QRect(0, 0, box.w, 100000), Qt::TextWordWrap, t).height() + int(room);
            out << "wrapped " << h << " high in " << box.w << " x " << box.h;
            why = out.str();
            return h <= box.h;
        }
        const double advance = m.horizontalAdvance(t);
        const QRect ink = inkOf(fonts().font(c.font()), t);
        double top = 0;
        if (how.vertical == Qt::AlignTop)
            top = room;
        else if (how.vertical == Qt::AlignBottom)
            top = box.h - line;
        else
            top = room + (box.h - room - line) / 2;
        const double baseline = top + m.ascent();
        double origin = 0;
        if (how.horizontal == Qt::AlignLeft && c.font().italic && !how.wrap)
            origin = std::max(0, -fonts().metrics(c.font()).leftBearing(t.front()));
        else if (how.horizontal == Qt::AlignRight)
            origin = box.w - advance - std::max(0, -fonts().metrics(c.font()).rightBearing(t.back()));
        else if (how.horizontal == Qt::AlignHCenter)
            origin = (box.w - advance) / 2;
        const double inkLeft = origin + ink.left(), inkRight = origin + ink.right() + 1;
        const double inkTop = baseline + ink.top(), inkBottom = baseline + ink.bottom() + 1;
        out << "ink " << inkLeft << " to " << inkRight << " across, " << inkTop << " to " << inkBottom << " down, in " << box.w << " x " << box.h;
        why = out.str();
        // Half a pixel is what placing the text on whole pixels may move it by; of large letters a
        // fiftieth of their size (the faint edge of a caron's antialiased top row) may touch the edge.
        const double edge = std::max(0.5, fonts().font(c.font()).pixelSize() / 50.0);
        return inkLeft >= -edge && inkRight <= box.w + edge && inkTop >= -edge && inkBottom <= box.h + edge;
    }

    // What does not fit, one line per text ("" when everything does).
    std::string overflowing(const Form& f) {
        std::ostringstream out;
        for (const auto& c : f.controls()) {
            const Rect box = parts::textBox(*c);
            for (const std::string& text : texts(*c)) {
                std::string why;
                if (!text.empty() && !fits(*c, box, text, why)) out << f.name() << "." << c->name() << " \"" << text << "\": " << why << "\n";
            }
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

TEST_P(CaptionsTest, EveryTextOfEveryWindowFitsItsControl) {
    for (const char* name : {"A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"}) {
        Form* f = app.findForm(name);
        ASSERT_NE(f, nullptr) << name;
        EXPECT_EQ(overflowing(*f), "");
        EXPECT_EQ(tooSmall(*f), "");
    }
}

// Texts the game writes into its controls fit them as well: the timetable's longest names and a
// file train's remark in the grid, the aspects in the diagnostics window's cells, a data directory
// with descenders under the options' directory list, and our timetables' titles on the game page.
TEST_P(CaptionsTest, WhatTheGameWritesFitsToo) {
    struct Written {
        const char* control;
        const char* text;
    };
    const Written written[] = {
        {.control = "A2.B4", .text = "Česká Hutnice"},
        {.control = "A2.C2", .text = "Kralín východ"},
        {.control = "A2.Poznamka01", .text = "R – přímé vozy"},
        {.control = "A2.Poznamka16", .text = "Os, poslední"},
        {.control = "A1.C03", .text = "40 a výstraha"},
        {.control = "A1.C16", .text = "Posun zakázán"},
        {.control = "A1.C19", .text = "Posun dovolen"},
        {.control = "A0.C4", .text = "/home/jiří/hry/Lorenov/Gvd"},
        {.control = "A0.G6", .text = "Klidná noc (od 21 h)"},
        {.control = "A0.G6", .text = "Výluka Přívratice"},
    };
    for (const Written& w : written) {
        const std::string path = w.control;
        Form* f = app.findForm(path.substr(0, 2));
        ASSERT_NE(f, nullptr) << path;
        Control* c = f->find(path.substr(3));
        ASSERT_NE(c, nullptr) << path;
        if (auto* t = dynamic_cast<TextControl*>(c))
            t->setText(w.text);
        else
            ASSERT_NO_THROW(static_cast<Label&>(*c).setCaption(w.text)) << path;
        std::string why;
        EXPECT_TRUE(fits(*c, parts::textBox(*c), w.text, why)) << path << " \"" << w.text << "\": " << why;
    }
}

// The diagnostics window's tab "Simulace" shows every cell whole with the longest text the game
// writes into it: the messages of the telephone lines, a timetable's longest train number (five
// digits) wherever a train's number stands, the states of tracks, sections and crossings, the
// warnings, the line-B neighbour's names of both kinds of timetable file, and the counters at
// their widest (a running time of 99 minutes counted on line C, the next fault's countdown).
TEST_P(CaptionsTest, TheDiagnosticsCellsShowTheLongestTextsTheGameWrites) {
    const std::string train = "99999";
    std::vector<std::string> messages;
    for (const std::string& kind : {traffic::kinds::NabidkaVlaku, traffic::kinds::PredvidanyOdjezd,
                                    traffic::kinds::OznameniOdjezdu, traffic::kinds::TelefonickaOdhlaska})
        messages.push_back(traffic::message(kind, train));
    auto each = [](const std::string& prefix, std::initializer_list<const char*> suffixes) {
        std::vector<std::string> names;
        for (const char* s : suffixes) names.push_back(prefix + s);
        return names;
    };
    struct Family {
        std::vector<std::string> cells;
        std::vector<std::string> texts;
    };
    const Family families[] = {
        {each("Zprava", {"A", "B", "C"}), messages},
        {each("Trat", {"A1", "A2", "A3", "A4", "B2", "B1", "C"}), {"Volná", train}},
        {{"PosledniVlakA", "PosledniVlakB", "KolejCisloA", "KolejCisloB", "KolejCisloC"}, {"Volná", train}},
        {each("Kolej", {"1", "2", "3", "4", "5"}), {"Volná", "posun.díl", train}},
        {each("Smer", {"A", "B", "C"}), {"Poloautoblok", "Telefonika"}},
        {each("IK", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "A", "B", "C"}), {"Volná", "Obsazená"}},
        {each("KO", {"1", "2", "3", "4", "5"}), {"Volná", "Obsazená"}},
        {{"PZM", "PZA", "PZX"}, {"Otevřený", "Uzavíraný", "Uzavřený", "Otevíraný"}},
        {{"Varovani"}, {" Vlak " + train + " minul předvěst s návěstí Výstraha ! ", " Vlak " + train + " stojí u vjezového návěstidla ! "}},
        {{"StaniceB1"}, {"Č.Hutnice", "Přívratice"}},
        {{"StaniceB2"}, {"z Hutnice", "z Přívratic"}},
        {{"StaniceB3"}, {"v Hutnici", "v Přívraticích"}},
        {{"StaniceB4"}, {"do České Hutnice", "do Přívratic"}},
        {each("StavVlak", {"A1", "A2", "A3", "A4", "B2", "B1", "C"}), {"-5940", "5940"}},
        {each("CasVlak", {"A1", "A2", "A3", "A4", "B2", "B1"}), {"-5940", "5940"}},
        {{"OdjezdVlakC", "PrijezdVlakC"}, {"-5940", "5940"}},
        {each("Odjezd", {"A", "B", "C"}), {"300"}},
        {{"VlakAOd", "VlakBOd", "VlakCOd", "VlakADo", "VlakBDo", "VlakCDo"}, {"400"}},
        {{"PoruchaDalsi", "PoruchaKonec", "PocetVlaku"}, {"7800", "9999"}},
        {{"Rychlost"}, {"1024"}},
    };
    std::ostringstream cut;
    for (const Family& family : families) {
        for (const std::string& name : family.cells) {
            Control* c = A1->find(name);
            ASSERT_NE(c, nullptr) << name;
            for (const std::string& text : family.texts) {
                std::string why;
                if (!fits(*c, parts::textBox(*c), text, why)) cut << "A1." << name << " \"" << text << "\": " << why << "\n";
            }
        }
    }
    EXPECT_EQ(cut.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Screens, CaptionsTest, ::testing::Values(ScreenSize{1024, 768}, ScreenSize{1920, 1080}),
                         [](const ::testing::TestParamInfo<ScreenSize>& i) {
                             return std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
                         });

}  // namespace
