#pragma once
// Captions laid out once and kept. QPainter::drawText shapes and breaks its text into lines on
// every call; a label whose text stays as it is (nearly all of them, frame after frame) needs that
// only when its text, font, box size or alignment changes. The cache keeps one laid-out text for
// each thing that draws one (a control, a page control's tab) and draws from it exactly as
// drawText would, so that what a player sees is the same to the pixel.
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QTextLayout>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace forms::qt {

class TextLayoutCache {
public:
    // Draws `text` (UTF-8) in the painter's font and pen as p.drawText(box, flags, text) does.
    // The layout is kept for `owner` until the text, the font, the box's size, the flags or the
    // painter's device resolution change.
    // Flags other than the alignments, Qt::TextSingleLine, Qt::TextWordWrap and Qt::TextDontClip,
    // and fonts with lines (underline, strike-out, overline) are drawn by drawText itself.
    void draw(QPainter& p, const void* owner, const QRect& box, int flags, const std::string& text);
    // Drops what is kept for the owner (it is going away).
    void forget(const void* owner) { entries_.erase(owner); }
    // Off: every text is laid out anew by drawText (for comparison in tests).
    void setEnabled(bool on) {
        enabled_ = on;
        if (!on) entries_.clear();
    }
    bool enabled() const { return enabled_; }
    // Texts laid out since the start: a text drawn again unchanged does not count.
    uint64_t layouts() const { return layouts_; }

private:
    struct Entry {
        std::string text;
        QFont font;
        int flags = 0, width = -1, height = -1, dpi = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        std::unique_ptr<QTextLayout> layout;
        qreal yOffset = 0;
        std::vector<qreal> xOffsets;  // one per line
    };
    static bool cacheable(const QPainter& p, int flags);
    void layOut(Entry& e, const QPainter& p, const QRect& box, int flags, const std::string& text);

    bool enabled_ = true;
    uint64_t layouts_ = 0;
    std::unordered_map<const void*, Entry> entries_;
};

}  // namespace forms::qt
