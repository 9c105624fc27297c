#pragma once
// The file-train feed: the clock tick brings the trains of the chosen timetable file into the
// timetable grid in simulated time. A train line falls due five minutes before the neighbour's
// departure (or, for a train that starts here, before its own departure); then the row filler
// enters it into the first free row of its group, one train a tick.

namespace timetable {

// HlidaniGrafikonu, the due marker (the tick runs it while a timetable file is loaded): waiting
// lines whose time the clock five minutes ahead shows become due. A failure shows "Error A1HV"
// and ends there.
void HlidaniGrafikonu();

// ZapisVlakuGrafikon, the row filler (the tick runs it every tick): the first due line, in file
// order, whose group has a free row (freight trains only while they are on) is entered into that
// row with its ten vehicle pictures. The whole line is read and every picture loaded before the
// row is touched: a line that cannot be entered writes nothing, is set aside for the rest of the
// game and reported once ("Error A1H-ZV", then passed on to the tick).
void ZapisVlakuGrafikon();

}  // namespace timetable
