/*
 * Draws an Arms value as a shield with QPainter. Every shape is a QPainterPath in a fixed logical
 * box, and the public functions at the end scale that box onto a target rectangle or an image.
 * paintBody lays down the pieces in a fixed order: field, parts, semé, principal ordinary and its
 * charges, main charges, accompaniment, the other ordinaries, bordure, chief, brisure, escutcheon,
 * so each later piece covers the earlier ones. Parted fields and the escutcheon call paintBody
 * again under a translated, scaled and clipped painter. Charges are unit figures that the
 * placement helpers scale and position, and counterchanged pieces take their tinctures from a
 * Ground.
 */
#include "heraldry/ArmsPainter.h"

#include "heraldry/ChargeTable.h"

#include <QFont>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

// The shield is drawn in a logical box of 100 x 120 units (dexter = left, as seen).
namespace armorist::heraldry {

namespace {

using detail::chargeInfo;
using detail::Shape;

// Every coordinate in this file uses these logical units; paintScaled maps them to device units.
constexpr double W = 100.0;
constexpr double H = 120.0;

// Furs get only a flat ground colour here; fillArea then draws their spots or bells on top of it.
QColor tinctureColour(Tincture t)
{
    switch (t) {
    case Tincture::Or:
        return QColor(0xF2, 0xC5, 0x1C);
    case Tincture::Argent:
        return QColor(0xFA, 0xFA, 0xFA);
    case Tincture::Azur:
        return QColor(0x1F, 0x4F, 0xB0);
    case Tincture::Gueules:
        return QColor(0xD0, 0x1F, 0x24);
    case Tincture::Sable:
        return QColor(0x1A, 0x1A, 0x1A);
    case Tincture::Sinople:
        return QColor(0x13, 0x88, 0x3A);
    case Tincture::Pourpre:
        return QColor(0x8E, 0x3E, 0x8C);
    case Tincture::Hermine:
    case Tincture::Vair:
        return QColor(0xFA, 0xFA, 0xFA);
    case Tincture::ContreHermine:
        return QColor(0x1A, 0x1A, 0x1A);
    case Tincture::ContreVair:
        return QColor(0x1F, 0x4F, 0xB0);
    case Tincture::Naturel:
        return QColor(0xA8, 0x6B, 0x32);
    }
    // This is reached only for a value outside the enum.
    return Qt::gray;
}

// The sides run straight down to y = 70, and two cubic curves meet at the point (50, 120) in base.
QPainterPath shieldPath()
{
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(W, 0);
    p.lineTo(W, 70);
    p.cubicTo(W, 98, 72, 110, 50, H);
    p.cubicTo(28, 110, 0, 98, 0, 70);
    p.closeSubpath();
    return p;
}

// Overlapping pieces joined into one outline: the winding rule keeps their overlap filled.
QPainterPath merged(QPainterPath p)
{
    // Winding keeps overlapping subpaths filled, and simplified then merges them into one contour,
    // so outline strokes no seams inside the figure.
    p.setFillRule(Qt::WindingFill);
    return p.simplified();
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(QList<QPointF>(points)));
    p.closeSubpath();
    return p;
}

QPainterPath circle(double x, double y, double r)
{
    QPainterPath p;
    p.addEllipse(QPointF(x, y), r, r);
    return p;
}

QPainterPath rect(double x, double y, double w, double h)
{
    QPainterPath p;
    p.addRect(x, y, w, h);
    return p;
}

QPainterPath ermineSpot(QPointF c, double s)
{
    QPainterPath p;
    p.addEllipse(QPointF(c.x(), c.y() - 0.35 * s), 0.12 * s, 0.12 * s);
    p.addEllipse(QPointF(c.x() - 0.2 * s, c.y() - 0.2 * s), 0.1 * s, 0.1 * s);
    p.addEllipse(QPointF(c.x() + 0.2 * s, c.y() - 0.2 * s), 0.1 * s, 0.1 * s);
    p.addPath(polygon({{c.x(), c.y() - 0.15 * s},
                       {c.x() - 0.25 * s, c.y() + 0.45 * s},
                       {c.x(), c.y() + 0.3 * s},
                       {c.x() + 0.25 * s, c.y() + 0.45 * s}}));
    return p;
}

// Fills an area with a tincture; furs are drawn as their pattern.
// Devices that ignore clipping (SVG) get the path cut to the clip instead.
QPainterPath withinClip(const QPainter &painter, const QPainterPath &path)
{
    // The path is cut here only on the SVG engine with a clip set; everywhere else the painter's
    // own clip does the cutting.
    if (!painter.hasClipping() || painter.paintEngine()->type() != QPaintEngine::SVG)
        return path;
    return path.intersected(painter.clipPath());
}

void fill(QPainter &painter, const QPainterPath &path, const QColor &colour)
{
    painter.fillPath(withinClip(painter, path), colour);
}

void fillArea(QPainter &painter, const QPainterPath &area, Tincture t)
{
    fill(painter, area, tinctureColour(t));
    // Plain tinctures stop after the flat fill, and only the four furs go on to draw a pattern.
    if (t != Tincture::Hermine && t != Tincture::ContreHermine && t != Tincture::Vair &&
        t != Tincture::ContreVair)
        return;
    // The clip keeps the pattern, which runs past the bounding box, inside the area; restore then
    // drops the clip again.
    painter.save();
    painter.setClipPath(area, Qt::IntersectClip);
    const QRectF r = area.boundingRect();
    // Ermine spots sit on a 14-unit grid, with odd rows shifted 7 right (10 against 3). The loops
    // run 6 past the right and bottom edges so that spots cut by the edge still show. On a
    // 100-wide box an even row has spots at x = 3, 17, …, 101, eight in all.
    if (t == Tincture::Hermine || t == Tincture::ContreHermine) {
        const QColor spot = t == Tincture::Hermine ? tinctureColour(Tincture::Sable)
                                                   : tinctureColour(Tincture::Argent);
        int row = 0;
        for (double y = r.top() + 6; y < r.bottom() + 6; y += 14, ++row) {
            for (double x = r.left() + (row % 2 ? 10 : 3); x < r.right() + 6; x += 14)
                fill(painter, ermineSpot({x, y}, 9), spot);
        }
    } else {
        // Vair is drawn as rows of 12-unit bells, each rising from its corners at y + 12 to a
        // point at x + 6, y + 2. Odd rows start 6 further left, so each row's bells fall between
        // those of the row above.
        const QColor bell =
            t == Tincture::Vair ? tinctureColour(Tincture::Azur) : tinctureColour(Tincture::Argent);
        int row = 0;
        for (double y = r.top(); y < r.bottom(); y += 12, ++row) {
            for (double x = r.left() - (row % 2 ? 6 : 0); x < r.right(); x += 12) {
                fill(painter,
                     polygon({{x, y + 12},
                              {x + 2, y + 5},
                              {x + 6, y + 2},
                              {x + 10, y + 5},
                              {x + 12, y + 12}}),
                     bell);
            }
        }
    }
    painter.restore();
}

void outline(QPainter &painter, const QPainterPath &path)
{
    painter.strokePath(withinClip(painter, path), QPen(QColor(0x20, 0x20, 0x20), 0.7));
}

// The part of the field in the second tincture (and, for a tiercé, in the third), before it
// is cut to the shape of the field.
QPainterPath secondRegion(const Arms &arms)
{
    // n is the stripe count for fascé, palé, bandé and barré: the given pieces, or 6 when pieces
    // is 0 or less.
    QPainterPath second;
    const int n = arms.pieces > 0 ? arms.pieces : 6;
    switch (arms.partition) {
    case Partition::Plein:
        break;
    case Partition::Parti:
        second.addRect(W / 2, 0, W / 2, H);
        break;
    case Partition::Coupe:
        second.addRect(0, H / 2, W, H / 2);
        break;
    case Partition::Tranche:
        second = polygon({{0, 0}, {W, H}, {0, H}});
        break;
    case Partition::Taille:
        second = polygon({{W, 0}, {W, H}, {0, H}});
        break;
    case Partition::Ecartele:
        second.addRect(W / 2, 0, W / 2, H / 2);
        second.addRect(0, H / 2, W / 2, H / 2);
        break;
    case Partition::EcarteleEnSautoir:
        second = polygon({{0, 0}, {W / 2, H / 2}, {0, H}});
        second.addPath(polygon({{W, 0}, {W / 2, H / 2}, {W, H}}));
        break;
    // The odd-numbered stripes make up the second tincture. With n = 6 they are the 20-unit bands
    // starting at y = 20, 60 and 100.
    case Partition::Fasce:
        for (int i = 1; i < n; i += 2)
            second.addRect(0, i * H / n, W, H / n);
        break;
    case Partition::Pale:
        for (int i = 1; i < n; i += 2)
            second.addRect(i * W / n, 0, W / n, H);
        break;
    case Partition::Bande:
    // Each band is a parallelogram that drops H while it moves H across, so it slopes at 45° in
    // logical units. It is 144 / n wide, and i steps by two from −(n − 1), so bands alternate. For
    // n = 6, w = 24 and the offsets run −120, −72, …, 120. Barré mirrors the bands across x = W /
    // 2.
    case Partition::Barre: {
        const double w = 144.0 / n;
        for (int i = -(n - 1); i < n; i += 2) {
            const double o = i * w;
            second.addPath(polygon({{o, 0}, {o + w, 0}, {o + w + H, H}, {o + H, H}}));
        }
        if (arms.partition == Partition::Barre)
            second = QTransform(-1, 0, 0, 1, W, 0).map(second);
        break;
    }
    // The chequer grid is always 6 columns by 7 rows, whatever pieces says; a square takes the
    // second tincture when r + c is odd.
    case Partition::Echiquete:
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 6; ++c)
                if ((r + c) % 2)
                    second.addRect(c * W / 6, r * H / 7, W / 6, H / 7);
        break;
    // Diamonds sit in 9 rows, H / 8 apart and H / 8 tall, and odd rows are shifted half a diamond.
    // Lozenges have half = 10 over 6 columns; fusils have half = 6.25 over 9 columns.
    case Partition::Losange:
    case Partition::Fusele: {
        // Fusils are narrower than lozenges.
        const double half = arms.partition == Partition::Losange ? W / 10 : W / 16;
        const int columns = arms.partition == Partition::Losange ? 6 : 9;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < columns; ++c) {
                const double x = c * 2 * half + (r % 2 ? half : 0);
                const double y = r * H / 8;
                second.addPath(
                    polygon({{x, y - H / 16}, {x + half, y}, {x, y + H / 16}, {x - half, y}}));
            }
        break;
    }
    // Every other sector around the centre takes the second tincture. The 150-unit radius reaches
    // past every corner of the box. With the default 8 pieces, sectors 0, 2, 4 and 6 each span
    // 45°.
    case Partition::Gironne: {
        const QPointF c(W / 2, H / 2);
        const int pieces = arms.pieces > 0 ? arms.pieces : 8;
        for (int i = 0; i < pieces; i += 2) {
            const double a0 = i * std::numbers::pi / (pieces / 2.0);
            const double a1 = (i + 1) * std::numbers::pi / (pieces / 2.0);
            second.addPath(polygon({c, c + QPointF(150 * std::cos(a0), 150 * std::sin(a0)),
                                    c + QPointF(150 * std::cos(a1), 150 * std::sin(a1))}));
        }
        break;
    }
    case Partition::TiercePal:
        second.addRect(W / 3, 0, W / 3, H);
        break;
    case Partition::TierceFasce:
        second.addRect(0, H / 3, W, H / 3);
        break;
    }
    // Winding keeps overlapping shapes filled; callers still simplify before intersecting.
    second.setFillRule(Qt::WindingFill);
    return second;
}

