// The program: one full-screen window that draws the game's windows, SDL sound, and the
// application running the windows until the main one closes (lorenov::HlavniProgram, in
// src/app/qt_start.cpp). The data directory is the working directory at start.
#include "app/qt_start.h"

int main(int argc, char** argv) { return lorenov::HlavniProgram(argc, argv); }
