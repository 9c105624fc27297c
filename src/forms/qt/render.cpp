#include "render.h"

#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <vector>

#include "forms/text.h"

namespace forms::qt {

namespace {

QColor toQColor(Color c) { return QColor(c.r, c.g, c.b); }

QString qs(const std::string& utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

// Whether two rectangles, neither empty, share a pixel (the test of every control on every repaint,
// kept inline).
bool overlap(const QRect& a, const QRect& b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Whether the painter draws a logical pixel as one pixel of its device where it stands.
bool unscaled(const QPainter& p) { return p.deviceTransform().type() == QTransform::TxNone; }

// A one-pixel line from (x1, y1) to (x2, y2), both ends included; the pen is left in its colour.
// Along a row or a column of an unscaled painter it is the rectangle of those pixels, filled: the
// raster engine fills a rectangle within its clip at once, where it walks every pixel of a line
// (a bevel thousands of pixels long, most of it outside a small repaint).
void line(QPainter& p, int x1, int y1, int x2, int y2, const QColor& c) {
    p.setPen(c);
    if ((x1 == x2 || y1 == y2) && unscaled(p))
        p.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))), c);
    else
        p.drawLine(x1, y1, x2, y2);
}

// A frame of one pixel: top and left in `tl`, bottom and right in `br`.
void frame(QPainter& p, const QRect& r, const QColor& tl, const QColor& br) {
    if (r.width() <= 0 || r.height() <= 0) return;
    line(p, r.left(), r.top(), r.right(), r.top(), tl);
    line(p, r.left(), r.top(), r.left(), r.bottom(), tl);
    line(p, r.left(), r.bottom(), r.right(), r.bottom(), br);
    line(p, r.right(), r.top(), r.right(), r.bottom(), br);
}
// One line of text broken into rows no wider than `width`: at blanks where it can, inside a word
// that alone is wider than the row. The blank at a break is dropped; an empty line is one empty row.
std::vector<QString> wrapToWidth(const QFontMetrics& fm, const QString& text, int width) {
    std::vector<QString> rows;
    QString row;
    auto fits = [&](const QString& t) { return fm.horizontalAdvance(t) <= width; };
    const QStringList words = text.split(QLatin1Char(' '));
    for (qsizetype i = 0; i < words.size(); ++i) {
        QString word = words[i];
        const QString joined = i == 0 ? word : row + QLatin1Char(' ') + word;
        if (fits(joined)) {
            row = joined;
            continue;
        }
        if (i > 0) rows.push_back(row);
        while (!word.isEmpty() && !fits(word)) {
            qsizetype n = 1;
            while (n < word.size() && fits(word.left(n + 1))) ++n;
            rows.push_back(word.left(n));
            word = word.mid(n);
        }
        row = word;
    }
    rows.push_back(row);
    return rows;
}

// Bevels in the colours of the theme.
void drawRaised(QPainter& p, const QRect& r, bool thick = true) {
    frame(p, r, theme::Light, theme::DarkShadow);
    if (thick) frame(p, r.adjusted(1, 1, -1, -1), theme::Face, theme::Shadow);
}

void drawSunken(QPainter& p, const QRect& r, bool thick = true) {
    frame(p, r, theme::Shadow, theme::Light);
    if (thick) frame(p, r.adjusted(1, 1, -1, -1), theme::DarkShadow, theme::Face);
}

// 0 up 1 down 2 left 3 right; `size` is the arrow's depth in pixels (0: from the rectangle).
void drawArrow(QPainter& p, const QRect& r, int direction, const QColor& color, int size = 0) {
    int cx = r.left() + r.width() / 2, cy = r.top() + r.height() / 2;
    // A quarter of the button, but at least 5 x 3 pixels where the button has room for it, so that
    // the small spin buttons still show a readable arrow.
    int room = std::min(r.width(), r.height());
    int s = size > 0 ? size : std::max({1, room / 4, std::min(3, room - 3)});
    p.setPen(color);
    // A filled triangle drawn line by line, so that it is crisp at any size.
    for (int i = 0; i < s; ++i) {
        switch (direction) {
            case 0: p.drawLine(cx - i, cy - s / 2 + i, cx + i, cy - s / 2 + i); break;
            case 1: p.drawLine(cx - i, cy + s / 2 - i, cx + i, cy + s / 2 - i); break;
            case 2: p.drawLine(cx - s / 2 + i, cy - i, cx - s / 2 + i, cy + i); break;
            default: p.drawLine(cx + s / 2 - i, cy - i, cx + s / 2 - i, cy + i); break;
        }
    }
}

}  // namespace

// ---- fonts -----------------------------------------------------------------------------------

QString FontCache::family(const std::string& face, bool& forceBold) {
    forceBold = false;
    std::string f = text::lower(face);
    if (f == "verdana" || f == "tahoma") return QStringLiteral("DejaVu Sans");
    // The narrow faces: Liberation Sans Narrow has Arial Narrow's metrics, and its bold cut is the
    // heavy condensed face that stands in for Impact (both come with fonts-liberation).
    if (f == "arial narrow") return QStringLiteral("Liberation Sans Narrow");
    if (f == "impact") {
        forceBold = true;
        return QStringLiteral("Liberation Sans Narrow");
    }
    if (f == "courier new" || f == "courier") return QStringLiteral("Liberation Mono");
    if (f == "times new roman") return QStringLiteral("Liberation Serif");
    // The hand that fills in the paper forms: a rounded, upright lettering with all the Czech
    // accents (fonts-comic-neue).
    if (f == "comic sans ms") return QStringLiteral("Comic Neue");
    // "Arial", "MS Sans Serif" and anything unknown.
    return QStringLiteral("Liberation Sans");
}

namespace {

// The rows of ink that the accented capitals "ČŘŠŽ" rise above the plain ones, as painted.
int accentRise(const QFont& font) {
    const QFontMetrics m(font);
    const int h = m.height() * 2;
    auto inkTop = [&](const QString& text) {
        QImage img(m.horizontalAdvance(text) + 4, h, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            p.setFont(font);
            p.setPen(Qt::black);
            p.drawText(2, h - m.descent() - 1, text);
        }
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y).lightness() < 160) return y;
        return h;
    };
    return inkTop(QStringLiteral("CRSZ")) - inkTop(QString::fromUtf8("ČŘŠŽ"));
}

}  // namespace