// Only the two tiercés have a third region; for every other partition it is empty, and paintField
// checks for that.
QPainterPath thirdRegion(const Arms &arms)
{
    QPainterPath third;
    if (arms.partition == Partition::TiercePal)
        third.addRect(2 * W / 3, 0, W / 3, H);
    else if (arms.partition == Partition::TierceFasce)
        third.addRect(0, 2 * H / 3, W, H / 3);
    return third;
}

// Where the parts of a parted field lie, in the order of the blazon, and the box each part's
// own arms are drawn into.
struct Part
{
    // Clip for the part, in the shield's logical units.
    QPainterPath region;
    // Rectangle that the part's own W × H arms are mapped into.
    QRectF box;
};

std::vector<Part> partRegions(const Arms &arms)
{
    const QRectF all(0, 0, W, H);
    auto box = [](double x, double y, double w, double h) {
        QPainterPath p;
        p.addRect(x, y, w, h);
        return Part{p, QRectF(x, y, w, h)};
    };
    // This rectangle reaches 10 units beyond the box, so its difference with the second region
    // covers the whole of the first part right up to the edges.
    QPainterPath whole;
    whole.addRect(-10, -10, W + 20, H + 20);
    switch (arms.partition) {
    case Partition::Parti:
        // For parti and coupé each part's region is also its box, so the part's arms are squeezed
        // into half the shield.
        return {box(0, 0, W / 2, H), box(W / 2, 0, W / 2, H)};
    case Partition::Coupe:
        return {box(0, 0, W, H / 2), box(0, H / 2, W, H / 2)};
    case Partition::Tranche:
    case Partition::Taille:
        // For the diagonal partitions each part is drawn at full size in the whole box and cut to
        // its triangle.
        return {{whole.subtracted(secondRegion(arms)), all}, {secondRegion(arms), all}};
    case Partition::Ecartele:
        return {box(0, 0, W / 2, H / 2), box(W / 2, 0, W / 2, H / 2), box(0, H / 2, W / 2, H / 2),
                box(W / 2, H / 2, W / 2, H / 2)};
    case Partition::EcarteleEnSautoir: {
        const QPointF c(W / 2, H / 2);
        // The four triangles meet at the centre and run past the corners, in the order chief,
        // dexter, sinister, base.
        return {{polygon({{-10, -10}, {W + 10, -10}, c}), all},
                {polygon({{-10, -10}, c, {-10, H + 10}}), all},
                {polygon({{W + 10, -10}, {W + 10, H + 10}, c}), all},
                {polygon({{-10, H + 10}, c, {W + 10, H + 10}}), all}};
    }
    case Partition::TiercePal:
        return {box(0, 0, W / 3, H), box(W / 3, 0, W / 3, H), box(2 * W / 3, 0, W / 3, H)};
    case Partition::TierceFasce:
        return {box(0, 0, W, H / 3), box(0, H / 3, W, H / 3), box(0, 2 * H / 3, W, H / 3)};
    // Patterned partitions have no part regions, so paintParts draws nothing for them even when
    // parts are set.
    default:
        return {};
    }
}

void paintField(QPainter &painter, const Arms &arms, const QPainterPath &area)
{
    // The first tincture fills the whole area, and the second and third are painted over it.
    fillArea(painter, area, arms.field[0]);
    if (arms.partition == Partition::Plein)
        return;
    // simplified merges the stripes or diamonds into one shape before the intersection with the
    // area.
    fillArea(painter, area.intersected(secondRegion(arms).simplified()), arms.field[1]);
    const QPainterPath third = thirdRegion(arms);
    if (!third.isEmpty())
        fillArea(painter, area.intersected(third), arms.field[2]);
}

// The edge of a fess or a chief, from left to right at height y, with its line.
void addEdge(QPolygonF &poly, double y, Line line, bool reversed)
{
    // A straight line needs only its two end points. Any other line gets 10 periods of 4 points
    // from x = −5 to W + 5. For an onde, the four phases 0, 0.25, 0.5 and 0.75 give dy = 0, 2.5, 0
    // and −2.5.
    const int n = line == Line::Droit ? 1 : 10;
    QPolygonF edge;
    for (int i = 0; i <= n * 4; ++i) {
        const double x = -5 + (W + 10) * i / (n * 4.0);
        double dy = 0;
        const double phase = (i % 4) / 4.0;
        switch (line) {
        case Line::Droit:
            break;
        case Line::Onde:
            dy = 2.5 * std::sin(phase * 2 * std::numbers::pi);
            break;
        case Line::Engrele:
        case Line::Denche:
        case Line::Vivre:
            // Engrêlé, denché and vivré share one zigzag here, flipping at every point.
            dy = (i % 2) ? 2.5 : -2.5;
            break;
        case Line::Bretesse:
        case Line::Crenele:
            // Bretessé and crénelé stay up for two points and down for two.
            dy = (i % 4) < 2 ? 2.5 : -2.5;
            break;
        }
        edge << QPointF(x, y + dy);
    }
    // The second edge of a piece is added right to left, so the polygon closes without crossing
    // itself.
    if (reversed)
        std::reverse(edge.begin(), edge.end());
    poly << edge;
}

