#pragma once
// Drawing of forms and their controls with QPainter, at the platform's geometry of the parts a
// player can press (spin buttons, scroll bar arrows and thumb, tabs, drop-down buttons), so that
// what is drawn is what the application's input rules hit.
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "forms/application.h"
#include "forms/control.h"
#include "forms/form.h"
#include "forms/parts.h"
#include "text_cache.h"

namespace forms::qt {

// Colours of the desktop theme the windows are drawn in.
namespace theme {
inline const QColor Face{240, 240, 240};
inline const QColor Light{255, 255, 255};
inline const QColor Shadow{160, 160, 160};
inline const QColor DarkShadow{105, 105, 105};
inline const QColor Highlight{51, 153, 255};
inline const QColor HighlightText{255, 255, 255};
inline const QColor GrayText{128, 128, 128};
inline const QColor Desktop{0, 0, 0};
inline const QColor InfoBackground{255, 255, 225};
inline const QColor ActiveCaption1{0, 84, 166};
inline const QColor ActiveCaption2{64, 150, 226};
inline const QColor InactiveCaption1{128, 128, 128};
inline const QColor InactiveCaption2{190, 190, 190};
}  // namespace theme

// The face names of the layouts mapped to the Debian fonts, sizes in points at 96 dpi.
class FontCache {
public:
    const QFont& font(const Font& f);
    const QFontMetrics& metrics(const Font& f);
    // The pixels that the accents of capitals (Č, Ř, Š, Ž, Á, Ě, Ů) rise above the font's ascent.
    // Small faces hint their carons and acutes above the ascent, where a line box that starts at
    // the ascent would cut them off; text is laid out with this much room above its first line.
    int accentRoom(const Font& f);
    // The family a layout's face is drawn with (and whether it is drawn bold regardless).
    static QString family(const std::string& face, bool& forceBold);

private:
    struct Entry {
        QFont font;
        std::unique_ptr<QFontMetrics> metrics;
        int accentRoom = 0;
    };
    Entry& entry(const Font& f);
    std::map<std::tuple<std::string, int, int>, Entry> cache_;
};

// Text sizes of auto-sized labels from the real fonts.
class QtTextMeasurer : public TextMeasurer {
public:
    explicit QtTextMeasurer(FontCache& fonts) : fonts_(fonts) {}
    void measure(const Font& font, const std::string& text, int& width, int& height) override;

private:
    FontCache& fonts_;
};

// Pictures converted once to QImages, kept while the picture lives (an opaque one with nothing to
// key out is not converted: its QImage reads the picture's own pixels).
class PictureCache {
public:
    // The picture as drawn; with `keyed`, the pixels of its key colour are left out.
    const QImage& image(const PicturePtr& p, bool keyed);
    // Forgets the pictures no one else holds any more.
    void purge();
    size_t size() const { return cache_.size(); }

private:
    struct Entry {
        PicturePtr picture;
        QImage plain, keyed;
    };
    std::unordered_map<const Picture*, Entry> cache_;
};

inline QRect toQRect(const Rect& r) { return QRect(r.x, r.y, r.w, r.h); }

// The window frame on the screen, as QRects (the parts themselves are the platform's).
namespace geometry {
inline QRect formRect(const Form& f) { return toQRect(parts::formRect(f)); }
inline QRect clientRect(const Form& f) { return toQRect(parts::clientRect(f)); }
inline QRect captionRect(const Form& f) { return toQRect(parts::captionRect(f)); }
inline QRect closeBoxRect(const Form& f) { return toQRect(parts::closeBoxRect(f)); }
// A scroll bar's parts as Qt's rectangles, for the painter (the geometry is the platform's).
struct ScrollParts {
    QRect lessArrow, moreArrow, track, thumb, corner;
};
inline ScrollParts scrollParts(const ScrollBar& s) {
    const parts::ScrollParts p = parts::scrollParts(s);
    return {toQRect(p.lessArrow), toQRect(p.moreArrow), toQRect(p.track), toQRect(p.thumb), toQRect(p.corner)};
}
// The halo a lamp (an enabled, solidly filled round shape) draws beyond its rectangle.
constexpr int LampHalo = 4;
}  // namespace geometry

// The message box on the screen: its parts for the current message.
struct MessageBoxLayout {
    QRect frame, caption, text, ok;
    QString title, body;
};
MessageBoxLayout layoutMessageBox(const Application& app, const Message& m, const QSize& screen, FontCache& fonts);

class Renderer {
public:
    explicit Renderer(Application& app) : app_(app) {}
    FontCache& fonts() { return fonts_; }
    PictureCache& pictures() { return pictures_; }
    TextLayoutCache& captions() { return captions_; }

