// The timetable grid: its cells by row and column, the two half-row clearings, finding a train's
// rows, the vehicle pictures at creation and after "Ukončit hru", and closing the window.
#include "core/lifecycle.h"
#include "support/traffic.h"

namespace {

using forms::colors::Lime;
using forms::colors::Fuchsia;
using forms::colors::White;
using timetable::Row;
namespace col = timetable::col;

// Holds two helpers for the clearing tests: fill() writes all sixteen cells of a row and texts()
// reads them back in the same order. A clearing can then be compared as a whole row, so a cell
// emptied by mistake shows up as well as one left standing.
class GridTest : public testing_support::TrafficTest {
protected:
    // A whole train in a row: from (may be empty), number, to (may be empty), with every cell.
    static void fill(const Row& r, const std::string& number, const std::string& from, const std::string& to) {
        // The order is the column order, since column c takes entry c - 1. Column 15 is empty from
        // the start, so these tests cannot tell whether a clearing touches it.
        const std::vector<std::string> texts = {number, from, "7:45", "7:57", "12", "2", "8:00", "8:08",
                                                "8", to, "120", "340", "pozn.", "3", "", "7:46"};
        for (int c = 1; c <= timetable::ColumnCount; ++c) r.setText(c, texts[size_t(c - 1)]);
        // The three cells start out lime because a clearing turns them white; had they been white
        // already, the colour checks would prove nothing.
        for (int c : {col::Number, col::NeighbourDeparture, col::Departure}) r.setColor(c, Lime);
    }
    static std::vector<std::string> texts(const Row& r) {
        std::vector<std::string> t;
        for (int c = 1; c <= timetable::ColumnCount; ++c) t.push_back(r.text(c));
        return t;
    }
};

TEST_F(GridTest, CellsAreNamedAsTheSystemAddressesThem) {
    struct Case {
        int row, column;
        const char* name;
    };
    for (const Case& c : std::vector<Case>{{1, 1, "B3"},
                                           {1, 13, "Poznamka01"},
                                           {1, 14, "C5a"},
                                           {1, 16, "C5"},
                                           {4, 16, "G4"},
                                           {5, 1, "G6"},
                                           {7, 13, "Poznamka07"},
                                           {9, 16, "N0"},
                                           {10, 1, "N2"},
                                           {16, 12, "W1"},
                                           {16, 15, "W2b"}})
        EXPECT_EQ(Row(c.row).cell(c.column).name(), c.name) << "row " << c.row << " column " << c.column;
    EXPECT_EQ(Row(9).vehicle(0).name(), "Vlak9a");
    EXPECT_EQ(Row(16).vehicle(9).name(), "Vlak16j");
    // Columns and rows both count from 1 to 16, so 17 is the first value past either end and must
    // throw rather than reach a neighbouring cell.
    EXPECT_THROW(Row(1).cell(17), std::out_of_range);
    EXPECT_THROW(Row(17).cell(1), std::out_of_range);
}

TEST_F(GridTest, LayoutOfRowsAndHiddenCells) {
    // Row tops per group, columns 14 to 16 hidden beyond the client area, every cell read-only.
    const int tops[] = {43, 61, 79, 97, 136, 154, 172, 190, 208, 247, 265, 283, 301, 319, 337, 355};
    for (Row r : timetable::rows()) {
        // Rows stand 18 apart within a group and 39 apart between groups, as from 97 to 136 and
        // from 208 to 247. That makes groups of four, five and seven rows.
        EXPECT_EQ(r.cell(col::Number).top(), tops[r.number() - 1]);
        for (int c = 1; c <= timetable::ColumnCount; ++c) {
            EXPECT_TRUE(r.cell(c).readOnly());
            EXPECT_EQ(r.cell(c).visible(), c <= 13) << c;
        }
    }
    EXPECT_EQ(Row(1).cell(col::CasOdjezdu).left(), 776);
    EXPECT_EQ(A2->clientWidth(), 665);
    EXPECT_EQ(A2->caption(), "Jízdní řád");
}

TEST_F(GridTest, DefaultVehiclesAreALocomotiveTwoCoachesAndEmptyPlaces) {
    // Called once before and once after the windows are recreated. It checks each height on the
    // way and returns 160 widths, ten places for each of the sixteen rows.
    auto sizes = [] {
        std::vector<int> widths;
        for (Row r : timetable::rows())
            for (int k = 0; k < timetable::VehicleCount; ++k) {
                EXPECT_EQ(r.vehicle(k).height(), 64);
                widths.push_back(r.vehicle(k).width());
            }
        return widths;
    };
    const std::vector<int> row = {179, 247, 247, 1, 1, 1, 1, 1, 1, 1};
    std::vector<int> all;
    for (int i = 0; i < timetable::RowCount; ++i) all.insert(all.end(), row.begin(), row.end());
    EXPECT_EQ(sizes(), all);
    // Odd rows at left 8, even at 360, two rows a band of 72; vehicles 8 apart.
    EXPECT_EQ(Row(3).vehicle(2).left(), 8 + 16);
    EXPECT_EQ(Row(4).vehicle(0).left(), 360);
    // Row 4 is in the second band, so it lies one band height below the first: 16 + 72 = 88.
    EXPECT_EQ(Row(4).vehicle(0).top(), 16 + 72);

    // A file train's pictures stay with the row; "Ukončit hru" brings the defaults back.
    Row(2).vehicle(0).assignFrom(*A3->VozidloPrazdne);
    core::recreateGameWindows(h.app());
    EXPECT_EQ(sizes(), all);
}

TEST_F(GridTest, RowsOfATrainAreEveryMatchInRowOrder) {
    // Row 9 is filled before row 3, so the expected order 3, 9 can only come from the row numbers.
    // 26011 begins with 2601 and must not match: the whole number is compared.
    Row(9).setText(col::Number, "2601");
    Row(3).setText(col::Number, "2601");
    Row(4).setText(col::Number, "26011");
    EXPECT_EQ(timetable::rowsOf("2601"), (std::vector<Row>{Row(3), Row(9)}));
    EXPECT_TRUE(timetable::rowsOf("").empty());  // not every free row
    EXPECT_TRUE(timetable::rowsOf("Volná").empty());
}

TEST_F(GridTest, ARowIsFreeExactlyWhenItsNumberIsEmpty) {
    Row r(5);
    r.setText(col::Note, "x");
    r.setText(col::MinutyDoOdjezdu, "3");
    EXPECT_TRUE(r.isFree());
    r.setText(col::Number, "1");
    EXPECT_FALSE(r.isFree());
}

TEST_F(GridTest, HalfRowClearings) {
    struct Case {
        const char* what;
        const char* from;
        const char* to;
        bool inbound;
        bool clearNote;
        std::vector<std::string> after;
        bool numberWhite;
    };
    // Clearing the inbound half empties columns 2 to 5, and clearing the outbound half empties
    // columns 6 to 12 and 16. The number goes only when the other half has no neighbour. A train
    // that ends here then also loses its track, its note and column 16, while one that started
    // here keeps its note unless asked otherwise. Column 14 survives every case.
    const std::vector<Case> cases = {
        {"arrived, goes on", "Hutnice", "Viktorín", true, false,
         {"2601", "", "", "", "", "2", "8:00", "8:08", "8", "Viktorín", "120", "340", "pozn.", "3", "", "7:46"}, false},
        {"arrived, ends here", "Hutnice", "", true, false,
         {"", "", "", "", "", "", "8:00", "8:08", "8", "", "120", "340", "", "3", "", ""}, true},
        {"reached the neighbour, came from one", "Hutnice", "Viktorín", false, false,
         {"2601", "Hutnice", "7:45", "7:57", "12", "", "", "", "", "", "", "", "pozn.", "3", "", ""}, false},
        {"reached the neighbour, started here", "", "Viktorín", false, false,
         {"", "", "7:45", "7:57", "12", "", "", "", "", "", "", "", "pozn.", "3", "", ""}, true},
        {"the telephone's clearing empties the note", "", "Viktorín", false, true,
         {"", "", "7:45", "7:57", "12", "", "", "", "", "", "", "", "", "3", "", ""}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Row r(7);
        // Row 7 serves every case. Filling rewrites all its cells and the three colours, so
        // nothing is carried over from the case before.
        fill(r, "2601", c.from, c.to);
        if (c.inbound) r.clearInbound();
        else r.clearOutbound(c.clearNote ? Row::Note::Clear : Row::Note::Keep);
        EXPECT_EQ(texts(r), c.after);
        EXPECT_EQ(r.isFree(), c.numberWhite);
        EXPECT_EQ(r.color(col::Number), c.numberWhite ? White : Lime);
        EXPECT_EQ(r.color(col::NeighbourDeparture), c.inbound ? White : Lime);
        EXPECT_EQ(r.color(col::Departure), c.inbound ? Lime : White);
    }
    // A train with both halves is free only after the second clearing, in either order.
    const Row r(8);
    fill(r, "2601", "Hutnice", "Viktorín");
    // The destination goes first, but the number stays because the train still has an origin. The
    // inbound clearing then finds no destination and empties the number. Below, the same happens
    // the other way round.
    r.clearOutbound();
    r.clearInbound();
    EXPECT_TRUE(r.isFree());
    fill(r, "2601", "Hutnice", "Viktorín");
    r.setColor(col::NeighbourDeparture, Fuchsia);
    r.clearInbound();
    EXPECT_FALSE(r.isFree());
    r.clearOutbound();
    EXPECT_TRUE(r.isFree());
}

TEST_F(GridTest, ClosingHandsControlBackToTheDisabledViews) {
    // Closed with no view disabled, the window only hides.
    A2->show();
    A2->close();
    EXPECT_FALSE(A2->visible());
    EXPECT_FALSE(A6->visible());
    // Views disabled under it are enabled and shown, in the order A5 .. A9.
    A2->show();
    // A7 is disabled before A5, yet A7 must end up active: the order of showing is fixed and does
    // not follow the order of disabling.
    A7->setEnabled(false);
    A5->setEnabled(false);
    A2->close();
    EXPECT_FALSE(A2->visible());
    for (forms::Form* f : {static_cast<forms::Form*>(A5), static_cast<forms::Form*>(A7)}) {
        EXPECT_TRUE(f->enabled());
        EXPECT_TRUE(f->visible());
    }
    EXPECT_FALSE(A6->visible());
    EXPECT_EQ(h.app().activeForm(), A7);  // shown last
    EXPECT_TRUE(h.messages().empty());
}

}  // namespace
