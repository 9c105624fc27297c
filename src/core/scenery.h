#pragma once
// Our own scenery on the views follows the game: the neighbours' names on the office desk, the
// signal boxes' plates and the overviews come from the cells that hold them, and the light
// signals drawn on the signal boxes' overviews show the aspect of their cells.
#include "forms/handlers.h"

namespace core {

// Every neighbour's name drawn in the scenery, from the name cells A1.StaniceA1, A1.StaniceB1 and
// A1.StaniceC1 (a timetable file may make the halt Přívratice line B's neighbour). Run whenever
// the office or a signal box is shown: the names change only while the menu is up.
void nameNeighbours();

// The entrance and distant signals of the overviews lit for their aspect cells, in the blinker's
// present half: run by each aspect change and each half of the blinker.
void paintOverviewSignals();

void registerSceneryHandlers(forms::HandlerRegistry& r);

}  // namespace core
