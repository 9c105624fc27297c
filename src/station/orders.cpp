// The general order and the order for cautious running on the platform view.
#include "station/orders.h"

#include <array>
#include <span>
#include <string>

#include "core/guard.h"
#include "core/windows.h"
#include "station/departures.h"
#include "timetable/grid.h"
#include "tracks/platform.h"
#include "traffic/lines.h"

using layouts::TA5;

namespace station {

// The order forms' own names, in a namespace of their own: a unity batch compiles this file with
// its neighbours, whose file-local names (a track list among them) would otherwise meet these.
namespace order_forms {
namespace {

using forms::colors::Green;
using forms::colors::Lime;
using forms::colors::Silver;
namespace col = timetable::col;

// "abc" at rest and while held.
constexpr forms::Color AbcRest{223, 223, 255};
constexpr forms::Color AbcHeld{223, 255, 255};

// ---- the general order

// The exit signals an order may take out of use, in the order their sentences are tried: the
// signal's name, its track and the track's order mark on that side.
struct Navestidlo {
    const char* name;
    int track;
    forms::Edit* tracks::KolejPeronu::*mark;
};
constexpr std::array<Navestidlo, 8> kNavestidla = {{
    {.name = "L1", .track = 1, .mark = &tracks::KolejPeronu::orderLeft},
    {.name = "L2", .track = 2, .mark = &tracks::KolejPeronu::orderLeft},
    {.name = "L3", .track = 3, .mark = &tracks::KolejPeronu::orderLeft},
    {.name = "L4", .track = 4, .mark = &tracks::KolejPeronu::orderLeft},
    {.name = "S1", .track = 1, .mark = &tracks::KolejPeronu::orderRight},
    {.name = "S2", .track = 2, .mark = &tracks::KolejPeronu::orderRight},
    {.name = "S3", .track = 3, .mark = &tracks::KolejPeronu::orderRight},
    {.name = "S4", .track = 4, .mark = &tracks::KolejPeronu::orderRight},
}};

std::string outOfUse(const std::string& signal) {
    return "Návěstidlo " + signal + " se neobsluhuje, po rozkazu k odjezdu smíte odjet.";
}

// How a departure order names the track the train stands at, after its number.
constexpr std::array<const char*, tracks::TrackCount> kKoleje = {
    " z první koleje ", " z druhé koleje ", " ze třetí koleje ", " ze čtvrté koleje ", " z páté koleje ",
};

// The order text as the station reads it: the memo's lines joined with nothing between them, so
// that a line break where a blank belongs makes the sentence another one.
std::string orderText() {
    std::string text;
    for (const std::string& line : A5->RV05->lines()) text += line;
    return text;
}

// A signal-out-of-use order for the train standing at the signal's track: its mark is written.
void markSignal(const std::string& text, const std::string& number) {
    for (const Navestidlo& s : kNavestidla) {
        const tracks::KolejPeronu k = tracks::kolej(s.track);
        if (text == outOfUse(s.name) && number == k.occupant->text()) (k.*s.mark)->setText(s.name);
    }
}

// A departure order: the train's direction is that of the last timetable row of its number, its
// track the last one it stands at. When the text names that track and the direction's neighbour,
// every track the train stands at is asked to depart it, on all the departure's own conditions.
void departTrain(const std::string& text, const std::string& number) {
    std::string direction;
    for (timetable::Row r : timetable::rows())
        if (r.text(col::Number) == number) direction = r.text(col::Direction);
    std::string phrase;
    for (int n = 1; n <= tracks::TrackCount; ++n) {
        const std::string& occupant = tracks::kolej(n).occupant->text();
        if (occupant == number) phrase = occupant + kKoleje[size_t(n - 1)];
    }
    bool departs = false;
    // The lines the order may send the train to: the neighbour as the timetable's direction names
    // it, and its "do" form, which the order writes.
    for (const traffic::Linka& l : traffic::linky())
        if (text == "Vlak " + phrase + (A1->*l.staniceDo)->text() + " odjezd." && direction == (A1->*l.stanice)->text()) departs = true;
    if (!departs) return;
    for (int n = 1; n <= tracks::TrackCount; ++n)
        if (tracks::kolej(n).occupant->text() == number) OdjezdKolej(n);
}

// "ok": the form is put away, the order carried out and the form emptied for the next one. A
// failure of the departure leaves the fields as they were written.
void confirm() {
    A5->RozkazV->setVisible(false);
    A5->PC01->setColor(Green);
    const std::string text = orderText();
    const std::string number = A5->RV04->text();
    markSignal(text, number);
    departTrain(text, number);
    A5->RV04->setText("");
    A5->RV05->clear();
    for (forms::Edit* field : A5->GeneralFields) field->setText("");
}

// "abc" held: every field of the form shows where it is, in silver; released, they take the
// paper's colour again.
void highlight(const forms::Shape& paper, forms::Memo& memo, std::span<forms::Edit* const> fields, forms::Label& abc, bool held) {
    const forms::Color c = held ? Silver : paper.brushColor();
    memo.setColor(c);
    for (forms::Edit* field : fields) field->setColor(c);
    abc.setColor(held ? AbcHeld : AbcRest);
}

void showForm(forms::Panel& form, forms::Label& button, bool open) {
    form.setVisible(open);
    button.setColor(open ? Lime : Green);
}

// ---- the order for cautious running

// Part A (the level crossings) is struck in nine steps: not at all, the whole part, then from the
// last crossing row upwards to rows 2 to 8. Each step shows its stroke and hides the fields of the
// rows it covers.
struct ProskrtA {
    forms::Image* TA5::*stroke;  // none in the first step
    int firstStruckRow;          // 1 to 8; 9: no row struck
    const char* caption;         // of the strike button afterwards
};
constexpr std::array<ProskrtA, 9> kProskrtA = {{
    {.stroke = nullptr, .firstStruckRow = 9, .caption = "X"},
    {.stroke = &TA5::RO47, .firstStruckRow = 1, .caption = "/"},
    {.stroke = &TA5::RO46, .firstStruckRow = 8, .caption = "/"},
    {.stroke = &TA5::RO45, .firstStruckRow = 7, .caption = "/"},
    {.stroke = &TA5::RO44, .firstStruckRow = 6, .caption = "/"},
    {.stroke = &TA5::RO43, .firstStruckRow = 5, .caption = "/"},
    {.stroke = &TA5::RO42, .firstStruckRow = 4, .caption = "/"},
    {.stroke = &TA5::RO41, .firstStruckRow = 3, .caption = "/"},
    {.stroke = &TA5::RO40, .firstStruckRow = 2, .caption = "<"},
}};

void strikeA() {
    size_t now = 0;
    for (size_t i = 1; i < kProskrtA.size(); ++i)
        if ((A5->*kProskrtA[i].stroke)->visible()) {
            now = i;
            break;
        }
    const ProskrtA& next = kProskrtA[(now + 1) % kProskrtA.size()];
    for (const ProskrtA& s : kProskrtA)
        if (s.stroke) (A5->*s.stroke)->setVisible(&s == &next);
    for (size_t row = 0; row < A5->CrossingRows.size(); ++row)
        for (forms::Edit* field : A5->CrossingRows[row].Fields) field->setVisible(int(row) + 1 < next.firstStruckRow);
    A5->RO48->setCaption(next.caption);
}

// Part B (the ride without communication) in five steps: not at all, the whole part, the sentence
// "Ve stanici ... zastavte!", the sentence "Povolenku odevzdejte ...", both sentences.
struct ProskrtB {
    bool whole;   // RO61 over the whole part
    bool stop;    // RO59 over the "zastavte" sentence
    bool permit;  // RO60 over the "Povolenku" sentence
    const char* caption;
};
constexpr std::array<ProskrtB, 5> kProskrtB = {{
    {.whole = false, .stop = false, .permit = false, .caption = "X"},
    {.whole = true, .stop = false, .permit = false, .caption = "/"},
    {.whole = false, .stop = true, .permit = false, .caption = "/"},
    {.whole = false, .stop = false, .permit = true, .caption = "/"},
    {.whole = false, .stop = true, .permit = true, .caption = "<"},
}};

void strikeB() {
    size_t now = 0;
    for (size_t i = 0; i < kProskrtB.size(); ++i) {
        const ProskrtB& s = kProskrtB[i];
        if (A5->RO61->visible() == s.whole && A5->RO59->visible() == s.stop && A5->RO60->visible() == s.permit) now = i;
    }
    const ProskrtB& next = kProskrtB[(now + 1) % kProskrtB.size()];
    A5->RO61->setVisible(next.whole);
    A5->RO59->setVisible(next.stop);
    A5->RO60->setVisible(next.permit);
    A5->RO52->setVisible(!next.whole);
    A5->RO53->setVisible(!next.whole);
    A5->RO56->setVisible(!next.whole && !next.stop);
    A5->RO58->setVisible(!next.whole && !next.permit);
    A5->RO62->setCaption(next.caption);
}

// "Jiné příkazy" struck through or not.
void strikeOther() {
    const bool struck = !A5->RO66->visible();
    A5->RO66->setVisible(struck);
    A5->RO65->setVisible(!struck);
    A5->RO67->setCaption(struck ? "<" : "X");
}

}  // namespace
}  // namespace order_forms

void registerOrders(forms::HandlerRegistry& r) {
    using order_forms::confirm, order_forms::highlight, order_forms::showForm, order_forms::strikeA, order_forms::strikeB,
        order_forms::strikeOther;
    r.onNotify("TA5.PC01Click", [](forms::Control&) { core::guardByOptions("50PC01", [] { showForm(*A5->RozkazV, *A5->PC01, true); }); });
    r.onNotify("TA5.PC02Click", [](forms::Control&) { core::guardByOptions("50PC02", [] { showForm(*A5->RozkazOp, *A5->PC02, true); }); });
    r.onNotify("TA5.RV17Click", [](forms::Control&) { core::guardByOptions("50RV17", confirm); });
    r.onNotify("TA5.RV19Click", [](forms::Control&) { showForm(*A5->RozkazV, *A5->PC01, false); });
    r.onNotify("TA5.RO81Click", [](forms::Control&) { showForm(*A5->RozkazOp, *A5->PC02, false); });
    r.onNotify("TA5.RO83Click", [](forms::Control&) { showForm(*A5->RozkazOp, *A5->PC02, false); });
    auto general = [](bool held) { highlight(*A5->RV01, *A5->RV05, A5->GeneralFields, *A5->RV18, held); };
    auto caution = [](bool held) { highlight(*A5->RO01, *A5->RO65, A5->CautionFields, *A5->RO82, held); };
    r.onMouse("TA5.RV18MouseDown", [general](forms::Control&, forms::MouseButton, forms::Shift, int, int) { general(true); });
    r.onMouse("TA5.RV18MouseUp", [general](forms::Control&, forms::MouseButton, forms::Shift, int, int) { general(false); });
    r.onMouse("TA5.RO82MouseDown", [caution](forms::Control&, forms::MouseButton, forms::Shift, int, int) { caution(true); });
    r.onMouse("TA5.RO82MouseUp", [caution](forms::Control&, forms::MouseButton, forms::Shift, int, int) { caution(false); });
    r.onNotify("TA5.RO48Click", [](forms::Control&) { strikeA(); });
    r.onNotify("TA5.RO62Click", [](forms::Control&) { strikeB(); });
    r.onNotify("TA5.RO67Click", [](forms::Control&) { strikeOther(); });
}

}  // namespace station
