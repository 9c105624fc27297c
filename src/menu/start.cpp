#include "menu/start.h"

#include "core/start.h"
#include "core/windows.h"
#include "menu/layout.h"
#include "forms/application.h"
#include "forms/czech.h"
#include "forms/files.h"
#include "forms/guards.h"
#include "forms/handlers.h"

using layouts::TA0;

namespace menu {

namespace {

constexpr int kStartWidth = 400;
constexpr int kStartHeight = 300;
constexpr int kDialogWidth = 406;
constexpr int kDialogHeight = 331;
constexpr uint8_t kEnter = 13;
constexpr int kDiagnosticsItem = 2;

void formCreate(forms::Control& sender) {
    forms::guardError("00A0-A.", [&] {
        auto& a0 = static_cast<TA0&>(sender);
        a0.setBounds(a0.left(), a0.top(), kStartWidth, kStartHeight);
        // The first two options of the dialog are ticked at every start.
        a0.D5->setChecked(0, true);
        a0.D5->setChecked(1, true);
        // The data directory starts as the working directory.
        a0.C3->setDirectory(forms::files::currentDirectory());
    });
}

// An opaque label shows its lime background as a bar behind the text: the hover mark.
void markCommand(forms::Label* lit) {
    for (forms::Label* l : {A0->StartCommand, A0->OptionsCommand, A0->QuitCommand}) l->setTransparent(l != lit);
}

void centre(forms::Control& c) {
    c.setBounds((screen().width - c.width()) / 2, (screen().height - c.height()) / 2, c.width(), c.height());
}

// "Start": the window fills the screen, the first slide is shown and the intro timer runs.
void start() {
    TA0& a = *A0;
    const int W = screen().width, H = screen().height;
    a.setBounds(0, 0, W, H);
    for (forms::Control* c : std::initializer_list<forms::Control*>{a.B0, a.B1, a.B2, a.B3}) c->setVisible(false);
    centre(*a.E5);
    a.setColor(forms::colors::White);
    a.E5->setVisible(true);
    centre(*a.E6);
    centre(*a.E7);
    a.E8->setBounds(a.E8->left(), a.E8->top(), W, H);
    const Placement bar = progressBar(W, H);
    a.E9->setBounds(bar.left, bar.top, bar.width, bar.height);
    a.X5->setOn(true);
    a.GVD1->setDirectory(forms::files::join(core::dataDirectory(), "Gvd"));
    if (a.D5->checked(kDiagnosticsItem)) {
        a.J8->setVisible(true);
        a.J9->setVisible(true);
    }
}

void openOptions() {
    TA0& a = *A0;
    a.setBorderStyle(forms::BorderStyle::Single);
    a.setBounds(a.left(), a.top(), kDialogWidth, kDialogHeight);
    a.B2->setTransparent(true);
    // The framed window's client area is a few pixels higher than the 300 of the start screen
    // the dialog was drawn for: the dialog fills it, so that none of the start screen shows below.
    a.B4->setBounds(0, 0, a.clientWidth(), a.clientHeight());
    a.B4->setVisible(true);
}

void closeOptions() {
    TA0& a = *A0;
    a.setBorderStyle(forms::BorderStyle::None);
    a.setBounds(a.left(), a.top(), kStartWidth, kStartHeight);
    centre(a);
    a.B4->setVisible(false);
}

// The directory the player typed, or the list's own when it does not exist: a directory that is
// not there would leave the game without timetables, sounds and vehicles.
void enterDirectory() {
    TA0& a = *A0;
    const std::string typed = a.C2->text();
    const std::string dir = forms::files::resolve(typed);
    if (typed.empty() || !forms::files::isDirectory(dir)) {
        a.C2->setText(a.C3->directory());
        forms::showMessage(forms::czech::noSuchDirectory(typed, a.C3->directory()));
        return;
    }
    a.C3->setDirectory(dir);
}

// The chosen directory shows under the list and in the path box.
void directoryChanged() {
    A0->DataDirectoryLabel->setCaption(A0->DataDirectories->directory());
    A0->DataDirectoryEdit->setText(A0->DataDirectories->directory());
}

// One intro step: slide 1 -> 2 -> 3 -> the layout phase (the layout timer starts). With no slide
// shown it does nothing. It does not restart the intro timer's period.
void introStep() {
    TA0& a = *A0;
    if (a.E7->visible()) {
        a.E7->setVisible(false);
        a.E8->setVisible(true);
        a.E9->setVisible(true);
        a.X5->setOn(false);
        a.X6->setOn(true);
        a.setColor(forms::colors::Black);
    }
    if (a.E6->visible()) {
        a.E6->setVisible(false);
        a.E7->setVisible(true);
        a.setColor(forms::Color(0, 153, 255));
    }
    if (a.E5->visible()) {
        a.E5->setVisible(false);
        a.E6->setVisible(true);
        a.setColor(forms::colors::White);
    }
}

}  // namespace

void registerStartHandlers(forms::HandlerRegistry& r) {
    r.onNotify("TA0.FormCreate", formCreate);
    r.onMouseMove("TA0.B0MouseMove", [](forms::Control&, forms::Shift, int, int) {
        forms::guardError("00B0.", [] { markCommand(nullptr); });
    });
    r.onNotify("TA0.FormMouseLeave", [](forms::Control&) { markCommand(nullptr); });
    r.onMouseMove("TA0.B1MouseMove", [](forms::Control&, forms::Shift, int, int) {
        forms::guardError("00B1-B.", [] { markCommand(A0->StartCommand); });
    });
    r.onMouseMove("TA0.B2MouseMove", [](forms::Control&, forms::Shift, int, int) {
        forms::guardError("00B2-B.", [] { markCommand(A0->OptionsCommand); });
    });
    r.onMouseMove("TA0.B3MouseMove", [](forms::Control&, forms::Shift, int, int) {
        forms::guardError("00B3-B.", [] { markCommand(A0->QuitCommand); });
    });
    r.onNotify("TA0.B1Click", [](forms::Control&) { forms::guardError("00B1-A.", start); });
    r.onNotify("TA0.B2Click", [](forms::Control&) { forms::guardError("00B2-A.", openOptions); });
    r.onNotify("TA0.E4Click", [](forms::Control&) { forms::guardError("00E4.", closeOptions); });
    r.onNotify("TA0.B3Click", [](forms::Control&) { forms::guardError("00B3-A.", [] { A0->close(); }); });
    r.onKeyPress("TA0.FormKeyPress", [](forms::Control&, uint8_t& key) {
        if (key == kEnter) forms::guardError("00A0-B.", introStep);
    });
    r.onNotify("TA0.X5Timer", [](forms::Control&) { forms::guardError("00X5", introStep); });
    r.onNotify("TA0.C3Change", [](forms::Control&) { directoryChanged(); });
    r.onKeyPress("TA0.C2KeyPress", [](forms::Control&, uint8_t& key) {
        if (key == kEnter) enterDirectory();
    });
    r.onNotify("TA0.C6Click", [](forms::Control&) { enterDirectory(); });
}

}  // namespace menu
