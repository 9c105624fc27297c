#pragma once
// The program body without any toolkit: the program's windows and their handlers. The Qt
// program (main.cpp) and the tests both start the game through it.
#include "forms/application.h"

namespace lorenov {

// The program's title; message boxes carry it.
inline constexpr const char* Title = "Tesmar ŽST Lorenov";

// The largest screen the views can be laid out on: the scroll formulas of the office and the
// signal boxes divide by the span between their canvas and the screen, which must stay positive
// (the smallest canvases are St.1's 2398 wide and the office's 1295 high). A larger screen shows
// this logical screen scaled up.
inline constexpr int MaxScreenWidth = 2395;
inline constexpr int MaxScreenHeight = 1290;

// Registers every handler that the windows' layouts bind (once; repeat calls do nothing until the
// program state is reset).
void registerHandlers();

// Returns all program-wide state to what it is at program start: every piece registered with
// forms::ProgramState (random seed, the views' keyboard flags, the tick's phases, ...) and the
// handler tables, registered anew. The windows are not touched.
void resetProgramState();

// Sets the title and creates the ten windows A0 ... A9 in their order, each into its global
// reference; A0, the first, is the main window. The screen size must be set before.
void createWindows(forms::Application& app);

// The two halves of createWindows, for a start that shows the start screen before the rest is
// built: the handlers, the title and A0; then A1 ... A9, unless they exist already.
void createStartScreen(forms::Application& app);
void createOtherWindows(forms::Application& app);

// The program's start: registers the handlers, creates the windows and shows the main one. The
// program and the viewshot tool both start this way, inside the dispatcher.
void startProgram(forms::Application& app);

}  // namespace lorenov