// The 200-unit strip is long enough to cross the whole box from any centre inside it.
QPainterPath bandPath(double cx, double cy, double angleDeg, double thickness)
{
    QPainterPath p;
    p.addRect(-100, -thickness / 2, 200, thickness);
    QTransform t;
    t.translate(cx, cy);
    t.rotate(angleDeg);
    return t.map(p);
}

// How far a line of partition leaves the straight edge at phase (0..1) of its period.
double lineOffset(Line line, double phase)
{
    // a is the amplitude, in logical units, of every line except vivré, which uses 1.6 × a.
    constexpr double a = 2.2;
    switch (line) {
    case Line::Droit:
        return 0;
    case Line::Onde:
        return a * std::sin(2 * std::numbers::pi * phase);
    case Line::Engrele:
        // The offset is +a at phase 0 and 1 and −a at phase 0.5, on a sine-shaped arc between.
        return a * (1 - 2 * std::sin(std::numbers::pi * phase));
    case Line::Denche:
        // This is a triangle wave from +a at phase 0 to −a at 0.5 and back to +a at 1.
        return a * (4 * std::abs(phase - 0.5) - 1);
    case Line::Vivre:
        return 1.6 * a * (4 * std::abs(phase - 0.5) - 1);
    case Line::Bretesse:
    case Line::Crenele:
        return phase < 0.5 ? a : -a;
    }
    return 0;
}

// The outline of a piece drawn with a line of partition: the pattern runs along the whole
// outline, curves included, one period every 8 units.
QPainterPath lined(const QPainterPath &piece, Line line)
{
    // A straight line leaves the piece unchanged, so the Droit callers skip the resampling.
    if (line == Line::Droit)
        return piece;
    constexpr double period = 8;
    // The outline is sampled 16 times per period, every 0.5 units.
    constexpr double step = period / 16;
    QPainterPath result;
    for (const QPolygonF &polygon : piece.toFillPolygons()) {
        QPolygonF out;
        // travelled carries the arc length across edges, so the pattern runs on without a break
        // around corners and curves.
        double travelled = 0;
        for (qsizetype i = 0; i + 1 < polygon.size(); ++i) {
            const QPointF a = polygon[i];
            const QPointF b = polygon[i + 1];
            const double length = QLineF(a, b).length();
            // A zero-length edge would divide by zero in the normal, so it is skipped.
            if (length < 1e-6)
                continue;
            // The normal is the unit edge direction turned by 90°; the sign of the offset chooses
            // which side of the edge a point moves to.
            const QPointF normal((a.y() - b.y()) / length, (b.x() - a.x()) / length);
            // s starts at the first multiple of step at or after travelled; travelled = 3.3 gives
            // a first sample at 3.5.
            for (double s = std::ceil(travelled / step) * step; s < travelled + length; s += step) {
                const double phase = std::fmod(s, period) / period;
                out << a + (b - a) * ((s - travelled) / length) + normal * lineOffset(line, phase);
            }
            travelled += length;
        }
        result.addPolygon(out);
        result.closeSubpath();
    }
    return result;
}

// The forms of the cross other than the plain and the couped one, around (W / 2, cy).
QPainterPath crossOfForm(CrossForm form, double top, double cy)
{
    const double cx = W / 2;
    const double reach = 38; // from the centre to the end of an arm
    const double half = 7;
    QPainterPath p;
    // The pattée is one twelve-point outline. Its top is clamped to top so it stays below a chief,
    // and its base arm reaches 12 further than the others.
    if (form == CrossForm::Pattee) {
        // Arms widening from the centre to their ends, as one outline.
        const double up = std::max(top, cy - reach);
        const double down = cy + reach + 12;
        return polygon({{cx - 16, up},
                        {cx + 16, up},
                        {cx + 5, cy - 5},
                        {cx + reach, cy - 16},
                        {cx + reach, cy + 16},
                        {cx + 5, cy + 5},
                        {cx + 16, down},
                        {cx - 16, down},
                        {cx - 5, cy + 5},
                        {cx - reach, cy + 16},
                        {cx - reach, cy - 16},
                        {cx - 5, cy - 5}});
    }
    // The arms are 14 wide. The upright runs from cy − 32 to cy + 44, and the cross-bar runs ±38
    // from the centre.
    p.addRect(cx - half, cy - reach + 6, 2 * half, 2 * reach);
    p.addRect(cx - reach, cy - half, 2 * reach, 2 * half);
    // The four ends, each drawn as the top one turned.
    QPainterPath end;
    // The end figure is built at the top of the upright and then turned by 0°, 90°, 180° and 270°
    // around the centre, one copy per arm.
    const double y = cy - reach + 6;
    switch (form) {
    case CrossForm::Potencee:
        // The potencée's end is a 30 × 7 crossbar.
        end.addRect(cx - 15, y - 6, 30, 7);
        break;
    case CrossForm::Ancree:
        // Two flukes curling back towards the centre.
        end = circle(cx, y + 4, 15)
                  .subtracted(circle(cx, y + 8, 11))
                  .subtracted(rect(cx - 20, y + 4, 40, 20));
        end.addRect(cx - 3, y - 10, 6, 12);
        break;
    case CrossForm::Fleuronnee:
        end = circle(cx, y - 5, 6);
        end.addPath(circle(cx - 8, y + 1, 5.5));
        end.addPath(circle(cx + 8, y + 1, 5.5));
        break;
    // Any other form gets no end figure and stays two crossed bars.
    default:
        break;
    }
    for (int quarter = 0; quarter < 4; ++quarter) {
        QTransform t;
        t.translate(cx, cy);
        t.rotate(90 * quarter);
        t.translate(-cx, -cy);
        p.addPath(t.map(end));
    }
    // Merging the bars and ends gives a single contour for outline to stroke.
    return merged(p);
}