FontCache::Entry& FontCache::entry(const Font& f) {
    int flags = (f.bold ? 1 : 0) | (f.italic ? 2 : 0) | (f.underline ? 4 : 0) | (f.strikeOut ? 8 : 0);
    auto key = std::make_tuple(f.family, f.size, flags);
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    bool bold = false;
    QFont q(family(f.family, bold));
    // Points at 96 dpi, as logical pixels; a negative size in a layout means pixels.
    int px = f.size >= 0 ? int(std::lround(f.size * 96.0 / 72.0)) : -f.size;
    q.setPixelSize(std::max(1, px));
    q.setBold(f.bold || bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setStrikeOut(f.strikeOut);
    // Hinted only vertically: the glyphs keep the advances they were designed with, so that a text
    // takes the width the layouts were drawn for (full hinting rounds every advance up to a whole
    // pixel, which makes small text a twentieth wider and cuts it off at the edge of its cell).
    q.setHintingPreference(QFont::PreferVerticalHinting);
    // A hinter may fit a small face to the pixel grid by pressing a capital's caron or acute onto
    // its top (DejaVu Sans at 7 and 8 px draws "Č" as a thick "C"). Where it leaves the accents less
    // than two rows of ink above the capitals, another hinting that keeps them apart is used, and
    // where none does, a wide face is drawn in Liberation Sans, whose small sizes keep them (the
    // narrow faces keep their width, which the counters and lever tags are measured in).
    int best = accentRise(q);
    std::vector<QFont> lighter;
    for (QFont::HintingPreference h : {QFont::PreferNoHinting, QFont::PreferFullHinting}) {
        lighter.push_back(q);
        lighter.back().setHintingPreference(h);
    }
    if (q.family() == QStringLiteral("DejaVu Sans")) {
        for (QFont::HintingPreference h : {QFont::PreferVerticalHinting, QFont::PreferFullHinting}) {
            lighter.push_back(q);
            lighter.back().setFamily(QStringLiteral("Liberation Sans"));
            lighter.back().setHintingPreference(h);
        }
    }
    for (const QFont& candidate : lighter) {
        if (best >= 2) break;
        if (int rise = accentRise(candidate); rise > best) {
            best = rise;
            q = candidate;
        }
    }
    Entry e{q, std::make_unique<QFontMetrics>(q)};
    int inkTop = -e.metrics->tightBoundingRect(QStringLiteral("ÁČĚÍŘŠŮÚÝŽ")).top();
    e.accentRoom = std::max(0, inkTop - e.metrics->ascent());
    return cache_.emplace(key, std::move(e)).first->second;
}

const QFont& FontCache::font(const Font& f) { return entry(f).font; }
const QFontMetrics& FontCache::metrics(const Font& f) { return *entry(f).metrics; }
int FontCache::accentRoom(const Font& f) { return entry(f).accentRoom; }

void QtTextMeasurer::measure(const Font& font, const std::string& s, int& width, int& height) {
    const QFontMetrics& m = fonts_.metrics(font);
    QStringList lines = qs(s).split(QLatin1Char('\n'));
    int w = 0;
    for (QString l : lines) {
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
        w = std::max(w, m.horizontalAdvance(l));
    }
    width = w;
    height = m.height() * int(lines.size()) + fonts_.accentRoom(font);
}

// ---- pictures --------------------------------------------------------------------------------

const QImage& PictureCache::image(const PicturePtr& pic, bool keyed) {
    Entry& e = cache_[pic.get()];
    if (e.picture != pic) e = Entry{pic, {}, {}};
    QImage& out = keyed ? e.keyed : e.plain;
    if (out.isNull() && !pic->empty()) {
        const auto& px = pic->pixels();
        // An opaque picture with nothing to key out is drawn from the picture's own pixels, which
        // live as long as the entry holds the picture: no copy (the large backgrounds of the views
        // are such pictures, megabytes each), and without alpha, so the painter copies its pixels
        // instead of blending each of them.
        const uint32_t key = pic->keyColor().rgb() & 0xFFFFFFu;
        const bool plainOpaque = std::all_of(px.begin(), px.end(), [&](uint32_t v) {
            return (v >> 24) == 0xFFu && !(keyed && (v & 0xFFFFFFu) == key);
        });
        if (plainOpaque) {
            out = QImage(reinterpret_cast<const uchar*>(px.data()), pic->width(), pic->height(), pic->width() * 4,
                         QImage::Format_RGB32);
            return out;
        }
        QImage img(pic->width(), pic->height(), QImage::Format_ARGB32);
        for (int y = 0; y < pic->height(); ++y)
            std::copy_n(px.data() + size_t(y) * size_t(pic->width()), pic->width(), reinterpret_cast<uint32_t*>(img.scanLine(y)));
        if (keyed) {
            for (int y = 0; y < img.height(); ++y) {
                auto* row = reinterpret_cast<uint32_t*>(img.scanLine(y));
                for (int x = 0; x < img.width(); ++x)
                    if ((row[x] & 0xFFFFFFu) == key) row[x] = 0;
            }
        }
        out = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return out;
}

void PictureCache::purge() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->second.picture.use_count() <= 1)
            it = cache_.erase(it);
        else
            ++it;
    }
}

// ---- geometry --------------------------------------------------------------------------------

namespace geometry {
namespace {

bool hasCaption(const Form& f) { return parts::hasCaption(f); }

// A lamp is an enabled, solidly filled round shape (a disabled one is decoration): drawn lit,
// glowing.
bool isLamp(const Control& c) {
    if (c.kind() != Kind::Shape || !c.enabled()) return false;
    const auto& s = static_cast<const Shape&>(c);
    bool round = s.shape() == ShapeType::Circle || s.shape() == ShapeType::Ellipse;
    return round && s.brushStyle() == BrushStyle::Solid;
}

// How far a control's drawing reaches beyond its rectangle: a lamp's halo (0 for the rest).
int overflow(const Control& c) { return isLamp(c) ? LampHalo : 0; }

// Whether the control paints every pixel of its rectangle (what lies below it never shows).
bool opaque(const Control& c) { return c.kind() == Kind::Panel || c.kind() == Kind::GroupBox; }

}  // namespace
}  // namespace geometry

// ---- message box and drop-down ----------------------------------------------------------------

