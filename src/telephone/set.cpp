// The telephone set: handset, line keys and dial.
#include "telephone/set.h"

#include <exception>

#include "core/clock.h"
#include "core/sound.h"
#include "forms/guards.h"
#include "forms/random.h"
#include "telephone/answers.h"
#include "timetable/grid.h"

using layouts::TA6;

namespace telephone {

namespace {

using forms::colors::Red;
using forms::colors::White;
using forms::colors::Yellow;

// A line key stands 78 pixels below the top of the set's picture while up, 2 pixels lower while
// pressed down; its lamp is lit while the line is connected.
void showKey(const PhoneLine& l, bool connected) {
    forms::Image& key = l.keyImage();
    key.setTop(A6->TelephoneSet->top() + (connected ? 80 : 78));
    key.assignFrom(connected ? *A3->TelBilaOn : *A3->TelBilaOff);
}

// Hanging up and "Zavěsit" close the composing of a message: the kinds list, the time, the minutes
// and "Sdělit".
void disableComposer() {
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{A6->MessageKinds, A6->MessageTime, A6->MessageMinutes, A6->Tell})
        c->setEnabled(false);
}

// The bell stops and goes back to its start before the call is answered. A sound device that fails
// here has reported its failure already; the answer goes on all the same, or the line would ring
// for ever.
void silenceBell() {
    for (const char* command : {"TelefonStop", "TelefonRewind"}) {
        try {
            core::Zvuk(command);
        } catch (const std::exception&) {
        }
    }
}

void answer(const PhoneLine& l) {
    A6->Answers->setVisible(true);
    silenceBell();
    answerCall(l);
    // A message that matched no row offers no answer; an empty group would only cover the panel.
    if (!A6->AcceptAnswer->visible() && !A6->RefuseAnswer->visible() && !A6->AcknowledgeAnswer->visible())
        A6->Answers->setVisible(false);
}

void hangUp(const PhoneLine& l) {
    forms::Edit& cell = l.zprava();
    cell.setColor(White);
    cell.setText("");
    showKey(l, false);
    A6->CallDisplay->clear();
    disableComposer();
}

// The first line of the call display; an empty display gets it as its only line.
void setFirstLine(forms::Memo& memo, const std::string& text) {
    if (memo.lineCount() == 0)
        memo.addLine(text);
    else
        memo.setLine(0, text);
}

}  // namespace

void liftHandset(forms::Control&) {
    A6->Handset->setVisible(false);
    A6->TelephonePanel->setVisible(true);
    // Back to five minutes; when the bar moves, its change composes the message anew.
    A6->MessageMinutes->setPosition(5);
    A6->MessageMinutes->setEnabled(false);
    // Label k stands for row k + 1; the captions are not refreshed while the handset stays lifted.
    for (timetable::Row r : timetable::rows())
        A6->TrainLabels[size_t(r.number() - 1)]->setCaption(r.text(timetable::col::Number));
    A6->CallDisplay->clear();
}

void replaceHandset(forms::Control&) {
    A6->Handset->setVisible(true);
    A6->TelephonePanel->setVisible(false);
    A1->TelOn->setValue(0);
    A6->CallDisplay->clear();
    disableComposer();
}

void pressLineKey(const PhoneLine& l) {
    forms::guardCode(l.keyCode, [&] {
        forms::Edit& cell = l.zprava();
        if (cell.color() == Yellow) {
            hangUp(l);
            return;
        }
        if (cell.color() == Red) answer(l);
        cell.setColor(Yellow);
        showKey(l, true);
    });
}

void dialDown(forms::Control&, forms::MouseButton, forms::Shift, int, int) {
    A6->Dial->setTop(A6->Dial->top() + 2);
    if (!A6->TelephonePanel->visible()) return;
    for (const PhoneLine& l : phoneLines()) {
        if (l.zprava().color() != Yellow) continue;
        setFirstLine(*A6->CallDisplay, l.neighbour() + core::Vytaci);
        A1->TelOn->setValue(forms::globalRandom().next(10) + 5);
    }
}

void dialUp(forms::Control&, forms::MouseButton, forms::Shift, int, int) { A6->Dial->setTop(A6->Dial->top() - 2); }

}  // namespace telephone
