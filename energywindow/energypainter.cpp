#include "energypainter.h"

#include "core/experiment.h"
#include "energy/energytext.h"
#include "light/spectrum.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// The scale holds the bluest photon (3.28 eV) above the metal's bound
// level and a little of the metal below it; a higher hill runs off the top.
constexpr double lowestEnergy = -0.6;
constexpr double highestEnergy = 4.2;

const QColor metalFill(200, 200, 200);
const QColor hillFill(255, 225, 225);
const QColor hillLine(190, 0, 0);
const QColor kineticLine(0, 120, 0);
const QColor measuredLine(0, 0, 190);

struct Frame
{
    QRect area;
    double y(double energy) const
    {
        return area.bottom() - (energy - lowestEnergy) / (highestEnergy - lowestEnergy) * area.height();
    }
    double x(double fraction) const { return area.left() + fraction * area.width(); }
};

void arrowHead(QPainter& painter, QPointF tip, QPointF from, double size)
{
    const QLineF back(tip, from);
    QLineF side = back;
    side.setLength(size);
    QLineF one = side, other = side;
    one.setAngle(back.angle() + 25);
    other.setAngle(back.angle() - 25);
    painter.drawLine(one);
    painter.drawLine(other);
}

// A vertical bracket from one energy to the other, with its ends marked.
void bracket(QPainter& painter, double x, double top, double bottom)
{
    painter.drawLine(QPointF(x, top), QPointF(x, bottom));
    painter.drawLine(QPointF(x - 4, top), QPointF(x + 4, top));
    painter.drawLine(QPointF(x - 4, bottom), QPointF(x + 4, bottom));
}

void text(QPainter& painter, const QRectF& box, int flags, const QString& words)
{
    painter.drawText(box, flags | Qt::TextWordWrap, words);
}

} // namespace

bool EnergyPicture::operator==(const EnergyPicture& other) const
{
    const auto same = [](const std::optional<MeasuredStopping>& a, const std::optional<MeasuredStopping>& b) {
        return a.has_value() == b.has_value()
            && (!a || (a->voltage == b->voltage && a->low == b->low && a->high == b->high));
    };
    const EnergyDiagram& a = diagram;
    const EnergyDiagram& b = other.diagram;
    return a.photon == b.photon && a.work == b.work && a.kinetic == b.kinetic && a.retarding == b.retarding
        && a.outcome == b.outcome && a.lightOn == b.lightOn && a.colour == b.colour && same(measured, other.measured);
}