MessageBoxLayout layoutMessageBox(const Application& app, const Message& m, const QSize& screen, FontCache& fonts) {
    MessageBoxLayout b;
    b.title = qs(app.title());
    b.body = qs(m.text);
    if (m.count > 1) b.body += QStringLiteral(" (×%1)").arg(m.count);
    Font f;  // the default font, which dialogs use
    const QFontMetrics& fm = fonts.metrics(f);
    Font bold = f;
    bold.bold = true;
    int maxText = std::max(100, screen.width() - 100);
    QRect tb = fm.boundingRect(QRect(0, 0, maxText, 10000), Qt::TextWordWrap | Qt::AlignLeft, b.body);
    int titleW = fonts.metrics(bold).horizontalAdvance(b.title) + 50;
    int w = std::clamp(std::max(tb.width() + 52, titleW), 180, std::max(180, screen.width() - 40));
    int textH = std::max(tb.height(), fm.height());
    int h = 3 + 21 + 18 + textH + 18 + 23 + 12 + 3;
    b.frame = QRect((screen.width() - w) / 2, (screen.height() - h) / 2, w, h);
    b.caption = QRect(b.frame.left() + 3, b.frame.top() + 3, w - 6, 21);
    b.text = QRect(b.frame.left() + 26, b.caption.bottom() + 1 + 18, w - 52, textH);
    b.ok = QRect(b.frame.left() + (w - 75) / 2, b.text.bottom() + 1 + 18, 75, 23);
    return b;
}

// ---- forms -----------------------------------------------------------------------------------

// A control is drawn greyed by its own Enabled flag only: a disabled window, panel or group box
// leaves its children looking as they are (they are only deaf).
void Renderer::drawForm(QPainter& p, Form& f, bool active, const QRegion* damage) {
    QRect outer = geometry::formRect(f);
    eachPass(outer, [&] { drawFrame(p, f, active, outer); });
    QRect client = geometry::clientRect(f);
    QRect clip = client & outer;
    if (clip.isEmpty()) return;
    // The client area is filled only where no opaque child covers it (a view's canvas and the
    // panels along its edges together cover it all).
    QRegion bare(clip);
    for (const Control* c : f.children())
        if (c->visible() && geometry::opaque(*c)) bare -= QRect(client.left() + c->left(), client.top() + c->top(), c->width(), c->height());
    if (damage) bare &= *damage;
    eachPass(clip, [&] {
        clipTo(p, clip);
        for (const QRect& r : bare) p.fillRect(r, toQColor(f.color()));
    });
    damage_ = damage;
    if (damage) {
        damageBox_ = damage->boundingRect();
        damageIsBox_ = damage->rectCount() == 1;
    }
    for (Control* c : f.children()) drawControl(p, *c, client.topLeft(), clip);
    damage_ = nullptr;
}

void Renderer::drawFrame(QPainter& p, const Form& f, bool active, const QRect& outer) {
    clipTo(p, outer);
    if (geometry::hasCaption(f)) {
        drawRaised(p, outer, true);
        int fw = f.frameWidth();
        p.fillRect(outer.adjusted(2, 2, -2, -2), theme::Face);
        (void)fw;
        QRect cap = geometry::captionRect(f);
        QLinearGradient g(cap.topLeft(), cap.topRight());
        g.setColorAt(0, active ? theme::ActiveCaption1 : theme::InactiveCaption1);
        g.setColorAt(1, active ? theme::ActiveCaption2 : theme::InactiveCaption2);
        p.fillRect(cap, g);
        Font cf;
        cf.bold = true;
        p.setFont(fonts_.font(cf));
        p.setPen(active ? QColor(255, 255, 255) : QColor(224, 224, 224));
        QRect box = geometry::closeBoxRect(f);
        QRect textR = cap.adjusted(4, 0, box.isNull() ? -4 : -(box.width() + 8), 0);
        p.drawText(textR, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                   fonts_.metrics(cf).elidedText(qs(f.caption()), Qt::ElideRight, textR.width()));
        if (!box.isNull()) {
            p.fillRect(box, theme::Face);
            drawRaised(p, box, true);
            QPen pen(QColor(0, 0, 0));
            pen.setWidth(2);
            p.setPen(pen);
            QRect x = box.adjusted(4, 3, -5, -4);
            p.drawLine(x.topLeft(), x.bottomRight());
            p.drawLine(x.topRight(), x.bottomLeft());
        }
    }
}

namespace {
// Where the children of `c` are drawn, as drawControl goes down the tree: the clip of each parent
// on the way (its rectangle within the form's client area) and the origin of its client area.
void childFrame(const Control& c, const Form& f, QRect& clip, QPoint& origin) {
    if (&c == &f) {
        const QRect client = geometry::clientRect(f);
        clip = client & geometry::formRect(f);
        origin = client.topLeft();
        return;
    }
    const Control* up = c.parent();
    childFrame(up ? *up : f, f, clip, origin);
    const QRect r(origin.x() + c.left(), origin.y() + c.top(), c.width(), c.height());
    clip &= r;
    origin = QPoint(r.left() + c.clientOriginX(), r.top() + c.clientOriginY());
}
}  // namespace

QRect Renderer::visibleRect(const Control& c) const {
    const Form* f = c.form();
    if (!f || !c.isVisual() || !c.showing()) return {};
    QRect clip;
    QPoint origin;
    const Control* up = c.parent();
    childFrame(up ? *up : *f, *f, clip, origin);
    QRect r(origin.x() + c.left(), origin.y() + c.top(), c.width(), c.height());
    int m = geometry::overflow(c);
    return clip & r.adjusted(-m, -m, m, m);
}

QRect Renderer::drawnRect(const Control& c) const {
    auto it = drawn_.find(&c);
    return it == drawn_.end() ? QRect() : it->second;
}

void Renderer::clipTo(QPainter& p, const QRect& r) const { p.setClipRect(pass_.isNull() ? r : r & pass_); }

void Renderer::unclip(QPainter& p) const {
    if (pass_.isNull())
        p.setClipping(false);
    else
        p.setClipRect(pass_);
}

void Renderer::forget(const Form& f) {
    for (const auto& c : f.controls()) {
        drawn_.erase(c.get());
        captions_.forget(c.get());
    }
}