QPainterPath ordinaryPath(const Arms &arms, double top, const QPainterPath &area)
{
    // top is the chief's lower edge, or 0 without a chief. Positions are fractions of h, so the
    // pieces move down under a chief.
    const double h = H - top;
    const int n = arms.ordinaryCount;
    QPainterPath p;
    switch (arms.ordinary) {
    case Ordinary::None:
        break;
    case Ordinary::Fasce:
        // A single fess runs from 0.36 h to 0.62 h with both edges drawn by addEdge. Several
        // fesses are straight bars 0.12 h tall, centred on equal divisions. For n = 2 and h = 120
        // they start at y = 32.8 and 72.8, each 14.4 tall.
        if (n == 1) {
            QPolygonF poly;
            const double y0 = top + h * 0.36;
            const double y1 = top + h * 0.62;
            addEdge(poly, y0, arms.ordinaryLine, false);
            addEdge(poly, y1, arms.ordinaryLine, true);
            p.addPolygon(poly);
            p.closeSubpath();
        } else {
            for (int i = 0; i < n; ++i) {
                const double y = top + h * (i + 1) / (n + 1.0) - h * 0.06;
                p.addRect(-5, y, W + 10, h * 0.12);
            }
        }
        break;
    case Ordinary::Pal:
        // Pals are centred at equal divisions of the width, 30 wide when alone and 16 wide when
        // there are several.
        for (int i = 0; i < n; ++i) {
            const double x = W * (i + 1) / (n + 1.0);
            const double half = n == 1 ? 15 : 8;
            p.addRect(x - half, top - 5, 2 * half, h + 10);
        }
        break;
    case Ordinary::Bande:
    case Ordinary::Barre: {
        // A bend slopes at +50° and a bend sinister at −50°. Several bends sit 26 apart along x,
        // centred on W / 2, each 14 thick instead of 26.
        const double angle = arms.ordinary == Ordinary::Bande ? 50 : -50;
        for (int i = 0; i < n; ++i) {
            const double off = (i - (n - 1) / 2.0) * 26;
            p.addPath(bandPath(W / 2 + off, top + h * 0.45, angle, n == 1 ? 26 : 14));
        }
        break;
    }
    case Ordinary::Chevron:
        for (int i = 0; i < n; ++i) {
            // A lone chevron has its apex at 0.3 h; several step down from 0.18 h by 0.22 h each.
            // The legs drop 62 from the apex to x = −5 and W + 5.
            const double apex = top + h * (n == 1 ? 0.3 : 0.18 + 0.22 * i);
            const double t = n == 1 ? 22 : 13;
            p.addPath(polygon({{-5, apex + 62},
                               {W / 2, apex},
                               {W + 5, apex + 62},
                               {W + 5, apex + 62 + t},
                               {W / 2, apex + t},
                               {-5, apex + 62 + t}}));
        }
        break;
    case Ordinary::Croix: {
        const bool alesee = arms.crossForm == CrossForm::Alesee;
        const double cy = top + h * 0.42;
        // Forms other than plain and alésée are drawn by crossOfForm.
        if (arms.crossForm != CrossForm::Pleine && !alesee) {
            p = crossOfForm(arms.crossForm, top, cy);
            break;
        }
        // A plain cross runs 5 past every edge. An alésée stops 12 from the sides and spans from
        // top + 10 down to top + h − 20.
        const double m = alesee ? 12 : -5;
        p.addRect(W / 2 - 11, (alesee ? top + 10 : top - 5), 22, (alesee ? h - 30 : h + 10));
        p.addRect(m, cy - 11, W - 2 * m, 22);
        p = merged(p);
        break;
    }
    case Ordinary::Sautoir:
        // The saltire is two 20-wide bands at ±50°, crossing at 0.45 h.
        p.addPath(bandPath(W / 2, top + h * 0.45, 50, 20));
        p.addPath(bandPath(W / 2, top + h * 0.45, -50, 20));
        p = merged(p);
        break;
    // The area is scaled by 0.8 and 0.84 around the box centre and cut from itself, which leaves a
    // ring of the area's own shape. Only its inner edge gets the line, and a chief does not change
    // it.
    case Ordinary::Bordure: {
        QTransform t;
        t.translate(W / 2, H / 2);
        t.scale(0.8, 0.84);
        t.translate(-W / 2, -H / 2);
        p = area.subtracted(lined(t.map(area), arms.ordinaryLine));
        break;
    }
    case Ordinary::Orle: {
        // The orle is the ring between two scaled copies of the area, 0.86 × 0.88 outside and 0.76
        // × 0.8 inside.
        QTransform outer, inner;
        outer.translate(W / 2, H / 2);
        outer.scale(0.86, 0.88);
        outer.translate(-W / 2, -H / 2);
        inner.translate(W / 2, H / 2);
        inner.scale(0.76, 0.8);
        inner.translate(-W / 2, -H / 2);
        p = outer.map(area).subtracted(inner.map(area));
        break;
    }
    case Ordinary::Canton:
        // The canton sits in the dexter chief corner and does not move down under a chief.
        p.addRect(0, 0, W * 0.36, H * 0.3);
        break;
    }
    // The single fess draws its own edges; the inner edge of the bordure carries its line.
    const bool ownEdges =
        (arms.ordinary == Ordinary::Fasce && n == 1) || arms.ordinary == Ordinary::Bordure;
    if (!ownEdges)
        p = lined(p, arms.ordinaryLine);
    // Pieces are built to overrun, and this cuts them to the area.
    return p.intersected(area);
}

// Charge figures, drawn in a unit box centred on 0 (x and y from -0.5 to 0.5).
QPainterPath starPath(int points, double inner)
{
    QPolygonF poly;
    for (int i = 0; i < 2 * points; ++i) {
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const double r = i % 2 ? inner : 0.5;
        poly << QPointF(r * std::cos(a), r * std::sin(a));
    }
    QPainterPath p;
    p.addPolygon(poly);
    p.closeSubpath();
    return p;
}

QPainterPath beastRampant()
{
    return polygon({{-0.05, -0.48}, {-0.22, -0.5},  {-0.34, -0.4}, {-0.3, -0.32},  {-0.4, -0.28},
                    {-0.48, -0.18}, {-0.4, -0.14},  {-0.24, -0.2}, {-0.36, -0.05}, {-0.44, 0.02},
                    {-0.36, 0.06},  {-0.18, -0.02}, {-0.12, 0.18}, {-0.3, 0.3},    {-0.38, 0.46},
                    {-0.26, 0.48},  {-0.14, 0.34},  {0.02, 0.3},   {0.06, 0.48},   {0.18, 0.48},
                    {0.14, 0.24},   {0.2, 0.05},    {0.34, 0.12},  {0.42, -0.1},   {0.36, -0.3},
                    {0.46, -0.38},  {0.4, -0.46},   {0.3, -0.36},  {0.34, -0.12},  {0.24, -0.04},
                    {0.12, -0.22},  {0.04, -0.36}});
}

// horns adds a branched polygon at the head and tusk a small spike at the muzzle; the body is the
// same for every passant beast.
QPainterPath beastPassant(bool horns, bool tusk)
{
    QPainterPath p =
        polygon({{-0.48, -0.18}, {-0.4, -0.26}, {-0.28, -0.24}, {-0.22, -0.14}, {0.28, -0.12},
                 {0.36, -0.18},  {0.44, -0.34}, {0.5, -0.3},    {0.4, -0.1},    {0.36, 0.02},
                 {0.36, 0.26},   {0.28, 0.26},  {0.26, 0.08},   {0.16, 0.08},   {0.18, 0.26},
                 {0.1, 0.26},    {0.06, 0.06},  {-0.14, 0.06},  {-0.16, 0.26},  {-0.24, 0.26},
                 {-0.24, 0.06},  {-0.3, 0.06},  {-0.34, 0.26},  {-0.42, 0.26},  {-0.38, -0.04},
                 {-0.42, -0.08}, {-0.5, -0.1}});
    if (horns) {
        p.addPath(polygon({{-0.36, -0.25},
                           {-0.42, -0.48},
                           {-0.38, -0.48},
                           {-0.33, -0.3},
                           {-0.26, -0.44},
                           {-0.23, -0.42},
                           {-0.3, -0.24}}));
    }
    if (tusk)
        p.addPath(polygon({{-0.46, -0.1}, {-0.5, -0.2}, {-0.44, -0.12}}));
    return merged(p);
}

// The body, head and beak are shared, and the loop over s = −1 and 1 adds mirrored wings and legs.
QPainterPath eagle()
{
    QPainterPath p;
    p.addEllipse(QPointF(0, 0.05), 0.1, 0.25);
    p.addPath(circle(0, -0.3, 0.08));
    p.addPath(polygon({{-0.08, -0.32}, {-0.18, -0.3}, {-0.08, -0.26}}));
    for (double s : {-1.0, 1.0}) {
        p.addPath(polygon({{s * 0.06, -0.15},
                           {s * 0.5, -0.46},
                           {s * 0.48, -0.3},
                           {s * 0.42, -0.32},
                           {s * 0.44, -0.16},
                           {s * 0.36, -0.2},
                           {s * 0.38, -0.04},
                           {s * 0.3, -0.08},
                           {s * 0.06, 0.1}}));
        p.addPath(polygon({{s * 0.05, 0.22}, {s * 0.2, 0.36}, {s * 0.16, 0.38}, {s * 0.03, 0.28}}));
    }
    p.addPath(polygon({{-0.08, 0.25}, {0.08, 0.25}, {0.18, 0.48}, {-0.18, 0.48}}));
    return merged(p);
}

QPainterPath bird()
{
    QPainterPath p;
    p.addEllipse(QPointF(0.02, 0.08), 0.3, 0.18);
    p.addPath(circle(-0.26, -0.12, 0.12));
    p.addPath(polygon({{-0.36, -0.14}, {-0.48, -0.1}, {-0.36, -0.08}}));
    p.addPath(polygon({{0.24, 0.02}, {0.5, -0.12}, {0.46, 0.16}, {0.26, 0.16}}));
    return merged(p);
}

