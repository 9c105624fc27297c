// Answering the neighbours' calls: the sentence each kind of call puts into the call display on
// each line, the answers it offers, the departure time it quotes, and which rows answer.
#include "phone_fixture.h"
#include "telephone/answers.h"

namespace {

using namespace phonetest;

class PhoneAnswers : public PhoneTest {};

struct Golden {
    char line;
    const char* call;
    void (*names)();      // changes made between ringing and answering
    const char* said;     // the neighbour's sentence
    const char* answer;   // the caption of A6.I4 (offers) or A6.I6 (notices, reports)
    const char* refusal;  // the caption of A6.I5, or nullptr: not offered
};

void none() {}

// Every kind of call on every line, with the names as the game starts (row 6 holds the train, its
// departure from the neighbour five minutes ahead or, for a notice, stamped at 7:38), and with
// names and surnames changed or emptied before the answer.
const Golden kGolden[] = {
        {'A', "Nabídka vlaku 2601", none, "Přijmete vlak 2601 s odjezdem z Kralína východu v 7:45? Zelený.",
         "Ano, přijímám vlak 2601 s odjezdem z Kralína východu v 7:45. Modrý.", "Nikoliv, čekejte. Modrý."},
        {'B', "Nabídka vlaku 2601", none, "Přijmete vlak 2601 s odjezdem z Hutnice v 7:45? Červený.",
         "Ano, přijímám vlak 2601 s odjezdem z Hutnice v 7:45. Modrý.", "Nikoliv, čekejte. Modrý."},
        {'C', "Nabídka vlaku 2601", none, "Přijmete vlak 2601 s odjezdem z Viktorína v 7:45? Žlutý.",
         "Ano, přijímám vlak 2601 s odjezdem z Viktorína v 7:45. Modrý.", "Nikoliv, čekejte. Modrý."},
        {'A', "Předvídaný odjezd 2601", none, "Vlak 2601 odjede z Kralína východu v 7:45.",
         "Vlak 2601 odjede z Kralína východu v 7:45. Rozumí, Lorenov", "Nikoliv, čekejte. Modrý."},
        {'B', "Předvídaný odjezd 2601", none, "Vlak 2601 odjede z Hutnice v 7:45.",
         "Vlak 2601 odjede z Hutnice v 7:45. Rozumí, Lorenov", "Nikoliv, čekejte. Modrý."},
        {'C', "Předvídaný odjezd 2601", none, "Vlak 2601 odjede z Viktorína v 7:45.",
         "Vlak 2601 odjede z Viktorína v 7:45. Rozumí, Lorenov", "Nikoliv, čekejte. Modrý."},
        {'A', "Oznámení odjezdu 2601", none, "Vlak 2601 odjel z Kralína východu v 7:38. Zelený.",
         "Vlak 2601 odjel z Kralína východu v 7:38. Rozuměl Modrý.", nullptr},
        {'B', "Oznámení odjezdu 2601", none, "Vlak 2601 odjel z Hutnice v 7:38. Červený.",
         "Vlak 2601 odjel z Hutnice v 7:38. Rozuměl Modrý.", nullptr},
        {'C', "Oznámení odjezdu 2601", none, "Vlak 2601 odjel z Viktorína v 7:38. Žlutý.",
         "Vlak 2601 odjel z Viktorína v 7:38. Rozuměl Modrý.", nullptr},
        {'A', "Telefonická odhláška 2601", none, "Vlak 2601 v Roklině. Bílý.", "Vlak 2601 v Roklině. Rozuměl Modrý.",
         nullptr},
        {'B', "Telefonická odhláška 2601", none, "Vlak 2601 v Přívraticích. Černý.",
         "Vlak 2601 v Přívraticích. Rozuměl Modrý.", nullptr},
        {'C', "Telefonická odhláška 2601", none, "Vlak 2601 ve Viktoríně. Žlutý.",
         "Vlak 2601 ve Viktoríně. Rozuměl Modrý.", nullptr},
        // Emptied surnames leave their places empty.
        {'B', "Nabídka vlaku 2601", [] { A0->N1->setText(""), A0->M5->setText(""); },
         "Přijmete vlak 2601 s odjezdem z Hutnice v 7:45? .", "Ano, přijímám vlak 2601 s odjezdem z Hutnice v 7:45. .",
         "Nikoliv, čekejte. ."},
        {'C', "Telefonická odhláška 2601", [] { A0->N4->setText(""); }, "Vlak 2601 ve Viktoríně. .",
         "Vlak 2601 ve Viktoríně. Rozuměl Modrý.", nullptr},
        // A timetable that makes Přívratice line B's neighbour: the notice names it, the report
        // names the halt as always, and the surnames stay.
        {'B', "Oznámení odjezdu 2601", [] { A1->StaniceB2->setText("z Přívratic"); },
         "Vlak 2601 odjel z Přívratic v 7:38. Červený.", "Vlak 2601 odjel z Přívratic v 7:38. Rozuměl Modrý.", nullptr},
        {'B', "Telefonická odhláška 2601", [] { A1->StaniceB2->setText("z Přívratic"); },
         "Vlak 2601 v Přívraticích. Černý.", "Vlak 2601 v Přívraticích. Rozuměl Modrý.", nullptr},
        // Names changed while the call rang are read at the answer.
        {'A', "Nabídka vlaku 2601", [] { A0->M8->setText("Novák"), A1->StaniceA2->setText("z Kralína"); },
         "Přijmete vlak 2601 s odjezdem z Kralína v 7:45? Novák.",
         "Ano, přijímám vlak 2601 s odjezdem z Kralína v 7:45. Modrý.", "Nikoliv, čekejte. Modrý."},
};

class GoldenSentences : public PhoneTest, public testing::WithParamInterface<Golden> {};

TEST_P(GoldenSentences, OfEveryKindOnEveryLine) {
    const Golden& c = GetParam();
    SCOPED_TRACE(std::string(1, c.line) + ": " + c.call);
    const Row r = train(6, "2601");
    r.setText(col::CasOdjezdu, "7:38");
    ring(c.line, c.call);
    c.names();
    press(c.line);
    const bool offer = c.refusal != nullptr;
    EXPECT_EQ(memo(), std::vector<std::string>{c.said});
    EXPECT_EQ((offer ? A6->I4 : A6->I6)->caption(), c.answer);
    EXPECT_TRUE(A6->I3->visible());
    EXPECT_EQ(A6->I4->visible(), offer);
    EXPECT_EQ(A6->I5->visible(), offer);
    EXPECT_EQ(A6->I6->visible(), !offer);
    if (offer) {
        EXPECT_EQ(A6->I5->caption(), c.refusal);
        EXPECT_EQ(r.text(col::CasOdjezdu), "7:45");
        // The refusal finds its row by building the caption again.
        const telephone::Offer kind = std::string(c.call).rfind("Nabídka", 0) == 0 ? telephone::Offer::Nabidka
                                                                                   : telephone::Offer::Predvidany;
        EXPECT_EQ(telephone::acceptanceCaption(kind, line(c.line), r), c.answer);
    }
    EXPECT_EQ(cell(c.line).text(), c.call);
    EXPECT_EQ(cell(c.line).color(), Yellow);
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

INSTANTIATE_TEST_SUITE_P(Calls, GoldenSentences, testing::ValuesIn(kGolden));

// Every row that holds the train answers, in row order, each with its own time; the caption is the
// last row's. Free rows never answer, and a call of one kind matches no row of another.
TEST_F(PhoneAnswers, EveryMatchingRowAnswersInRowOrder) {
    const Row lower = train(2, "2601", "3");
    const Row higher = train(9, "2601", "1");
    train(5, "6010");
    ring('B', "Nabídka vlaku 2601");
    press('B');
    EXPECT_EQ(lower.text(col::CasOdjezdu), "7:43");
    EXPECT_EQ(higher.text(col::CasOdjezdu), "7:41");
    EXPECT_EQ(memo(), (std::vector<std::string>{"Přijmete vlak 2601 s odjezdem z Hutnice v 7:43? Červený.",
                                                "Přijmete vlak 2601 s odjezdem z Hutnice v 7:41? Červený."}));
    EXPECT_EQ(A6->I4->caption(), "Ano, přijímám vlak 2601 s odjezdem z Hutnice v 7:41. Modrý.");
    EXPECT_EQ(Row(5).text(col::CasOdjezdu), "");
    EXPECT_EQ(Row(1).text(col::CasOdjezdu), "");  // a free row: "Nabídka vlaku " + "" is no call

    // A notice of the same train on a line already connected is appended below; the answers of the
    // offer stay offered.
    lower.setText(col::CasOdjezdu, "7:40");
    ring('B', "Oznámení odjezdu 2601");
    press('B');
    EXPECT_EQ(memo().size(), 4u);
    EXPECT_EQ(memo()[2], "Vlak 2601 odjel z Hutnice v 7:40. Červený.");
    EXPECT_EQ(memo()[3], "Vlak 2601 odjel z Hutnice v 7:41. Červený.");
    EXPECT_EQ(A6->I6->caption(), "Vlak 2601 odjel z Hutnice v 7:41. Rozuměl Modrý.");
    EXPECT_TRUE(A6->I4->visible() && A6->I5->visible() && A6->I6->visible());
}

// The quoted departure is the clock's line for the row's minutes, past the hour and past midnight.
TEST_F(PhoneAnswers, QuotedTimeCarriesPastMidnight) {
    clockAt(23, 58);
    const Row r = train(4, "1910", "3");
    ring('A', "Předvídaný odjezd 1910");
    press('A');
    EXPECT_EQ(r.text(col::CasOdjezdu), "0:01");
    EXPECT_EQ(memo(), std::vector<std::string>{"Vlak 1910 odjede z Kralína východu v 0:01."});
}

// A departure notice for the train in row 1 quotes the time of answering on lines B and C (and
// writes it into the row), the time stamped at ringing on line A; other rows always quote the stamp.
TEST_F(PhoneAnswers, DepartureNoticeOfRowOneOnLinesBAndCQuotesTheAnswer) {
    struct Case {
        char line;
        int row;
        const char* quoted;
    };
    for (const Case& c : {Case{'A', 1, "7:45"}, Case{'B', 1, "7:47"}, Case{'C', 1, "7:47"}, Case{'C', 5, "7:45"}}) {
        SCOPED_TRACE(std::string(1, c.line) + " row " + std::to_string(c.row));
        for (const Row& r : timetable::rows()) r.setText(col::Number, "");
        const Row r = train(c.row, "2601");
        r.setText(col::CasOdjezdu, "7:45");
        clockAt(7, 47);
        A6->G1->clear();
        ring(c.line, "Oznámení odjezdu 2601");
        press(c.line);
        EXPECT_EQ(r.text(col::CasOdjezdu), c.quoted);
        EXPECT_EQ(A6->I6->caption(), std::string("Vlak 2601 odjel ") + line(c.line).from() + " v " + c.quoted +
                                         ". Rozuměl Modrý.");
        press(c.line);
    }
}

}  // namespace
