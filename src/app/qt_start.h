#pragma once
// The program's start in the Qt window, shared by the program (main.cpp), the first-frame
// benchmark and viewshot, so that each starts the game as the player's program does.
#include <QSize>
#include <functional>
#include <thread>

#include "forms/application.h"
#include "forms/qt/screen.h"

namespace lorenov {

// The primary screen's size (1024 x 768 when Qt knows no screen).
QSize primaryScreenSize();

// The application with the program's title, on a screen of `size`. Called before the Qt window is
// made (it takes the title) and before any of the program's windows exist (they size and centre
// themselves on the screen).
void prepareApplication(forms::Application& app, QSize size);

// The window sized to the screen, its logical screen kept within what the views can be laid out
// on (a larger screen shows a smaller one scaled up, which the application then sees), and the
// program's start run inside its dispatcher: a failure while building a window is shown in a
// message box instead of ending the program.
void startProgramIn(forms::Application& app, forms::qt::Screen& window, QSize size);

// As startProgramIn, but only the start screen A0 is built and shown; showFullScreen builds the
// other windows once it is on screen (the player's program starts so: the start screen needs none
// of them).
void startScreenIn(forms::Application& app, forms::qt::Screen& window, QSize size);

// Shows the window full screen and draws it. What the first window does not need waits until it
// is drawn (or until the first input reaches it, if that comes first): then the windows not built
// yet are built, `afterFirstFrame` runs (the sound output opens there) and the windows' pictures,
// decoded when first drawn, are decoded ahead on a worker kept in `decoder`. False when the
// program ended during its start.
// `firstFrameShown`, when given, runs before all that, once the first frame has been painted and
// handed to the window system (or, like the rest, at input that comes before it).
bool showFullScreen(forms::Application& app, forms::qt::Screen& window, std::jthread& decoder,
                    const std::function<void()>& afterFirstFrame, const std::function<void()>& firstFrameShown = {});

// HlavniProgram: the program body. Initialises Qt and the application, sets the title and the
// window icon, opens the full-screen window with the start screen, builds the other windows and
// opens the sound output once it is on screen, and runs the event loop until the main window
// closes. `firstFrameShown` as for showFullScreen: the first-frame benchmark starts the program
// through here and ends it there.
int HlavniProgram(int argc, char** argv, const std::function<void()>& firstFrameShown = {});

}  // namespace lorenov
