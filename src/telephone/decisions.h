#pragma once
// The player's answers to a neighbour's call, offered in the answer group A6.I3: accepting an
// offered train or a predicted departure (A6.I4), refusing it (A6.I5), and acknowledging a
// departure notice or an arrival report (A6.I6). None of them keeps a reference to the call: each
// finds its rows again from the connected lines' cells or from the answer's caption.
#include "forms/control.h"

namespace telephone {

// TA6.I4Click: on every connected line, in the order A, B, C, the train its call offers enters the
// line's far section with its running time, the countdown to the neighbour's departure notice
// starts, the row turns yellow and its vehicles go onto the signal box's line train.
void acceptTrain(forms::Control& sender);
// TA6.I5Click, "Nikoliv, čekejte.": the row whose acceptance the caption of A6.I4 states turns red
// and the neighbour waits 60 ticks before offering it again.
void refuseTrain(forms::Control& sender);
// TA6.I6Click: an arrival report acknowledged finishes the train's run: the departure half of its
// row is cleared, the far section freed and the station-end section released. A departure notice
// acknowledged only closes the answer.
void acknowledgeCall(forms::Control& sender);

}  // namespace telephone
