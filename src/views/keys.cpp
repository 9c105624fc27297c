// The views' keyboard and wheel: switching views, the menu and the timetable, scrolling by keys
// and wheel, four scroll bookmarks per view, and pausing from the keyboard. While paused every
// key but "P"/"p" (resume) and the release of Ctrl is ignored.
#include "forms/application.h"
#include "views/frame_parts.h"

namespace lorenov::views {

namespace {

constexpr uint8_t kEnter = 13;
constexpr int kStep = 10;

// Shows the target view first, then hides the own one.
void switchTo(View own, Target t) {
    if (forms::Form* target = targetWindow(t)) target->show();
    frameOf(own).form->hide();
}

// A signal box exchanges its desk (the canvas) and its track overview in the same window; the
// scroll bars keep driving the canvas while it is hidden.
void toggleOverview(View v, const layouts::ViewFrame& f) {
    forms::Panel* overview = v == View::St2 ? A8->Nahled : v == View::St1 ? A7->Nahled : nullptr;
    if (!overview) return;
    if (overview->visible()) {
        f.D5->setVisible(true);
        overview->setVisible(false);
    } else {
        f.D5->setVisible(false);
        overview->setVisible(true);
    }
}

void bookmark(View v, const layouts::ViewFrame& f, size_t index) {
    ViewKeys& keys = viewKeys(v);
    auto& mark = keys.scrollBookmarks[index];
    if (keys.ctrlArmed) {
        mark = {f.HorizontalBar->position(), f.VerticalBar->position()};
        keys.ctrlArmed = false;
    } else {
        f.HorizontalBar->setPosition(mark.first);
        f.VerticalBar->setPosition(mark.second);
    }
}

}  // namespace

void viewKeyDown(View v, uint16_t key) {
    const ViewDef& d = viewDef(v);
    guardByOptions(d.keyDown, [&] {
        if (paused()) return;
        layouts::ViewFrame& f = frameOf(v);
        switch (key) {
            case forms::vk::Escape:
                if (A0) A0->show();
                f.form->hide();
                break;
            case forms::vk::F4:
                // The view stays visible but takes no input until the timetable window closes.
                f.form->setEnabled(false);
                if (A2) A2->show();
                break;
            case forms::vk::F5:
            case forms::vk::F6:
            case forms::vk::F7: {
                const Target t = d.fKeys[size_t(key - forms::vk::F5)];
                if (t == Target::Toggle)
                    toggleOverview(v, f);
                else
                    switchTo(v, t);
                break;
            }
            case forms::vk::F9:
            case forms::vk::F10:
            case forms::vk::F11:
            case forms::vk::F12: bookmark(v, f, size_t(key - forms::vk::F9)); break;
            case forms::vk::Up: f.VerticalBar->setPosition(f.VerticalBar->position() - kStep); break;
            case forms::vk::Down: f.VerticalBar->setPosition(f.VerticalBar->position() + kStep); break;
            case forms::vk::Left: f.HorizontalBar->setPosition(f.HorizontalBar->position() - kStep); break;
            case forms::vk::Right: f.HorizontalBar->setPosition(f.HorizontalBar->position() + kStep); break;
            case forms::vk::Control: viewKeys(v).ctrlArmed = true; break;
            default: break;
        }
    });
}

void viewKeyPress(View v, uint8_t ch) {
    guardByOptions(viewDef(v).keyPress, [&] {
        const bool pauseKey = ch == 'P' || ch == 'p';
        if (paused()) {
            if (!pauseKey) return;
            core::setSpeed(1);
            frameOf(v).Pauza->setVisible(false);
            return;
        }
        if (ch == kEnter) {
            viewKeys(v).wheelVertical = !viewKeys(v).wheelVertical;
        } else if (pauseKey) {
            core::pause();
            // Centred on the screen although it lies on the scrolled canvas.
            layouts::ViewFrame& f = frameOf(v);
            const forms::Application& app = f.form->app();
            f.Pauza->setLeft((app.screenWidth() - f.Pauza->width()) / 2 - f.D5->left());
            f.Pauza->setTop((app.screenHeight() - f.Pauza->height()) / 2 - f.D5->top());
        }
    });
}

void viewKeyUp(View v, uint16_t key) {
    if (key == forms::vk::Control) viewKeys(v).ctrlArmed = false;
}

// The wheel moves the bars also while paused; the canvas then stays until the next move.
void viewWheelDown(View v) {
    guardByOptions(viewDef(v).wheelDown, [&] {
        layouts::ViewFrame& f = frameOf(v);
        forms::ScrollBar* bar = viewKeys(v).wheelVertical ? f.VerticalBar : f.HorizontalBar;
        bar->setPosition(bar->position() + kStep);
    });
}

void viewWheelUp(View v) {
    guardByOptions(viewDef(v).wheelUp, [&] {
        layouts::ViewFrame& f = frameOf(v);
        forms::ScrollBar* bar = viewKeys(v).wheelVertical ? f.VerticalBar : f.HorizontalBar;
        bar->setPosition(bar->position() - kStep);
    });
}

}  // namespace lorenov::views