void paintEnergyDiagram(QPainter& painter, const QRect& area, const EnergyPicture& picture, const QLocale& locale)
{
    const EnergyDiagram& d = picture.diagram;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height();

    // The sentence below, the diagram above it.
    const QRectF sentenceBox(area.left() + 8, area.bottom() - 3 * line - 6, area.width() - 16, 3 * line + 2);
    const Frame f{QRect(area.left() + 8, area.top() + int(line) + 8, area.width() - 16,
                        int(sentenceBox.top()) - area.top() - int(line) - 16)};
    // A hill higher than the scale runs off the top.
    painter.setClipRect(QRectF(area.left(), area.top(), area.width(), sentenceBox.top() - area.top()));

    const double metalRight = f.x(0.36);
    const double emitter = f.x(0.40);
    const double collector = f.x(0.86);
    const double bound = f.y(0);
    const double free = f.y(d.work);
    const double photonTop = f.y(d.photon);

    // The metal: its electrons fill it up to the most loosely bound.
    painter.fillRect(QRectF(QPointF(f.area.left(), bound), QPointF(metalRight, f.area.bottom())), metalFill);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawLine(QPointF(f.area.left(), bound), QPointF(metalRight, bound));
    painter.setPen(Qt::black);
    text(painter, QRectF(f.area.left() + 4, bound + 2, metalRight - f.area.left() - 8, f.area.bottom() - bound - 2),
         Qt::AlignLeft | Qt::AlignTop, energytext::boundLevel());
    text(painter, QRectF(f.area.left() + 4, bound, metalRight - f.area.left() - 8, f.area.bottom() - bound - 2),
         Qt::AlignHCenter | Qt::AlignBottom, energytext::metal());

    // The free level, W above: from the metal to the emitting plate.
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawLine(QPointF(f.area.left(), free), QPointF(emitter, free));
    painter.setPen(Qt::black);
    // The photon's words stand just above its arrow: where that is near
    // the free level, the level goes without its name.
    if (std::abs(photonTop - free) > line + 6)
        text(painter, QRectF(f.area.left() + 4, free - line - 2, metalRight - f.area.left(), line),
             Qt::AlignLeft | Qt::AlignBottom, energytext::freeLevel());
    const double workX = f.x(0.03);
    bracket(painter, workX, free, bound);
    const double photonX = f.x(0.24);
    text(painter, QRectF(workX + 8, std::min(free, bound) + 2, photonX - workX - 20, std::abs(bound - free) - 4),
         Qt::AlignLeft | Qt::AlignVCenter, energytext::workFunction(d.work, locale));

    // The plates, and the hill of the retarding energy between them.
    painter.setPen(QPen(Qt::darkGray, 4));
    painter.drawLine(QPointF(emitter, f.area.top()), QPointF(emitter, f.area.bottom()));
    painter.drawLine(QPointF(collector, f.area.top()), QPointF(collector, f.area.bottom()));
    const double hillTop = f.y(d.work + d.retarding);
    QPainterPath hill;
    hill.moveTo(emitter, free);
    hill.lineTo(collector, hillTop);
    hill.lineTo(collector, free);
    hill.closeSubpath();
    painter.fillPath(hill, hillFill);
    painter.setPen(QPen(hillLine, 2));
    painter.drawLine(QPointF(emitter, free), QPointF(collector, hillTop));
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawLine(QPointF(emitter, free), QPointF(collector, free));
    painter.setPen(hillLine);
    bracket(painter, collector + 8, hillTop, free);
    text(painter, QRectF(emitter + 8, free + 4, collector - emitter - 16, 2 * line + 2), Qt::AlignRight | Qt::AlignTop,
         energytext::retarding(d.retarding, locale));

    // The photon: hf up from the bound level, in the light's colour; an
    // outline while the light is off.
    const QColor colour = QColor::fromRgb(toQRgb(colourOfIndex(colourIndexAt(d.colour))));
    QPainterPath arrow;
    arrow.moveTo(photonX - 3, bound);
    arrow.lineTo(photonX - 3, photonTop + 12);
    arrow.lineTo(photonX - 8, photonTop + 12);
    arrow.lineTo(photonX, photonTop);
    arrow.lineTo(photonX + 8, photonTop + 12);
    arrow.lineTo(photonX + 3, photonTop + 12);
    arrow.lineTo(photonX + 3, bound);
    arrow.closeSubpath();
    if (d.lightOn)
        painter.fillPath(arrow, colour);
    painter.setPen(QPen(d.lightOn ? colour.darker(130) : colour, 1.5));
    painter.drawPath(arrow);
    painter.setPen(Qt::black);
    text(painter, QRectF(f.area.left(), photonTop - line - 4, collector - f.area.left(), line + 2),
         Qt::AlignLeft | Qt::AlignBottom, energytext::photon(d.photon, locale));

    if (d.outcome == EnergyOutcome::NoElectron) {
        text(painter, QRectF(photonX + 12, free - 2 * line - 4, emitter - photonX - 14, 2 * line + 2),
             Qt::AlignLeft | Qt::AlignBottom, energytext::noElectronLeaves());
    } else {
        // What is left to the electron, and where that takes it.
        painter.setPen(QPen(kineticLine, 2));
        const double keX = f.x(0.33);
        bracket(painter, keX, photonTop, free);
        text(painter, QRectF(emitter + 8, photonTop - 2 * line - 4, f.area.right() - emitter - 8, 2 * line),
             Qt::AlignLeft | Qt::AlignBottom, energytext::kinetic(d.kinetic, locale));
        double reach = 1;
        if (d.outcome == EnergyOutcome::TurnsBack)
            reach = d.kinetic / d.retarding;
        else if (d.outcome == EnergyOutcome::TurnsBackEarly)
            reach = 0.97;
        const double end = emitter + reach * (collector - emitter);
        painter.setPen(QPen(kineticLine, 2, d.outcome == EnergyOutcome::TooSlow ? Qt::DotLine : Qt::SolidLine));
        painter.drawLine(QPointF(emitter, photonTop), QPointF(end, photonTop));
        painter.setPen(QPen(kineticLine, 2));
        if (d.outcome == EnergyOutcome::Reaches) {
            arrowHead(painter, QPointF(collector, photonTop), QPointF(emitter, photonTop), 10);
        } else if (d.outcome != EnergyOutcome::TooSlow) {
            // Turned back: down the far side of the meeting point and home.
            const double back = photonTop + 8;
            painter.drawArc(QRectF(end - 4, photonTop, 8, 8), 90 * 16, -180 * 16);
            painter.drawLine(QPointF(end, back), QPointF(end - std::min(60.0, end - emitter), back));
            arrowHead(painter, QPointF(end - std::min(60.0, end - emitter), back), QPointF(end, back), 8);
        }
    }

    // The student's own stopping voltage, on the collector's side of the
    // hill, with the bracket of the readings it lies between.
    if (picture.measured) {
        const MeasuredStopping& m = *picture.measured;
        painter.setPen(QPen(measuredLine, 2));
        const double markX = collector + 18;
        bracket(painter, markX, f.y(d.work + m.high), f.y(d.work + m.low));
        const double mark = f.y(d.work + m.voltage);
        painter.drawLine(QPointF(markX - 7, mark), QPointF(markX + 7, mark));
        painter.setPen(QPen(measuredLine, 1, Qt::DotLine));
        painter.drawLine(QPointF(emitter, mark), QPointF(markX, mark));
        painter.setPen(measuredLine);
        // Above the kinetic energy's words, which stand above its level.
        const double above = std::min(mark, d.outcome == EnergyOutcome::NoElectron ? mark : photonTop) - 2 * line - 6;
        text(painter, QRectF(photonX + 12, above - 2 * line, collector - photonX - 20, 2 * line),
             Qt::AlignRight | Qt::AlignBottom, energytext::measured(m, locale));
    }

    painter.setClipping(false);
    painter.setPen(Qt::black);
    text(painter, sentenceBox, Qt::AlignLeft | Qt::AlignVCenter, energytext::verdict(d, locale));
    painter.restore();
}

QImage energyDiagramImage(const QSize& size, const QFont& font, const EnergyPicture& picture, const QLocale& locale)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setFont(font);
    paintEnergyDiagram(painter, image.rect(), picture, locale);
    return image;
}
