#include "artwork/Caption.h"
#include "artwork/Drawing.h"
#include "artwork/Painter.h"
#include "widgets/models/reverb/ReverbBox.h"
#include "widgets/models/reverb/ReverbColours.h"
#include "widgets/models/reverb/ReverbKnobTable.h"

#include <QJsonArray>

namespace Artwork {
namespace {

using namespace Reverb;

constexpr int kFontSize = 9;
/// The tracks of the knobs of one line are this far apart.
constexpr int kOneLineHeight = 14;
constexpr int kTwoLineHeight = 25;
/// From the value to the right edge. It makes the low-pass knob 44 wide, which puts its tip on the wall.
constexpr int kMargin = 4;
constexpr int kNameIndent = 11;
constexpr int kArrowLength = 4;

struct Layout {
    QSize size;
    QRect body;
    QRect name;
    Qt::AlignmentFlag nameAlignment;
    QPolygonF arrow;
};

const KnobInfo& knobOf(const QString& imageName)
{
    for (const KnobInfo& knob : kKnobs) {
        if (imageName == QString(kKnobImagePrefix) + knob.image)
            return knob;
    }
    fail("no reverb knob has an image of that name");
}

/// A bar over the rows from `tail` to `point`, pointed at that end, with its middle on the pixel column `x`.
QPolygonF arrow(int x, int tail, int point)
{
    const double middle = x + 0.5;
    const double half = kKnobTip + 0.5;
    const double shoulder = point + (point > tail ? -kArrowLength : kArrowLength);
    return QList<QPointF>{{middle, double(point)},
                          {middle + half, shoulder},
                          {middle + half, double(tail)},
                          {middle - half, double(tail)},
                          {middle - half, shoulder}};
}

Layout layoutOf(const KnobInfo& knob)
{
    const QRect& value = knob.label;
    const int width = value.right() + 1 + kMargin;
    const QRect body(0, 0, width, value.bottom() + 2);
    const QRect firstLine(0, 1, width, value.height());
    if (knob.track().y() == 0) {
        const bool belowBox = knob.trackStart.y() > ReverbBox::kOrigin.y();
        const int bottom = kOneLineHeight - 1;
        return {{width, kOneLineHeight},
                body.adjusted(2 * kKnobTip + 2, 0, 0, 0),
                {kNameIndent, 0, value.left() - kNameIndent, value.height()},
                Qt::AlignLeft,
                belowBox ? arrow(kKnobTip, body.height(), 0) : arrow(kKnobTip, 0, bottom)};
    }
    if (knob.number == kLowFreq) {
        constexpr double kSide = 9;
        return {{width, body.height() + 1},
                body.adjusted(kNameIndent, 0, 0, 0),
                firstLine.adjusted(0, 0, -kMargin, 0),
                Qt::AlignRight,
                QList<QPointF>{{0, 0}, {kSide, 0}, {kSide, kSide}}};
    }
    const int tip = knob.number == kLowPass ? width - kLowPassKnobTip : kKnobTip;
    const int bottom = kTwoLineHeight - 1;
    return {{width, kTwoLineHeight}, body, firstLine, Qt::AlignHCenter, arrow(tip, body.bottom(), bottom)};
}

/// The graph writes the value onto it.
QImage paintReverbKnob(const Row& row)
{
    const KnobInfo& knob = knobOf(row.text("name"));
    const Layout layout = layoutOf(knob);
    const Row cells({{"size", QJsonArray{layout.size.width(), layout.size.height()}}, {"ground", "none"}});
    return paintCells(cells, knob.rows, [&](QPainter& painter, const QRect&, int state) {
        const QColor accents[] = {row.colour("colour", Theme::kBlue), kHighlight, kDisabledText};
        fillRounded(painter, layout.body, state == kDisabledRow ? Theme::kPanel : Theme::kRaised);
        painter.setBrush(accents[state]);
        painter.drawPolygon(layout.arrow);
        drawCaption(painter, layout.name, row.text("text"), {kFontSize, accents[state], true, layout.nameAlignment});
    });
}

const Painter kReverbKnob("reverbKnob", paintReverbKnob);

} // namespace
} // namespace Artwork