void Renderer::drawControl(QPainter& p, Control& c, const QPoint& origin, const QRect& clip) {
    if (!c.visible() || !c.isVisual()) return;
    QRect r(origin.x() + c.left(), origin.y() + c.top(), c.width(), c.height());
    int m = geometry::overflow(c);
    QRect painted = clip & r.adjusted(-m, -m, m, m);
    if (painted.isEmpty()) {
        drawn_.erase(&c);
        return;
    }
    drawn_[&c] = painted;
    // Outside the damage nothing of it or its children changed: they stay as they are.
    if (damage_ && !overlap(painted, damageBox_)) return;
    if (passes_.empty()) {
        if (damage_ && !damageIsBox_ && !damage_->intersects(painted)) return;
        clipTo(p, painted);
        drawOne(p, c, r);
    } else {
        // The damage is the passes: the control is drawn in each that it meets.
        bool met = false;
        for (const QRect& q : passes_) {
            if (!overlap(painted, q)) continue;
            met = true;
            pass_ = q;
            clipTo(p, painted);
            drawOne(p, c, r);
        }
        pass_ = QRect();
        if (!met) return;
    }
    QRect cl = clip & r;
    if (cl.isEmpty() || c.children().empty()) return;  // nothing of its children can show
    // Each child sets its own clip before it draws.
    QPoint inner(r.left() + c.clientOriginX(), r.top() + c.clientOriginY());
    for (Control* k : c.children()) drawControl(p, *k, inner, cl);
}

void Renderer::drawText(QPainter& p, const Control& c, const QRect& r, const std::string& s, int flags, bool enabled, const Control* owner) {
    if (s.empty()) return;
    p.setFont(fonts_.font(c.font()));
    p.setPen(enabled ? toQColor(c.font().color) : theme::GrayText);
    // The text's box starts with the room its accents need above the ascent: top-aligned text moves
    // down by it, centred text by half of it (Qt centres within the rest), bottom-aligned not at all.
    // The painter's clip (the control) bounds the text, not the box, which the accents leave.
    int room = (flags & Qt::AlignBottom) ? 0 : fonts_.accentRoom(c.font());
    // Right-aligned text ends where its last letter's ink ends, not its advance: the acute of a
    // final "í" reaches beyond the advance and would be cut off at the edge. Left-aligned italic
    // text likewise starts where its first letter's foot leans out to.
    int before = 0, after = 0;
    if (!(flags & Qt::TextWordWrap)) {
        const QFontMetrics& m = fonts_.metrics(c.font());
        const QString q = QString::fromUtf8(s.data(), qsizetype(s.size()));
        if (flags & Qt::AlignRight) after = std::max(0, -m.rightBearing(q.back()));
        if (!(flags & (Qt::AlignRight | Qt::AlignHCenter)) && c.font().italic) before = std::max(0, -m.leftBearing(q.front()));
    }
    captions_.draw(p, owner ? owner : &c, r.adjusted(before, room, -after, 0), flags | Qt::TextDontClip, s);
}

