#include "interlocking/signal_rules.h"

#include <array>
#include <initializer_list>

#include "core/cell_words.h"
#include "core/windows.h"

using layouts::TA1;

namespace interlocking::signals {

namespace {

namespace words = core::words;

using Cell = forms::Edit* TA1::*;

// What the aspects of a line's exits are made of: the exit signals of tracks 1 to 4 towards the
// line, and the track whose routes run straight to and from it.
struct LineSignals {
    Line line;
    std::array<Cell, 4> exits;
    int straightTrack;  // 0 none
};

constexpr std::array<LineSignals, 3> Lines = {{
    {.line = Line::A, .exits = {&TA1::C31, &TA1::C34, &TA1::C37, &TA1::C40}, .straightTrack = 0},
    {.line = Line::B, .exits = {&TA1::C19, &TA1::C22, &TA1::C25, &TA1::C28}, .straightTrack = 3},
    {.line = Line::C, .exits = {&TA1::C19, &TA1::C22, &TA1::C25, &TA1::C28}, .straightTrack = 0},
}};

const LineSignals& of(Line l) { return Lines[size_t(l)]; }

bool isTrack(int n) { return n >= 1 && n <= 4; }
forms::Edit& entrance(Line l) { return *(A1->*core::line(l).entrance); }
forms::Edit& exitOf(Line towards, int n) { return *(A1->*of(towards).exits[size_t(n - 1)]); }

// The aspect of an exit cleared towards a line, of an entrance announcing stop at the exit, and
// of an entrance announcing a cleared exit: full speed where the route runs straight.
bool straight(Line l, int n) { return isTrack(n) && of(l).straightTrack == n; }
const char* exitProceed(Line towards, int n) { return straight(towards, n) ? words::Clear : words::FortyClear; }
const char* announcingStop(Line from, int n) { return straight(from, n) ? words::Caution : words::FortyCaution; }
const char* announcingExit(Line towards, int n) { return straight(towards, n) ? words::FortyClear : words::FortyForty; }

// The aspects of an entrance signal that let a train in.
constexpr std::initializer_list<const char*> EntranceProceeds = {words::Clear, words::Caution, words::FortyClear, words::FortyCaution,
                                                                 words::FortyForty};

void rewrite(forms::Edit& cell, std::initializer_list<const char*> from, const char* to) {
    for (const char* f : from)
        if (cell.text() == f) {
            cell.setText(to);
            return;
        }
}

// A route from one line's entrance through to the other line: both direction locks on the same
// track 1 to 4 (two locks at rest, or both on track 5, make no through route).
bool throughRoute(Line from, Line to) {
    const int n = lockedTrack(from);
    return isTrack(n) && n == lockedTrack(to);
}

void departureLamp(Line l, bool shown) {
    if (forms::Image* lamp = core::line(l).departureLamp()) lamp->setVisible(shown);
}

}  // namespace

int lockedTrack(Line l) { return int((A1->*core::line(l).route)->value()); }

void clearEntrance(Line from) {
    forms::Edit& e = entrance(from);
    if (e.text() != words::Stop) return;
    e.setText(announcingStop(from, lockedTrack(from)));
    // Every exit of a line at the other end is looked at, not only the route's own.
    for (Line to : core::AllLines) {
        if (!core::atOtherEnd(from, to) || !throughRoute(from, to)) continue;
        for (int i = 1; i <= 4; ++i)
            if (exitOf(to, i).text() == exitProceed(to, i)) e.setText(words::FortyForty);
    }
}

void returnEntrance(Line from) { rewrite(entrance(from), EntranceProceeds, words::Stop); }

bool entranceCleared(Line from) {
    for (const char* a : EntranceProceeds)
        if (entrance(from).text() == a) return true;
    return false;
}

void showCallingOn(Line from) { rewrite(entrance(from), {words::Stop}, words::CallingOn); }
void endCallingOn(Line from) { rewrite(entrance(from), {words::CallingOn}, words::Stop); }

void clearExit(Line towards, int n) {
    departureLamp(towards, true);
    if (!isTrack(n)) return;
    forms::Edit& exit = exitOf(towards, n);
    rewrite(exit, {words::Stop}, exitProceed(towards, n));
    // An exit that did not clear (in a fault, or allowing shunting) is not announced.
    if (exit.text() != exitProceed(towards, n)) return;
    for (Line from : core::AllLines)
        if (core::atOtherEnd(from, towards) && lockedTrack(from) == n)
            rewrite(entrance(from), {announcingStop(from, n)}, announcingExit(towards, n));
}

bool exitCleared(Line towards, int n) { return isTrack(n) && exitOf(towards, n).text() == exitProceed(towards, n); }

void returnExit(Line towards, int n) {
    departureLamp(towards, false);
    if (!isTrack(n)) return;
    rewrite(exitOf(towards, n), {exitProceed(towards, n)}, words::Stop);
    // Whatever the order in which the keys were turned, an entrance announcing this exit now
    // announces stop: "40 a 40" and "40 a volno" alike.
    for (Line from : core::AllLines)
        if (core::atOtherEnd(from, towards) && lockedTrack(from) == n)
            rewrite(entrance(from), {words::FortyForty, words::FortyClear}, announcingStop(from, n));
}

}  // namespace interlocking::signals