    // Draws one form (frame, client area, controls) at its place on the screen. With `damage`
    // (logical pixels), only what lies in it is drawn; the painter must be clipped to it.
    void drawForm(QPainter& p, Form& f, bool active, const QRegion* damage = nullptr);
    // The part of the logical screen a control covers when drawn: its rectangle (with a lamp's
    // halo) clipped by its parents and its form's client area; empty when it does not show.
    QRect visibleRect(const Control& c) const;
    // Where the control was when it was last drawn (empty: it was not drawn).
    QRect drawnRect(const Control& c) const;
    // Forgets where the form's controls were drawn (the form is going away).
    void forget(const Form& f);
    void drawMessageBox(QPainter& p, const MessageBoxLayout& box, bool okPressed);
    void drawDropDown(QPainter& p, const ComboBox& c, const parts::DropDownLayout& d, int hot);
    // A tool tip: the hint in a pale yellow box below the point where the pointer rests, kept
    // on the screen.
    void drawHint(QPainter& p, const std::string& text, const QPoint& at, const QSize& screen);
    static QRect hintRect(const QSize& textSize, const QPoint& at, const QSize& screen);

    // The control whose caret shows, and the control whose press shows (a held button).
    const Control* caretControl = nullptr;
    const Control* pressedControl = nullptr;

    // Confines what is drawn from now on to disjoint rectangles of the logical screen, one at a
    // time (none: no limit beyond the painter's own clip). A frame whose damage is a few
    // rectangles is painted one rectangle at a time: the raster engine fills and blends within a
    // plain rectangle much faster than within a region of many. The windows and their controls
    // are walked once: each thing is drawn in every rectangle it meets before the next is drawn.
    // As the rectangles are disjoint, every pixel is drawn by the same steps in the same order as
    // by a walk for each rectangle.
    void setPasses(std::vector<QRect> passes) {
        passes_ = std::move(passes);
        pass_ = QRect();
    }
    // Runs `draw` once for each of those rectangles that meets `area`, confined to it (clipTo and
    // unclip keep within it), or once with no rectangles set. `draw` sets its clip first.
    template <class Draw>
    void eachPass(const QRect& area, Draw&& draw) {
        if (passes_.empty()) {
            draw();
            return;
        }
        for (const QRect& q : passes_) {
            if (!q.intersects(area)) continue;
            pass_ = q;
            draw();
        }
        pass_ = QRect();
    }
    // Clips the painter to a rectangle within the pass, or to the whole pass.
    void clipTo(QPainter& p, const QRect& r) const;
    void unclip(QPainter& p) const;

private:
    // The window's frame and caption bar (a form without a caption has none).
    void drawFrame(QPainter& p, const Form& f, bool active, const QRect& outer);
    void drawControl(QPainter& p, Control& c, const QPoint& origin, const QRect& clip);
    void drawOne(QPainter& p, Control& c, const QRect& r);
    // The text's layout is kept for `owner` (default: the control) while it stays as it is.
    void drawText(QPainter& p, const Control& c, const QRect& r, const std::string& text, int flags, bool enabled, const Control* owner = nullptr);
    void drawLabel(QPainter& p, Label& l, const QRect& r);
    void drawImage(QPainter& p, Image& i, const QRect& r);
    void drawShape(QPainter& p, Shape& s, const QRect& r);
    void drawLamp(QPainter& p, Shape& s, const QRectF& fig);
    void drawEditBox(QPainter& p, const Control& c, const QRect& r);
    void drawTextField(QPainter& p, const TextControl& c, const QRect& r);
    void drawList(QPainter& p, ListBox& l, const QRect& r);
    void drawCheck(QPainter& p, CheckBox& c, const QRect& r);
    void drawButton(QPainter& p, const Control& c, const QRect& r, const std::string& caption, bool down);
    void drawPanel(QPainter& p, Panel& pn, const QRect& r);
    void drawGroupBox(QPainter& p, GroupBox& g, const QRect& r);
    void drawPageControl(QPainter& p, PageControl& pc, const QRect& r);
    void drawScrollBar(QPainter& p, ScrollBar& s, const QRect& r);
    void drawProgress(QPainter& p, ProgressBar& b, const QRect& r);
    void drawMediaPlayer(QPainter& p, const Control& c, const QRect& r);
    void drawCaret(QPainter& p, const TextControl& c, const QRect& r, int x);

    Application& app_;
    FontCache fonts_;
    PictureCache pictures_;
    TextLayoutCache captions_;
    // Where each control was drawn last, on the logical screen: a control that changes is
    // repainted there and where it is now. Kept by every frame, full or partial: a control that
    // a partial frame skips has not moved, or its old and new places would lie in the damage.
    std::unordered_map<const Control*, QRect> drawn_;
    const QRegion* damage_ = nullptr;
    QRect damageBox_;            // the damage's bounding rectangle,
    bool damageIsBox_ = false;   // which is all of it
    std::vector<QRect> passes_;
    QRect pass_;  // the one of them being drawn in
};

}  // namespace forms::qt