void Renderer::drawOne(QPainter& p, Control& c, const QRect& r) {
    switch (c.kind()) {
        case Kind::Form: break;
        case Kind::Label: drawLabel(p, static_cast<Label&>(c), r); break;
        case Kind::Image: drawImage(p, static_cast<Image&>(c), r); break;
        case Kind::Shape: drawShape(p, static_cast<Shape&>(c), r); break;
        case Kind::Edit: {
            drawEditBox(p, c, r);
            drawTextField(p, static_cast<TextControl&>(c), r);
            break;
        }
        case Kind::SpinEdit: {
            drawEditBox(p, c, r);
            drawTextField(p, static_cast<TextControl&>(c), r);
            QRect up = toQRect(parts::spinUp(c)).translated(r.topLeft());
            QRect down = toQRect(parts::spinDown(c)).translated(r.topLeft());
            for (const QRect& b : {up, down}) {
                p.fillRect(b, theme::Face);
                drawRaised(p, b, b.height() > 8);
            }
            QColor ac = c.enabled() ? QColor(0, 0, 0) : theme::GrayText;
            drawArrow(p, up.adjusted(0, 1, 0, 1), 0, ac);
            drawArrow(p, down, 1, ac);
            break;
        }
        case Kind::Memo: {
            auto& m = static_cast<Memo&>(c);
            drawEditBox(p, c, r);
            QRect in = r.adjusted(3, 2, -3, -2);
            const QFontMetrics& fm = fonts_.metrics(c.font());
            p.setFont(fonts_.font(c.font()));
            p.setPen(c.enabled() ? toQColor(c.font().color) : theme::GrayText);
            // A memo wraps its lines at its width, as a desktop memo does.
            std::vector<QString> rows;
            for (const std::string& l : m.lines())
                for (QString& row : wrapToWidth(fm, qs(l), in.width())) rows.push_back(std::move(row));
            int y = in.top() + 1;
            for (const QString& row : rows) {
                if (y > in.bottom()) break;
                p.drawText(QRect(in.left(), y, in.width(), fm.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, row);
                y += fm.height();
            }
            if (caretControl == &c) {
                int last = int(rows.size()) - 1;
                int cx = in.left() + (last >= 0 ? fm.horizontalAdvance(rows.back()) : 0);
                int cy = in.top() + 1 + std::max(0, last) * fm.height();
                p.fillRect(QRect(cx, cy, 1, fm.height()), toQColor(c.font().color));
            }
            break;
        }
        case Kind::ComboBox:
        case Kind::DriveComboBox: {
            auto& cb = static_cast<ComboBox&>(c);
            drawEditBox(p, c, r);
            drawTextField(p, cb, r);
            QRect b = toQRect(parts::dropButton(c)).translated(r.topLeft());
            p.fillRect(b, theme::Face);
            drawRaised(p, b, true);
            drawArrow(p, b, 1, c.enabled() ? QColor(0, 0, 0) : theme::GrayText);
            break;
        }
        case Kind::ListBox:
        case Kind::CheckListBox:
        case Kind::FileListBox:
        case Kind::DirectoryListBox: drawList(p, static_cast<ListBox&>(c), r); break;
        case Kind::CheckBox:
        case Kind::RadioButton: drawCheck(p, static_cast<CheckBox&>(c), r); break;
        case Kind::Button: {
            auto& b = static_cast<Button&>(c);
            drawButton(p, c, r, b.caption(), pressedControl == &c);
            break;
        }
        case Kind::Panel: drawPanel(p, static_cast<Panel&>(c), r); break;
        case Kind::GroupBox: drawGroupBox(p, static_cast<GroupBox&>(c), r); break;
        case Kind::PageControl: drawPageControl(p, static_cast<PageControl&>(c), r); break;
        case Kind::TabSheet: p.fillRect(r, toQColor(c.color())); break;
        case Kind::ScrollBar: drawScrollBar(p, static_cast<ScrollBar&>(c), r); break;
        case Kind::ProgressBar: drawProgress(p, static_cast<ProgressBar&>(c), r); break;
        case Kind::MediaPlayer: drawMediaPlayer(p, c, r); break;
        case Kind::Timer: break;
    }
}

void Renderer::drawLabel(QPainter& p, Label& l, const QRect& r) {
    if (!l.transparent()) p.fillRect(r, toQColor(l.color()));
    int flags = 0;
    switch (l.alignment()) {
        case Alignment::Left: flags |= Qt::AlignLeft; break;
        case Alignment::Right: flags |= Qt::AlignRight; break;
        case Alignment::Center: flags |= Qt::AlignHCenter; break;
    }
    switch (l.layout()) {
        case TextLayout::Top: flags |= Qt::AlignTop; break;
        case TextLayout::Center: flags |= Qt::AlignVCenter; break;
        case TextLayout::Bottom: flags |= Qt::AlignBottom; break;
    }
    if (l.wordWrap()) flags |= Qt::TextWordWrap;
    drawText(p, l, r, l.caption(), flags, l.enabled());
}

void Renderer::drawImage(QPainter& p, Image& i, const QRect& r) {
    const PicturePtr& pic = i.picture();
    if (!pic || pic->empty()) return;
    const QImage& img = pictures_.image(pic, i.transparent());
    if (i.stretch()) {
        p.drawImage(r, img);
    } else if (i.center()) {
        p.drawImage(QPoint(r.left() + (r.width() - img.width()) / 2, r.top() + (r.height() - img.height()) / 2), img);
    } else {
        p.drawImage(r.topLeft(), img);
    }
}

void Renderer::drawShape(QPainter& p, Shape& s, const QRect& r) {
    int pw = std::max(0, s.penWidth());
    bool noPen = s.penStyle() == PenStyle::Clear || pw == 0;
    // The outline runs through the middle of the pen; the whole figure stays inside the control.
    int x = r.left() + pw / 2, y = r.top() + pw / 2;
    int w = s.width() - std::max(pw, 1) + 1, h = s.height() - std::max(pw, 1) + 1;
    int side = std::min(w, h);
    ShapeType t = s.shape();
    if (t == ShapeType::Square || t == ShapeType::RoundSquare || t == ShapeType::Circle) {
        x += (w - side) / 2;
        y += (h - side) / 2;
        w = h = side;
    }
    if (w <= 0 || h <= 0) return;
    // A plain rectangle on an unscaled painter is filled as rectangles: its pen's four sides (the
    // outermost pixels) and its brush within, the pixels a 1-pixel pen and a brush cover.
    const bool solidPen = s.penStyle() == PenStyle::Solid && pw == 1;
    if ((t == ShapeType::Rectangle || t == ShapeType::Square) && (noPen || (solidPen && w >= 2 && h >= 2)) && unscaled(p)) {
        QRect inside(x, y, w, h);
        if (!noPen) {
            const QColor pc = toQColor(s.penColor());
            p.fillRect(QRect(x, y, w, 1), pc);
            p.fillRect(QRect(x, y + h - 1, w, 1), pc);
            p.fillRect(QRect(x, y + 1, 1, h - 2), pc);
            p.fillRect(QRect(x + w - 1, y + 1, 1, h - 2), pc);
            inside.adjust(1, 1, -1, -1);
        }
        if (s.brushStyle() == BrushStyle::Solid && !inside.isEmpty()) p.fillRect(inside, toQColor(s.brushColor()));
        return;
    }
    QPen pen(toQColor(s.penColor()));
    pen.setWidth(std::max(1, pw));
    pen.setJoinStyle(Qt::MiterJoin);
    if (s.penStyle() == PenStyle::Dash) pen.setStyle(Qt::DashLine);
    if (s.penStyle() == PenStyle::Dot) pen.setStyle(Qt::DotLine);
    p.setPen(noPen ? QPen(Qt::NoPen) : pen);
    p.setBrush(s.brushStyle() == BrushStyle::Clear ? QBrush(Qt::NoBrush) : QBrush(toQColor(s.brushColor())));
    // Outline of (w-1) x (h-1): a 1-pixel pen then covers exactly w x h pixels.
    QRect fig(x, y, std::max(0, w - 1), std::max(0, h - 1));
    if (noPen) fig = QRect(x, y, w, h);
    switch (t) {
        case ShapeType::Rectangle:
        case ShapeType::Square: p.drawRect(fig); break;
        case ShapeType::RoundRect:
        case ShapeType::RoundSquare: {
            int rad = std::min(w, h) / 4;
            p.drawRoundedRect(fig, rad / 2.0, rad / 2.0);
            break;
        }
        case ShapeType::Ellipse:
        case ShapeType::Circle:
            if (geometry::isLamp(s)) {
                drawLamp(p, s, noPen ? QRectF(fig) : QRectF(fig).adjusted(0.5, 0.5, 0.5, 0.5));
            } else {
                p.drawEllipse(fig);
            }
            break;
    }
    p.setBrush(Qt::NoBrush);
}

// A lit lamp: a glass that is brightest a little above its centre and deepens to its colour at the
// rim, ringed by its pen, in a soft halo of its own light. The colour is the lamp's state (a day or
// a night shade), so every tone is drawn from it.
void Renderer::drawLamp(QPainter& p, Shape& s, const QRectF& fig) {
    QColor c = toQColor(s.brushColor());
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QPointF centre = fig.center();
    double rx = fig.width() / 2, ry = fig.height() / 2;
    QRadialGradient halo(centre, std::max(rx, ry) + geometry::LampHalo);
    double inner = std::max(rx, ry) / (std::max(rx, ry) + geometry::LampHalo);
    QColor h = c;
    h.setAlpha(110);
    halo.setColorAt(inner * 0.9, h);
    h.setAlpha(0);
    halo.setColorAt(1.0, h);
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(fig.adjusted(-geometry::LampHalo, -geometry::LampHalo, geometry::LampHalo, geometry::LampHalo));
    QRadialGradient glass(centre, std::max(rx, ry), QPointF(centre.x() - rx * 0.25, centre.y() - ry * 0.3));
    auto mix = [&](const QColor& a, const QColor& b, double t) {
        return QColor(int(a.red() * (1 - t) + b.red() * t), int(a.green() * (1 - t) + b.green() * t), int(a.blue() * (1 - t) + b.blue() * t));
    };
    glass.setColorAt(0.0, mix(c, QColor(255, 255, 255), 0.65));
    glass.setColorAt(0.45, c);
    glass.setColorAt(1.0, mix(c, QColor(0, 0, 0), 0.3));
    p.setBrush(glass);
    QPen pen = p.pen();
    if (s.penStyle() != PenStyle::Clear && s.penWidth() > 0) {
        pen = QPen(toQColor(s.penColor()));
        pen.setWidthF(std::max(1, s.penWidth()));
    }
    p.setPen(pen);
    p.drawEllipse(fig);
    p.restore();
}

void Renderer::drawEditBox(QPainter& p, const Control& c, const QRect& r) {
    p.fillRect(r, toQColor(c.color()));
    const auto* field = dynamic_cast<const TextControl*>(&c);
    if (!field || field->border()) drawSunken(p, r, true);
}

void Renderer::drawCaret(QPainter& p, const TextControl& c, const QRect& r, int x) {
    const QFontMetrics& fm = fonts_.metrics(c.font());
    int h = std::min(fm.height(), r.height() - 4);
    p.fillRect(QRect(x, r.top() + (r.height() - h) / 2, 1, h), toQColor(c.font().color));
}

void Renderer::drawTextField(QPainter& p, const TextControl& c, const QRect& r) {
    QRect in = toQRect(parts::textBox(c)).translated(r.topLeft());
    if (in.width() <= 0) return;
    const QFontMetrics& fm = fonts_.metrics(c.font());
    QString t = qs(c.text());
    int tw = fm.horizontalAdvance(t);
    bool caret = caretControl == &c;
    // A focused field scrolls so that its end (where typing goes) stays in view.
    int x = in.left();
    if (caret && tw + 1 > in.width()) x = in.left() + in.width() - tw - 1;
    QRect saved = p.clipBoundingRect().toAlignedRect();
    p.setClipRect(in & saved);
    p.setFont(fonts_.font(c.font()));
    p.setPen(c.enabled() ? toQColor(c.font().color) : theme::GrayText);
    p.drawText(QRect(x, in.top(), std::max(tw + 2, in.width()), in.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, t);
    if (caret) drawCaret(p, c, r, x + tw);
    p.setClipRect(saved);
}

void Renderer::drawList(QPainter& p, ListBox& l, const QRect& r) {
    drawEditBox(p, l, r);
    const parts::ListScroll bar = parts::listScroll(l);
    QRect in = r.adjusted(2, 2, -2 - (bar.bar.empty() ? 0 : bar.bar.w), -2);
    QRect saved = p.clipBoundingRect().toAlignedRect();
    p.setClipRect(in & saved);
    int ih = std::max(1, l.itemHeight());
    const QRect text = toQRect(parts::textBox(l));
    bool checks = l.kind() == Kind::CheckListBox;
    auto* cl = checks ? static_cast<CheckListBox*>(&l) : nullptr;
    p.setFont(fonts_.font(l.font()));
    bool enabled = l.enabled();
    const auto& items = l.items();
    // Rows start inside the border, where clicks find them, from the item at the top.
    for (int i = l.topIndex(); i < int(items.size()); ++i) {
        int y = r.top() + ListBox::BorderWidth + (i - l.topIndex()) * ih;
        if (y > in.bottom()) break;
        QRect row(in.left(), y, in.width(), ih);
        if (checks) {
            QRect box(row.left() + 1, y + (ih - parts::CheckBoxSize) / 2, parts::CheckBoxSize, parts::CheckBoxSize);
            p.fillRect(box, QColor(255, 255, 255));
            drawSunken(p, box, true);
            if (cl->checked(i)) {
                QPen pen(QColor(0, 0, 0));
                pen.setWidth(2);
                p.setPen(pen);
                p.drawPolyline(QPolygon({QPoint(box.left() + 3, box.top() + 6), QPoint(box.left() + 5, box.top() + 9), QPoint(box.left() + 9, box.top() + 3)}));
            }
        }
        bool sel = i == l.itemIndex();
        QRect textRow(r.left() + text.x(), y, text.width(), ih);
        if (sel) p.fillRect(checks ? textRow.adjusted(-1, 0, 0, 0) : row, theme::Highlight);
        p.setPen(!enabled ? theme::GrayText : sel ? theme::HighlightText : toQColor(l.font().color));
        p.drawText(textRow, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, qs(items[size_t(i)]));
    }
    p.setClipRect(saved);
    if (bar.bar.empty()) return;
    // The scroll bar along the right side, drawn as a scroll bar control is.
    p.fillRect(toQRect(bar.bar).translated(r.topLeft()), QColor(232, 232, 232));
    const QColor ac = enabled ? QColor(0, 0, 0) : theme::GrayText;
    for (auto [part, dir] : {std::pair{bar.up, 0}, std::pair{bar.down, 1}, std::pair{bar.thumb, -1}}) {
        const QRect b = toQRect(part).translated(r.topLeft());
        p.fillRect(b, theme::Face);
        drawRaised(p, b, true);
        if (dir >= 0) drawArrow(p, b, dir, ac);
    }
}

void Renderer::drawCheck(QPainter& p, CheckBox& c, const QRect& r) {
    p.fillRect(r, toQColor(c.color()));
    constexpr int s = parts::CheckBoxSize;
    QRect box(r.left(), r.top() + (r.height() - s) / 2, s, s);
    bool enabled = c.enabled();
    if (c.kind() == Kind::RadioButton) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(theme::Shadow);
        p.setBrush(enabled ? QColor(255, 255, 255) : theme::Face);
        p.drawEllipse(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
        if (c.checked()) {
            p.setPen(Qt::NoPen);
            p.setBrush(enabled ? QColor(0, 0, 0) : theme::GrayText);
            p.drawEllipse(QRectF(box).adjusted(4, 4, -4, -4));
        }
        p.setBrush(Qt::NoBrush);
        p.setRenderHint(QPainter::Antialiasing, false);
    } else {
        p.fillRect(box, enabled ? QColor(255, 255, 255) : theme::Face);
        drawSunken(p, box, true);
        if (c.checked()) {
            QPen pen(enabled ? QColor(0, 0, 0) : theme::GrayText);
            pen.setWidth(2);
            p.setPen(pen);
            p.drawPolyline(QPolygon({QPoint(box.left() + 3, box.top() + 6), QPoint(box.left() + 5, box.top() + 9), QPoint(box.left() + 9, box.top() + 3)}));
        }
    }
    QRect tr = toQRect(parts::textBox(c)).translated(r.topLeft());
    drawText(p, c, tr, c.caption(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, enabled);
}

void Renderer::drawButton(QPainter& p, const Control& c, const QRect& r, const std::string& caption, bool down) {
    p.fillRect(r, theme::Face);
    if (down) {
        frame(p, r, theme::DarkShadow, theme::DarkShadow);
        frame(p, r.adjusted(1, 1, -1, -1), theme::Shadow, theme::Face);
    } else {
        drawRaised(p, r, true);
    }
    QRect tr = down ? r.translated(1, 1) : r;
    drawText(p, c, tr, caption, Qt::AlignCenter | Qt::TextSingleLine, c.enabled());
}

void Renderer::drawPanel(QPainter& p, Panel& pn, const QRect& r) {
    p.fillRect(r, toQColor(pn.color()));
    QRect b = r;
    auto bevel = [&](Bevel kind) {
        if (kind == Bevel::None) return;
        for (int i = 0; i < std::max(1, pn.bevelWidth()); ++i) {
            if (kind == Bevel::Raised)
                frame(p, b, theme::Light, theme::Shadow);
            else
                frame(p, b, theme::Shadow, theme::Light);
            b.adjust(1, 1, -1, -1);
        }
    };
    if (pn.border()) {
        frame(p, b, QColor(0, 0, 0), QColor(0, 0, 0));
        b.adjust(1, 1, -1, -1);
    }
    bevel(pn.bevelOuter());
    bevel(pn.bevelInner());
    drawText(p, pn, r, pn.caption(), Qt::AlignCenter | Qt::TextSingleLine, pn.enabled());
}

void Renderer::drawGroupBox(QPainter& p, GroupBox& g, const QRect& r) {
    p.fillRect(r, toQColor(g.color()));
    const QFontMetrics& fm = fonts_.metrics(g.font());
    int top = r.top() + fm.height() / 2;
    QRect fr(r.left(), top, r.width() - 1, r.bottom() - top);
    // An etched frame: a shadow line with a light one beside it.
    frame(p, fr.adjusted(0, 0, -1, -1), theme::Shadow, theme::Shadow);
    frame(p, fr.adjusted(1, 1, 0, 0), theme::Light, theme::Light);
    line(p, fr.left(), fr.bottom() - 1, fr.right() - 1, fr.bottom() - 1, theme::Shadow);
    line(p, fr.right() - 1, fr.top(), fr.right() - 1, fr.bottom() - 1, theme::Shadow);
    if (!g.caption().empty()) {
        QString t = qs(g.caption());
        const QRect box = toQRect(parts::textBox(g)).translated(r.topLeft());
        QRect tr(box.left() - 2, r.top(), fm.horizontalAdvance(t) + 4, fm.height());
        p.fillRect(tr, toQColor(g.color()));
        drawText(p, g, tr.adjusted(2, 0, 0, 0), g.caption(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, g.enabled());
    }
}

void Renderer::drawPageControl(QPainter& p, PageControl& pc, const QRect& r) {
    QRect body(r.left(), r.top() + PageControl::TabHeight, r.width(), r.height() - PageControl::TabHeight);
    p.fillRect(body, theme::Face);
    frame(p, body, theme::Light, theme::DarkShadow);
    frame(p, body.adjusted(1, 1, -1, -1), theme::Face, theme::Shadow);
    QtTextMeasurer measure(fonts_);
    auto tabs = parts::tabs(pc, measure);
    // The active tab last, so that it stands over its neighbours and joins the sheet.
    std::stable_sort(tabs.begin(), tabs.end(), [&](auto& a, auto& b) { return a.first != pc.activePage() && b.first == pc.activePage(); });
    for (auto& [sheet, tr0] : tabs) {
        QRect tr = toQRect(tr0).translated(r.topLeft());
        bool active = sheet == pc.activePage();
        QRect face = active ? tr.adjusted(0, 0, 0, 1) : tr;
        p.fillRect(face, theme::Face);
        line(p, tr.left(), tr.top() + 2, tr.left(), face.bottom(), theme::Light);
        line(p, tr.left() + 2, tr.top(), tr.right() - 2, tr.top(), theme::Light);
        p.drawPoint(tr.left() + 1, tr.top() + 1);
        line(p, tr.right(), tr.top() + 2, tr.right(), face.bottom() - (active ? 1 : 0), theme::DarkShadow);
        line(p, tr.right() - 1, tr.top() + 1, tr.right() - 1, face.bottom() - (active ? 1 : 0), theme::Shadow);
        drawText(p, pc, tr.adjusted(0, active ? 0 : 1, 0, 0), sheet->caption(), Qt::AlignCenter | Qt::TextSingleLine, pc.enabled(), sheet);
    }
}

void Renderer::drawScrollBar(QPainter& p, ScrollBar& s, const QRect& r) {
    const geometry::ScrollParts sp = geometry::scrollParts(s);
    p.fillRect(r, QColor(232, 232, 232));
    QColor ac = s.enabled() && s.max() > s.min() ? QColor(0, 0, 0) : theme::GrayText;
    auto button = [&](const QRect& b0, int dir) {
        if (b0.isEmpty()) return;
        QRect b = b0.translated(r.topLeft());
        p.fillRect(b, theme::Face);
        drawRaised(p, b, true);
        if (dir >= 0) drawArrow(p, b, dir, ac);
    };
    if (!sp.corner.isEmpty()) p.fillRect(sp.corner.translated(r.topLeft()), theme::Face);
    button(sp.lessArrow, s.horizontal() ? 2 : 0);
    button(sp.moreArrow, s.horizontal() ? 3 : 1);
    button(sp.thumb, -1);
}

void Renderer::drawProgress(QPainter& p, ProgressBar& b, const QRect& r) {
    p.fillRect(r, theme::Face);
    drawSunken(p, r, false);
    QRect in = r.adjusted(2, 2, -2, -2);
    int range = b.max() - b.min();
    if (range <= 0 || in.width() <= 0) return;
    int filled = int(int64_t(in.width()) * (b.position() - b.min()) / range);
    // The filled part drawn as a row of blocks with gaps between them.
    int bw = std::max(2, in.height() * 2 / 3);
    for (int x = 0; x < filled; x += bw + 2) p.fillRect(QRect(in.left() + x, in.top(), std::min(bw, filled - x), in.height()), theme::Highlight);
}

void Renderer::drawMediaPlayer(QPainter& p, const Control& c, const QRect& r) {
    // The player's row of buttons: play, pause, stop, next, previous, step, back, record, eject.
    // As many as fit at a usable width are shown (a narrow player shows play, pause and stop);
    // their glyphs are coloured while a sound is open and grey while the player is closed.
    constexpr int Buttons = 9, MinButton = 12;
    int n = std::clamp(r.width() / MinButton, 1, Buttons);
    int w = std::max(1, r.width() / n);
    const auto& mp = static_cast<const MediaPlayer&>(c);
    bool live = mp.isOpen() && c.enabled();
    for (int i = 0; i < n; ++i) {
        QRect b(r.left() + i * w, r.top(), i == n - 1 ? r.width() - i * w : w, r.height());
        p.fillRect(b, theme::Face);
        drawRaised(p, b, true);
        QRect g = b.adjusted(2, 2, -2, -2);
        int side = std::max(1, std::min({g.width(), g.height(), 9}) - 2);
        QRect sq(g.left() + (g.width() - side) / 2, g.top() + (g.height() - side) / 2, side, side);
        auto ink = [&](const QColor& col) { return live ? col : theme::GrayText; };
        switch (i) {
            case 0: drawArrow(p, g, 3, ink(QColor(0, 128, 0)), (side + 1) / 2); break;  // play
            case 1:                                                             // pause
                p.fillRect(QRect(sq.left(), sq.top(), std::max(1, side / 3), side), ink(QColor(0, 0, 0)));
                p.fillRect(QRect(sq.right() - std::max(1, side / 3) + 1, sq.top(), std::max(1, side / 3), side), ink(QColor(0, 0, 0)));
                break;
            case 2: p.fillRect(sq.adjusted(1, 1, -1, -1), ink(QColor(0, 0, 0))); break;  // stop
            case 3:                                                             // next
            case 6:                                                             // back
                drawArrow(p, g.adjusted(-2, 0, -2, 0), 3, ink(QColor(0, 0, 128)));
                p.fillRect(QRect(g.center().x() + 2, sq.top(), 1, side), ink(QColor(0, 0, 128)));
                break;
            case 4:                                                             // previous
            case 5:                                                             // step
                drawArrow(p, g.adjusted(2, 0, 2, 0), 2, ink(QColor(0, 0, 128)));
                p.fillRect(QRect(g.center().x() - 2, sq.top(), 1, side), ink(QColor(0, 0, 128)));
                break;
            case 7:                                                             // record
                p.setRenderHint(QPainter::Antialiasing, true);
                p.setPen(Qt::NoPen);
                p.setBrush(ink(QColor(192, 0, 0)));
                p.drawEllipse(QRectF(sq).adjusted(1, 1, -1, -1));
                p.setBrush(Qt::NoBrush);
                p.setRenderHint(QPainter::Antialiasing, false);
                break;
            default:                                                            // eject
                drawArrow(p, g.adjusted(0, -2, 0, -2), 0, ink(QColor(0, 0, 0)));
                p.fillRect(QRect(sq.left(), sq.bottom() - 1, side, 2), ink(QColor(0, 0, 0)));
                break;
        }
    }
}

void Renderer::drawMessageBox(QPainter& p, const MessageBoxLayout& b, bool okPressed) {
    unclip(p);
    p.fillRect(b.frame, theme::Face);
    drawRaised(p, b.frame, true);
    QLinearGradient g(b.caption.topLeft(), b.caption.topRight());
    g.setColorAt(0, theme::ActiveCaption1);
    g.setColorAt(1, theme::ActiveCaption2);
    p.fillRect(b.caption, g);
    Font bold;
    bold.bold = true;
    p.setFont(fonts_.font(bold));
    p.setPen(QColor(255, 255, 255));
    p.drawText(b.caption.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, b.title);
    Font plain;
    p.setFont(fonts_.font(plain));
    p.setPen(QColor(0, 0, 0));
    p.drawText(b.text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, b.body);
    p.fillRect(b.ok, theme::Face);
    if (okPressed) {
        frame(p, b.ok, QColor(0, 0, 0), QColor(0, 0, 0));
        frame(p, b.ok.adjusted(1, 1, -1, -1), theme::Shadow, theme::Shadow);
    } else {
        frame(p, b.ok, QColor(0, 0, 0), QColor(0, 0, 0));  // the default button's dark rim
        drawRaised(p, b.ok.adjusted(1, 1, -1, -1), true);
    }
    p.setPen(QColor(0, 0, 0));
    p.drawText(okPressed ? b.ok.translated(1, 1) : b.ok, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("OK"));
}

void Renderer::drawDropDown(QPainter& p, const ComboBox& c, const parts::DropDownLayout& d, int hot) {
    unclip(p);
    const QRect f = toQRect(d.frame);
    p.fillRect(f, QColor(255, 255, 255));
    frame(p, f, QColor(0, 0, 0), QColor(0, 0, 0));
    p.setFont(fonts_.font(c.font()));
    int sel = hot >= 0 ? hot : c.itemIndex();
    for (int row = 0; row < d.rows; ++row) {
        int i = d.first + row;
        if (i >= int(c.items().size())) break;
        QRect rr(f.left() + 1, f.top() + 1 + row * d.itemHeight, f.width() - 2, d.itemHeight);
        if (i == sel) p.fillRect(rr, theme::Highlight);
        p.setPen(i == sel ? theme::HighlightText : toQColor(c.font().color));
        p.drawText(rr.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, qs(c.items()[size_t(i)]));
    }
}

QRect Renderer::hintRect(const QSize& text, const QPoint& at, const QSize& screen) {
    QRect r(at.x(), at.y() + 20, text.width() + 8, text.height() + 4);
    if (r.right() >= screen.width()) r.moveRight(screen.width() - 1);
    if (r.bottom() >= screen.height()) r.moveBottom(at.y() - 4);
    if (r.left() < 0) r.moveLeft(0);
    if (r.top() < 0) r.moveTop(0);
    return r;
}

void Renderer::drawHint(QPainter& p, const std::string& text, const QPoint& at, const QSize& screen) {
    Font f;  // the default font, which tool tips use
    const QFontMetrics& fm = fonts_.metrics(f);
    QString t = qs(text);
    QSize size(fm.horizontalAdvance(t), fm.height() + fonts_.accentRoom(f));
    QRect r = hintRect(size, at, screen);
    unclip(p);
    p.fillRect(r, theme::InfoBackground);
    frame(p, r, QColor(0, 0, 0), QColor(0, 0, 0));
    p.setFont(fonts_.font(f));
    p.setPen(QColor(0, 0, 0));
    p.drawText(r.adjusted(4, 2 + fonts_.accentRoom(f), -4, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, t);
}

}  // namespace forms::qt