QPainterPath fish()
{
    QPainterPath p;
    p.moveTo(-0.48, 0);
    p.cubicTo(-0.3, -0.3, 0.2, -0.25, 0.3, 0);
    p.cubicTo(0.2, 0.2, -0.3, 0.25, -0.48, 0);
    p.addPath(polygon({{0.26, 0}, {0.5, -0.2}, {0.44, 0}, {0.5, 0.2}}));
    return merged(p);
}

// One central petal, two mirrored side petals, a band and a foot, merged into one contour.
QPainterPath fleurDeLys()
{
    QPainterPath p;
    // Middle petal.
    p.moveTo(0, -0.5);
    p.cubicTo(0.16, -0.3, 0.14, -0.1, 0.05, 0.08);
    p.lineTo(-0.05, 0.08);
    p.cubicTo(-0.14, -0.1, -0.16, -0.3, 0, -0.5);
    // Side petals.
    for (double s : {-1.0, 1.0}) {
        QPainterPath side;
        side.moveTo(s * 0.06, 0.05);
        side.cubicTo(s * 0.1, -0.25, s * 0.5, -0.3, s * 0.46, -0.02);
        side.cubicTo(s * 0.42, 0.06, s * 0.34, 0.0, s * 0.36, -0.08);
        side.cubicTo(s * 0.3, -0.1, s * 0.2, 0.0, s * 0.1, 0.12);
        side.closeSubpath();
        p.addPath(side);
    }
    p.addPath(rect(-0.24, 0.08, 0.48, 0.08));
    p.addPath(polygon({{-0.06, 0.16}, {0.06, 0.16}, {0.16, 0.46}, {0, 0.34}, {-0.16, 0.46}}));
    return merged(p);
}

QPainterPath chargeShape(Shape shape, const Charge &c)
{
    QPainterPath p;
    switch (shape) {
    case Shape::Beast:
        // A leopard is always passant; any other beast is passant only when its attitude says so.
        if (c.attitude == Attitude::Passant || c.kind == ChargeKind::Leopard)
            return beastPassant(false, false);
        return beastRampant();
    case Shape::Eagle:
        return eagle();
    case Shape::Bird:
        return bird();
    case Shape::Stag:
        return beastPassant(true, false);
    case Shape::Boar:
        return beastPassant(false, true);
    case Shape::Dog:
        // A Licorne drawn with the Dog shape gets the horned body.
        return beastPassant(c.kind == ChargeKind::Licorne, false);
    case Shape::Fish:
        return fish();
    case Shape::Head:
        p = circle(0, -0.08, 0.3);
        p.addPath(polygon({{-0.18, 0.15}, {0.18, 0.15}, {0.24, 0.48}, {-0.24, 0.48}}));
        return merged(p);
    case Shape::Star:
        return starPath(5, 0.2);
    case Shape::Mullet:
        p = starPath(6, 0.22);
        p.addPath(circle(0, 0, 0.09));
        // Odd-even fill turns the small centre circle into a hole in the mullet.
        p.setFillRule(Qt::OddEvenFill);
        return p;
    case Shape::Crescent:
        // The crescent is a circle minus a higher, smaller circle, which leaves the horns pointing
        // up.
        return circle(0, 0.04, 0.44).subtracted(circle(0, -0.1, 0.34));
    case Shape::Sun:
        p = starPath(16, 0.34);
        p.addPath(circle(0, 0, 0.3));
        return merged(p);
    case Shape::Roundel:
        return circle(0, 0, 0.42);
    case Shape::Annulet:
        return circle(0, 0, 0.42).subtracted(circle(0, 0, 0.28));
    case Shape::Lozenge:
        return polygon({{0, -0.5}, {0.34, 0}, {0, 0.5}, {-0.34, 0}});
    case Shape::Mascle:
        return polygon({{0, -0.5}, {0.34, 0}, {0, 0.5}, {-0.34, 0}})
            .subtracted(polygon({{0, -0.28}, {0.18, 0}, {0, 0.28}, {-0.18, 0}}));
    case Shape::Fusil:
        return polygon({{0, -0.5}, {0.2, 0}, {0, 0.5}, {-0.2, 0}});
    case Shape::Billet:
        return rect(-0.2, -0.36, 0.4, 0.72);
    case Shape::Crosslet:
        p = rect(-0.08, -0.45, 0.16, 0.9);
        p.addPath(rect(-0.32, -0.2, 0.64, 0.16));
        return merged(p);
    case Shape::FleurDeLys:
        return fleurDeLys();
    case Shape::Rose:
        for (int i = 0; i < 5; ++i) {
            const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
            p.addPath(circle(0.24 * std::cos(a), 0.24 * std::sin(a), 0.2));
        }
        p.addPath(circle(0, 0, 0.2));
        return merged(p);
    case Shape::Trefoil:
        p = circle(0, -0.24, 0.17);
        p.addPath(circle(-0.2, 0.02, 0.17));
        p.addPath(circle(0.2, 0.02, 0.17));
        p.addPath(rect(-0.04, 0.05, 0.08, 0.42));
        return merged(p);
    case Shape::Tree:
        p = circle(0, -0.14, 0.34);
        p.addPath(rect(-0.07, 0.1, 0.14, 0.32));
        if (c.attitude == Attitude::Arrache)
            p.addPath(polygon({{-0.07, 0.4}, {-0.3, 0.5}, {0, 0.44}, {0.3, 0.5}, {0.07, 0.4}}));
        else
            p.addPath(rect(-0.3, 0.4, 0.6, 0.08));
        return merged(p);
    case Shape::Ear:
        p.addEllipse(QPointF(0, -0.12), 0.14, 0.34);
        p.addPath(rect(-0.03, 0.1, 0.06, 0.4));
        return merged(p);
    case Shape::Shell:
        p.moveTo(0, 0.42);
        p.lineTo(-0.46, -0.1);
        p.cubicTo(-0.3, -0.5, 0.3, -0.5, 0.46, -0.1);
        p.closeSubpath();
        p.addPath(rect(-0.14, 0.32, 0.28, 0.12));
        return merged(p);
    case Shape::Tower:
        p = rect(-0.26, -0.3, 0.52, 0.8);
        for (int i = 0; i < 3; ++i)
            p.addPath(rect(-0.3 + i * 0.24, -0.46, 0.12, 0.18));
        // The door is cut after the merge so that it goes through the whole tower.
        return merged(p).subtracted(rect(-0.08, 0.2, 0.16, 0.3));
    case Shape::Castle:
        p = rect(-0.3, -0.05, 0.6, 0.45);
        for (double x : {-0.46, 0.26}) {
            p.addPath(rect(x, -0.35, 0.2, 0.75));
            p.addPath(rect(x - 0.02, -0.45, 0.08, 0.12));
            p.addPath(rect(x + 0.14, -0.45, 0.08, 0.12));
        }
        return merged(p).subtracted(rect(-0.1, 0.15, 0.2, 0.25));
    case Shape::Sword:
        p = polygon({{-0.05, -0.2}, {0.05, -0.2}, {0.05, 0.38}, {0, 0.5}, {-0.05, 0.38}});
        p.addPath(rect(-0.24, -0.24, 0.48, 0.06));
        p.addPath(rect(-0.03, -0.42, 0.06, 0.2));
        p.addPath(circle(0, -0.45, 0.05));
        return merged(p);
    case Shape::Key:
        p = circle(0, -0.32, 0.16).subtracted(circle(0, -0.32, 0.08));
        p.addPath(rect(-0.04, -0.18, 0.08, 0.66));
        p.addPath(rect(0.0, 0.28, 0.2, 0.08));
        p.addPath(rect(0.0, 0.4, 0.16, 0.08));
        return merged(p);
    case Shape::Anchor:
        p = circle(0, -0.4, 0.08).subtracted(circle(0, -0.4, 0.04));
        p.addPath(rect(-0.04, -0.34, 0.08, 0.76));
        p.addPath(rect(-0.2, -0.26, 0.4, 0.06));
        p.addPath(circle(0, 0.12, 0.36)
                      .subtracted(circle(0, 0.08, 0.3))
                      .subtracted(rect(-0.5, -0.4, 1.0, 0.6)));
        return merged(p);
    case Shape::Horn:
        p = circle(0.05, -0.05, 0.42)
                .subtracted(circle(0.05, -0.12, 0.3))
                .subtracted(rect(-0.5, -0.5, 1.0, 0.3));
        p.addPath(polygon({{0.28, 0.05}, {0.5, -0.12}, {0.5, 0.14}}));
        return merged(p);
    case Shape::Heart:
        p.moveTo(0, 0.45);
        p.cubicTo(-0.5, 0.05, -0.4, -0.45, 0, -0.18);
        p.cubicTo(0.4, -0.45, 0.5, 0.05, 0, 0.45);
        p.closeSubpath();
        return p;
    case Shape::Hand:
        p = rect(-0.2, -0.05, 0.4, 0.45);
        for (int i = 0; i < 4; ++i)
            p.addPath(rect(-0.2 + i * 0.105, -0.42, 0.085, 0.4));
        p.addPath(polygon({{0.2, 0.1}, {0.4, -0.12}, {0.44, -0.06}, {0.2, 0.22}}));
        return merged(p);
    case Shape::Ermine:
        return ermineSpot({0, 0}, 1.0);
    }
    // This is reached only for a shape outside the switch.
    return circle(0, 0, 0.4);
}

