#include "text_cache.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QTextLine>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace forms::qt {

namespace {
constexpr int Alignments = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignTop | Qt::AlignBottom | Qt::AlignVCenter;
constexpr int Handled = Alignments | Qt::TextSingleLine | Qt::TextWordWrap | Qt::TextDontClip;
}  // namespace

bool TextLayoutCache::cacheable(const QPainter& p, int flags) {
    if ((flags & ~Handled) != 0 || !(flags & Qt::TextDontClip)) return false;
    // Right-to-left painting mirrors the alignments; the program paints left to right (or in
    // the text's own direction, which for its texts is left to right).
    if (p.layoutDirection() == Qt::RightToLeft) return false;
    const QFont& f = p.font();
    return !f.underline() && !f.strikeOut() && !f.overline();
}

void TextLayoutCache::draw(QPainter& p, const void* owner, const QRect& box, int flags, const std::string& text) {
    if (text.empty()) return;
    // U+009C separates variants of a text of which drawText picks the one that fits.
    if (!enabled_ || !cacheable(p, flags) || text.find("\xC2\x9C") != std::string::npos) {
        p.drawText(box, flags, QString::fromUtf8(text.data(), qsizetype(text.size())));
        return;
    }
    Entry& e = entries_[owner];
    const int dpi = p.device() ? p.device()->logicalDpiY() : 0;
    if (!e.layout || e.flags != flags || e.width != box.width() || e.height != box.height() || e.dpi != dpi ||
        e.direction != p.layoutDirection() || e.text != text || !(e.font == p.font()))
        layOut(e, p, box, flags, text);
    const QRectF r(box);
    for (int i = 0; i < e.layout->lineCount(); ++i) e.layout->lineAt(i).draw(&p, QPointF(r.x() + e.xOffsets[size_t(i)], r.y() + e.yOffset));
}

// The lines as QPainter::drawText(rect, flags, text) breaks and places them: line breaks of the
// text become line separators (spaces in a single line), tabs become spaces, lines are broken at
// the box's width only when wrapping, each line starts on a whole pixel, and the block is aligned
// in the box by its height and each line by its own advance.
void TextLayoutCache::layOut(Entry& e, const QPainter& p, const QRect& box, int flags, const std::string& text) {
    ++layouts_;
    e.text = text;
    e.font = p.font();
    e.flags = flags;
    e.width = box.width();
    e.height = box.height();
    e.dpi = p.device() ? p.device()->logicalDpiY() : 0;
    e.direction = p.layoutDirection();

    const bool single = flags & Qt::TextSingleLine, wrap = flags & Qt::TextWordWrap;
    QString s = QString::fromUtf8(text.data(), qsizetype(text.size()));
    for (QChar& ch : s) {
        if (ch == u'\r' || (single && ch == u'\n'))
            ch = u' ';
        else if (ch == u'\n')
            ch = QChar::LineSeparator;
        else if (ch == u'\t')
            ch = u' ';
    }
    e.layout = std::make_unique<QTextLayout>(s, e.font);
    QTextOption option = e.layout->textOption();
    option.setTextDirection(e.direction);
    option.setAlignment(Qt::AlignLeft);
    e.layout->setTextOption(option);
    e.layout->setCacheEnabled(true);

    const QRectF r(box);
    const QFontMetricsF fm(e.font);
    const qreal lineWidth = wrap ? std::max<qreal>(0, r.width()) : qreal(0x01000000);
    const qreal leading = fm.leading();
    qreal height = -leading;
    e.layout->beginLayout();
    for (;;) {
        QTextLine line = e.layout->createLine();
        if (!line.isValid()) break;
        line.setLineWidth(lineWidth);
        height += leading;
        height = std::ceil(height);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent() + (line.leadingIncluded() ? std::max<qreal>(0, line.leading()) : 0);
    }
    e.layout->endLayout();

    e.yOffset = 0;
    if (flags & Qt::AlignBottom)
        e.yOffset = r.height() - height;
    else if (flags & Qt::AlignVCenter)
        e.yOffset = (r.height() - height) / 2;
    e.xOffsets.clear();
    for (int i = 0; i < e.layout->lineCount(); ++i) {
        const qreal advance = e.layout->lineAt(i).horizontalAdvance();
        qreal x = 0;
        if (flags & Qt::AlignRight)
            x = r.width() - advance;
        else if (flags & Qt::AlignHCenter)
            x = (r.width() - advance) / 2;
        e.xOffsets.push_back(x);
    }
}

}  // namespace forms::qt