// The field a piece lies on: what "de l'un en l'autre" takes its tinctures from.
struct Ground
{
    // This is a reference, so a Ground must not outlive the Arms it was built from.
    const Arms &arms;
    QPainterPath area;
};

// Fills a piece in its tincture or, counterchanged, in the field's tinctures swapped.
void fillPiece(QPainter &painter, const QPainterPath &path, Tincture t, bool counterchanged,
               const Ground &ground)
{
    // A piece that is not counterchanged, or lies on a plain field, takes its own tincture.
    if (!counterchanged || ground.arms.partition == Partition::Plein) {
        fillArea(painter, path, t);
        return;
    }
    // The piece swaps the field's first two tinctures. Where it lies over the second region it
    // gets field[0], and elsewhere field[1]; a tiercé's third part counts as elsewhere.
    const QPainterPath second = ground.area.intersected(secondRegion(ground.arms).simplified());
    fillArea(painter, path.subtracted(second), ground.arms.field[1]);
    fillArea(painter, path.intersected(second), ground.arms.field[0]);
}

// A charge without a figure of its own: a roundel with the start of its name.
void paintLabelledRoundel(QPainter &painter, const Charge &c, QPointF centre, double size,
                          const Ground &ground)
{
    const QPainterPath roundel = circle(centre.x(), centre.y(), 0.42 * size);
    fillPiece(painter, roundel, c.tincture, c.counterchanged, ground);
    outline(painter, roundel);
    painter.save();
    QFont font;
    // The font is 0.22 × size pixels, and at least 1. The label is the first four characters of
    // the name.
    font.setPixelSize(std::max(1, int(size * 0.22)));
    painter.setFont(font);
    // The text is white on a dark tincture (lightness under 128) and black otherwise; this looks
    // at the charge's own tincture even when the fill is counterchanged.
    const bool dark = tinctureColour(c.tincture).lightness() < 128;
    painter.setPen(dark ? Qt::white : Qt::black);
    const QRectF box(centre.x() - 0.42 * size, centre.y() - 0.42 * size, 0.84 * size, 0.84 * size);
    painter.drawText(box, Qt::AlignCenter, c.other.left(4));
    painter.restore();
}

void paintCharge(QPainter &painter, const Charge &c, QPointF centre, double size,
                 const Ground &ground)
{
    // A non-empty name wins over kind.
    if (!c.other.isEmpty()) {
        paintLabelledRoundel(painter, c, centre, size, ground);
        return;
    }
    const detail::ChargeInfo &info = chargeInfo(c.kind);
    QPainterPath path = chargeShape(info.shape, c);
    QTransform t;
    t.translate(centre.x(), centre.y());
    const bool turned = c.attitude == Attitude::Contourne;
    // Contourné mirrors the figure with a negative x scale.
    t.scale(turned ? -size : size, size);
    path = t.map(path);
    fillPiece(painter, path, c.tincture, c.counterchanged, ground);
    outline(painter, path);
    if (c.crowned) {
        QPainterPath crown = polygon({{-0.16, -0.48},
                                      {-0.16, -0.6},
                                      {-0.08, -0.53},
                                      {0, -0.62},
                                      {0.08, -0.53},
                                      {0.16, -0.6},
                                      {0.16, -0.48}});
        QTransform ct;
        // The crown is set 0.22 × size to one side, the side flipping when the figure is turned,
        // and its top ends 0.56 × size above the centre.
        ct.translate(centre.x() - (turned ? -1 : 1) * 0.22 * size, centre.y() + 0.06 * size);
        ct.scale(size, size);
        crown = ct.map(crown);
        fillArea(painter, crown, *c.crowned);
        outline(painter, crown);
    }
}

// Centres of n charges in a box, by their arrangement; the size is returned in `size`.
std::vector<QPointF> placeCharges(const Charge &c, const QRectF &box, double &size)
{
    auto at = [&](double fx, double fy) {
        return QPointF(box.left() + fx * box.width(), box.top() + fy * box.height());
    };
    // span is the box's shorter side. One charge in a 76 × 86 box gets size 60.8, centred at x =
    // 50, 0.48 of the way down.
    const double span = std::min(box.width(), box.height());
    switch (c.number) {
    case 1:
        size = span * 0.8;
        return {at(0.5, 0.48)};
    case 2:
        size = span * 0.45;
        // An affronté or adossé pair stands side by side; any other pair stands one above the
        // other.
        if (c.attitude == Attitude::Affrontes || c.attitude == Attitude::Adosses)
            return {at(0.27, 0.45), at(0.73, 0.45)};
        return {at(0.5, 0.25), at(0.5, 0.72)};
    case 3:
        size = span * 0.36;
        switch (c.arrangement) {
        case Arrangement::UnEtDeux:
            return {at(0.5, 0.22), at(0.27, 0.68), at(0.73, 0.68)};
        case Arrangement::EnFasce:
            size = span * 0.3;
            return {at(0.18, 0.45), at(0.5, 0.45), at(0.82, 0.45)};
        case Arrangement::EnPal:
            size = span * 0.28;
            return {at(0.5, 0.15), at(0.5, 0.45), at(0.5, 0.75)};
        case Arrangement::EnBande:
            size = span * 0.28;
            return {at(0.22, 0.15), at(0.5, 0.45), at(0.78, 0.75)};
        // DeuxEtUn, Default and every other arrangement of three give two in chief and one below.
        default:
            return {at(0.28, 0.25), at(0.72, 0.25), at(0.5, 0.7)};
        }
    case 4:
        size = span * 0.34;
        return {at(0.28, 0.25), at(0.72, 0.25), at(0.28, 0.68), at(0.72, 0.68)};
    case 5:
        size = span * 0.28;
        return {at(0.22, 0.2), at(0.78, 0.2), at(0.5, 0.46), at(0.22, 0.72), at(0.78, 0.72)};
    case 6:
        size = span * 0.26;
        if (c.arrangement == Arrangement::EnOrle)
            return {at(0.15, 0.2), at(0.5, 0.08), at(0.85, 0.2),
                    at(0.15, 0.6), at(0.85, 0.6), at(0.5, 0.88)};
        return {at(0.2, 0.18),  at(0.5, 0.18),  at(0.8, 0.18),
                at(0.35, 0.48), at(0.65, 0.48), at(0.5, 0.76)};
    // Zero and seven or more charges fall through to the general layout; zero yields no points.
    default:
        break;
    }
    // Many charges: rows, or an orle along the border.
    std::vector<QPointF> points;
    // A large orle lies on an ellipse with radii 38 and 46 around the fixed point (50, 55.2),
    // starting at the top; it ignores the box.
    if (c.arrangement == Arrangement::EnOrle) {
        size = span * 0.17;
        const QPointF centre(W / 2, H * 0.46);
        for (int i = 0; i < c.number; ++i) {
            const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / c.number;
            points.push_back(centre + QPointF(38 * std::cos(a), 46 * std::sin(a)));
        }
        return points;
    }
    // Rows hold three charges each, and a short last row is centred. Seven charges give rows of 3,
    // 3 and 1, each charge sized span × 0.8 / 3, and the rows are spread over 0.9 of the height.
    const int perRow = 3;
    const int rows = (c.number + perRow - 1) / perRow;
    size = span * 0.8 / std::max(rows, perRow);
    int left = c.number;
    for (int r = 0; r < rows; ++r) {
        const int inRow = std::min(perRow, left);
        for (int i = 0; i < inRow; ++i)
            points.push_back(at((i + 1.0) / (inRow + 1.0), (r + 0.5) / rows * 0.9));
        left -= inRow;
    }
    return points;
}

// Where the charges that go with an ordinary stand.
std::vector<QPointF> placeAround(const Arms &arms, const Charge &c, double top, double &size)
{
    // Positions are fixed logical x values and fractions of the height below the chief; size is 15
    // unless a case sets it.
    auto y = [&](double fy) { return top + fy * (H - top); };
    size = 15;
    switch (arms.ordinary) {
    case Ordinary::Chevron:
        // Two charges sit in chief and six go three above, three below. Any other number gets the
        // three points of a 2 and 1.
        if (c.number == 2)
            return {{24, y(0.16)}, {76, y(0.16)}};
        if (c.number == 6) {
            size = 11;
            return {{14, y(0.14)}, {50, y(0.08)}, {86, y(0.14)},
                    {35, y(0.82)}, {65, y(0.82)}, {50, y(0.92)}};
        }
        return {{22, y(0.18)}, {78, y(0.18)}, {50, y(0.82)}};
    case Ordinary::Fasce:
        // Any number other than 2 or 6 gets the three points of a 2 and 1.
        if (c.number == 2)
            return {{50, y(0.17)}, {50, y(0.8)}};
        if (c.number == 6) {
            size = 11;
            return {{20, y(0.17)}, {50, y(0.17)}, {80, y(0.17)},
                    {33, y(0.74)}, {67, y(0.74)}, {50, y(0.88)}};
        }
        return {{28, y(0.17)}, {72, y(0.17)}, {50, y(0.8)}};
    case Ordinary::Bande:
        // A pair sits in sinister chief and dexter base; any other number gets these six points.
        if (c.number == 2)
            return {{72, y(0.2)}, {28, y(0.72)}};
        size = 11;
        return {{60, y(0.08)}, {80, y(0.2)}, {86, y(0.4)},
                {14, y(0.5)},  {22, y(0.7)}, {40, y(0.84)}};
    case Ordinary::Barre:
        if (c.number == 2)
            return {{28, y(0.2)}, {72, y(0.72)}};
        size = 11;
        return {{40, y(0.08)}, {20, y(0.2)}, {14, y(0.4)},
                {86, y(0.5)},  {78, y(0.7)}, {60, y(0.84)}};
    case Ordinary::Croix:
        // The cross and the saltire give four points, one per space between the arms, for any
        // number.
        return {{21, y(0.17)}, {79, y(0.17)}, {24, y(0.72)}, {76, y(0.72)}};
    case Ordinary::Sautoir:
        return {{50, y(0.1)}, {16, y(0.45)}, {84, y(0.45)}, {50, y(0.8)}};
    case Ordinary::Pal:
        size = 18;
        return {{18, y(0.42)}, {82, y(0.42)}};
    default:
        break;
    }
    // Around a main charge: two in chief, one in base.
    if (c.number == 3)
        return {{20, y(0.12)}, {80, y(0.12)}, {50, y(0.86)}};
    return {{20, y(0.12)}, {80, y(0.12)}};
}

// Charges lying on an ordinary, along it.
std::vector<QPointF> placeOn(const Arms &arms, int n, double top, double &size)
{
    auto y = [&](double fy) { return top + fy * (H - top); };
    std::vector<QPointF> points;
    size = 11;
    for (int i = 0; i < n; ++i) {
        // f spreads the charges evenly from 0 to 1 along the piece, and a single one sits at 0.5.
        // Three charges on a fess stand at x = 15, 50 and 85.
        const double f = n == 1 ? 0.5 : double(i) / (n - 1);
        switch (arms.ordinary) {
        case Ordinary::Fasce:
            points.push_back({15 + 70 * f, y(0.49)});
            break;
        case Ordinary::Pal:
            points.push_back({50, y(0.12 + 0.7 * f)});
            break;
        case Ordinary::Bande:
            // y follows the 50° slope of the bend across the 56-unit run of x.
            points.push_back(
                {22 + 56 * f, y(0.45) + (f - 0.5) * 56 * std::tan(50 * std::numbers::pi / 180)});
            break;
        case Ordinary::Barre:
            points.push_back(
                {22 + 56 * f, y(0.45) - (f - 0.5) * 56 * std::tan(50 * std::numbers::pi / 180)});
            break;
        case Ordinary::Chevron: {
            // The points follow the chevron's legs, which drop 62 over the 55 units from the
            // centre to x = −5 or W + 5, and sit 11 below its upper edge.
            const double apex = y(0.3) + 11;
            const double x = 10 + 80 * f;
            points.push_back({x, apex + std::abs(x - W / 2) * 62 / (W / 2 + 5)});
            break;
        }
        case Ordinary::Croix: {
            const double cy = y(0.42);
            const QPointF cross[] = {{50, cy}, {50, cy - 28}, {50, cy + 32}, {22, cy}, {78, cy}};
            // The order is centre, top, bottom, dexter, sinister; a sixth charge wraps back to the
            // centre.
            points.push_back(cross[i % 5]);
            break;
        }
        case Ordinary::Sautoir: {
            const double cy = y(0.45);
            const QPointF saltire[] = {
                {50, cy}, {28, cy - 26}, {72, cy - 26}, {28, cy + 26}, {72, cy + 26}};
            points.push_back(saltire[i % 5]);
            break;
        }
        default:
            // Any other ordinary puts every charge at the same point.
            points.push_back({50, y(0.45)});
            break;
        }
    }
    return points;
}

// Charges strewn over an area: "semé de fleurs de lys".
void paintSeme(QPainter &painter, const Charge &c, const QRectF &box, const Ground &ground)
{
    Charge one = c;
    one.number = 1;
    const double step = 20;
    int row = 0;
    // Rows are 10 apart, and every other row is shifted 10 to the right. Charges are 20 apart
    // within a row at size 9. The loops run past the right and bottom edges so cut charges still
    // show, and the clip trims them.
    for (double y = box.top() + step / 4; y < box.bottom() + step / 2; y += step / 2, ++row) {
        for (double x = box.left() + (row % 2 ? step / 2 : 0); x < box.right() + step / 2;
             x += step)
            paintCharge(painter, one, {x, y}, step * 0.45, ground);
    }
}

// Declared ahead because paintParts and paintSurLeTout call it back.
void paintBody(QPainter &painter, const Arms &arms, const QPainterPath &area);

// Each part of a parted field with its own arms, drawn into its box and cut to its region.
void paintParts(QPainter &painter, const Arms &arms)
{
    const std::vector<Part> regions = partRegions(arms);
    // Only as many parts are drawn as both lists hold; any extra region or part is ignored.
    for (std::size_t k = 0; k < regions.size() && k < arms.parts.size(); ++k) {
        painter.save();
        painter.setClipPath(regions[k].region, Qt::IntersectClip);
        const QRectF &box = regions[k].box;
        // The part's W × H arms are mapped into its box. For a parti half the scale is 0.5 by 1,
        // so the part is squeezed sideways.
        painter.translate(box.left(), box.top());
        painter.scale(box.width() / W, box.height() / H);
        QPainterPath area;
        // The oversized area lets the part's pieces overrun its edges, and the clip set above cuts
        // them back.
        area.addRect(-10, -10, W + 20, H + 20);
        paintBody(painter, arms.parts[k], area);
        painter.restore();
    }
}

// An escutcheon in the middle of the shield.
void paintSurLeTout(QPainter &painter, const Arms &arms)
{
    painter.save();
    // At scale 0.36 the escutcheon is 36 × 43.2, with its corner at (32, 36), so its centre is at
    // (50, 57.6).
    painter.translate(W * 0.32, H * 0.3);
    painter.scale(0.36, 0.36);
    painter.setClipPath(shieldPath(), Qt::IntersectClip);
    paintBody(painter, arms, shieldPath());
    // With clipping off, the escutcheon's border stroke is not cut by the escutcheon's own clip.
    painter.setClipping(false);
    painter.strokePath(shieldPath(), QPen(Qt::black, 2));
    painter.restore();
}

// The arms inside the area (the shield, or a box around a part), in logical units.
void paintBody(QPainter &painter, const Arms &arms, const QPainterPath &area)
{
    // The Ground holds this level's arms and area, so counterchanged pieces read this field and
    // not the one of an outer shield.
    const Ground ground{arms, area};
    paintField(painter, arms, area);
    if (!arms.parts.empty())
        paintParts(painter, arms);
    if (arms.seme)
        paintSeme(painter, *arms.seme, area.boundingRect(), ground);
    // A chief takes the top 27%, 32.4 units, and the pieces below are measured from its edge.
    const double top = arms.chief ? H * 0.27 : 0;

    // Principal ordinaries go under the charges. The bordure, canton and orle are drawn further
    // down, after the charges, so they lie over them.
    const bool principal = arms.ordinary != Ordinary::None && arms.ordinary != Ordinary::Bordure &&
                           arms.ordinary != Ordinary::Canton && arms.ordinary != Ordinary::Orle;
    if (principal) {
        const QPainterPath ord = ordinaryPath(arms, top, area);
        fillPiece(painter, ord, arms.ordinaryTincture, arms.ordinaryCounterchanged, ground);
        outline(painter, ord);
        if (arms.onOrdinary) {
            double size = 0;
            for (const QPointF &p : placeOn(arms, arms.onOrdinary->number, top, size))
                paintCharge(painter, *arms.onOrdinary, p, size, ground);
        }
    }
    if (arms.charge) {
        // An accompaniment shrinks the main charges' box to leave room around it for the secondary
        // charges.
        QRectF box(12, top + 8, 76, H - top - 26);
        if (arms.accompaniment)
            box = QRectF(28, top + 24, 44, H - top - 56);
        double size = 0;
        for (const QPointF &p : placeCharges(*arms.charge, box, size))
            paintCharge(painter, *arms.charge, p, size, ground);
    }
    if (arms.accompaniment) {
        double size = 0;
        const Charge &c = arms.accompaniment->charge;
        for (const QPointF &p : placeAround(arms, c, top, size))
            paintCharge(painter, c, p, size, ground);
    }
    if (!principal && arms.ordinary != Ordinary::None) {
        const QPainterPath ord = ordinaryPath(arms, top, area);
        fillPiece(painter, ord, arms.ordinaryTincture, arms.ordinaryCounterchanged, ground);
        outline(painter, ord);
    }
    if (arms.bordure) {
        // A temporary Arms lets ordinaryPath build the bordure ring, with top 0 so it follows the
        // whole area. fillArea is used directly, so this bordure is never counterchanged.
        Arms border;
        border.ordinary = Ordinary::Bordure;
        border.ordinaryLine = arms.bordure->line;
        const QPainterPath path = ordinaryPath(border, 0, area);
        fillArea(painter, path, arms.bordure->tincture);
        outline(painter, path);
    }
    if (arms.chief) {
        QPolygonF poly;
        // The chief's top edge runs above the box, and its lower edge, with its line, runs back at
        // top, so the polygon closes.
        poly << QPointF(-5, -5) << QPointF(W + 5, -5);
        addEdge(poly, top, arms.chief->line, true);
        QPainterPath chief;
        chief.addPolygon(poly);
        chief.closeSubpath();
        chief = chief.intersected(area);
        fillArea(painter, chief, arms.chief->tincture);
        outline(painter, chief);
        // A semé chief is clipped to the chief so the strewn charges stay inside it.
        if (arms.chief->charge && arms.chief->charge->arrangement == Arrangement::Seme) {
            painter.save();
            painter.setClipPath(chief, Qt::IntersectClip);
            paintSeme(painter, *arms.chief->charge, chief.boundingRect(), ground);
            painter.restore();
        } else if (arms.chief->charge) {
            const Charge &c = *arms.chief->charge;
            // Charges in chief are the smaller of 0.7 × top and 70 / number. Three under a
            // 32.4-unit chief get min(22.68, 23.3) = 22.68, at x = 25, 50 and 75.
            const double size = std::min(top * 0.7, 70.0 / c.number);
            for (int i = 0; i < c.number; ++i)
                paintCharge(painter, c, {W * (i + 1) / (c.number + 1.0), top / 2}, size, ground);
        }
    }
    switch (arms.brisure) {
    case Brisure::None:
        break;
    case Brisure::Lambel: {
        // A 56 × 5 bar with three pendants 20 apart.
        QPainterPath lambel = rect(22, 7, 56, 5);
        for (int i = 0; i < 3; ++i)
            lambel.addPath(polygon({{27.0 + i * 20, 12},
                                    {33.0 + i * 20, 12},
                                    {35.0 + i * 20, 22},
                                    {25.0 + i * 20, 22}}));
        lambel = merged(lambel);
        fillArea(painter, lambel, arms.brisureTincture);
        outline(painter, lambel);
        break;
    }
    case Brisure::Baton: {
        // The baton is a 7-thick band at the bend's 50° slope through the middle of the shield.
        const QPainterPath baton = bandPath(W / 2, H * 0.45, 50, 7).intersected(area);
        fillArea(painter, baton, arms.brisureTincture);
        outline(painter, baton);
        break;
    }
    case Brisure::Etoile: {
        Charge star;
        star.kind = ChargeKind::Etoile;
        star.tincture = arms.brisureTincture;
        // The star is drawn in the middle of the chief at size 12, with the default charge fields.
        paintCharge(painter, star, {W / 2, 10}, 12, ground);
        break;
    }
    }
    // The escutcheon comes last, over everything else; only the first entry is drawn.
    if (!arms.surLeTout.empty())
        paintSurLeTout(painter, arms.surLeTout.front());
}

} // namespace

namespace {

// The shield with its logical box's corner at origin, scaled by scale.
void paintScaled(QPainter &painter, const Arms &arms, QPointF origin, QSizeF scale)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(origin);
    painter.scale(scale.width(), scale.height());
    // The shield clip cuts every piece that overruns the logical box.
    painter.setClipPath(shieldPath(), Qt::IntersectClip);
    paintBody(painter, arms, shieldPath());
    // The clip goes off before the outline is stroked, so the stroke is not cut in half by the
    // shield's own edge.
    painter.setClipping(false);
    painter.strokePath(shieldPath(), QPen(Qt::black, 1.4));
    painter.restore();
}

} // namespace

void paintShield(QPainter &painter, const Arms &arms, const QRectF &target)
{
    // The x and y scales are set separately, so a target whose sides are not 100:120 stretches the
    // shield.
    paintScaled(painter, arms, target.topLeft(), {target.width() / W, target.height() / H});
}

QImage paintArms(const Arms &arms, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The scale is uniform, with a 10% margin, and the shield is centred. A 220 × 264 image gives
    // scale 2 and a 200 × 240 shield with its corner at (10, 12).
    const double scale = std::min(width / (W * 1.1), height / (H * 1.1));
    paintScaled(painter, arms, {(width - W * scale) / 2, (height - H * scale) / 2}, {scale, scale});
    return image;
}

QImage shieldImage(const Arms &arms, int width)
{
    // The height follows the 100:120 box, so a width of 50 gives 60, and the corners outside the
    // shield stay transparent.
    QImage image(width, shieldHeight(width), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintShield(painter, arms, QRectF(0, 0, width, image.height()));
    return image;
}

int shieldHeight(int width)
{
    // lround rounds to the nearest pixel instead of truncating.
    return int(std::lround(width * H / W));
}

} // namespace armorist::heraldry
