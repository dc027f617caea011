/*
 * Fills a compressor band from a Row: the picture label becomes the parent of the dials, meters,
 * displays and switches. The dials come from a fixed table whose offsets pick each one's
 * parameter, display table and column, while the meters run from the left edge up to the columns.
 * The knee, and the link where there is one, pair a state display with a push switch, and these go
 * back to the caller in Controls.
 */
#include "addons/common/effects/TollanBand.h"

#include "addons/common/effects/EffectNames.h"
#include "widgets/graphs/CPixmapMeter.h"

namespace TollanBand {
namespace {

constexpr int kKnobPositions = 51;
constexpr int kCaptionY = 4;
constexpr int kKnobY = 14;
constexpr int kLabelY = 46;
constexpr QSize kLabel{52, 12};
/// The band's columns, each a caption wide, from the meters on.
constexpr int kFirstColumn = 64;
// Leaves 6 pixels between captions 52 wide. The last column, 6, starts at 64 + 6 * 58 = 412 and
// ends inside the band's 530.
constexpr int kColumnPitch = 58;
constexpr int kKneeColumn = 1;
constexpr int kLinkColumn = 6;
constexpr QPoint kDisplayInColumn{4, 17};
constexpr QPoint kButtonInColumn{4, 35};
constexpr int kMeterY = 14;
const QColor kLabelGround(44, 43, 40);

// The parameter offset is added to the row's first parameter, but the table offset is subtracted
// from its table base. With a first parameter of 20 and a base of 50, the output dial gets
// parameter 25 and table 48.
struct Dial {
    const char* name;
    int parameterOffset;
    int tableOffset;
    int column;
};

// Parameter offset 1 and column 1 are left out, because the knee takes them with a display and a
// switch instead of a dial.
constexpr Dial kDials[] = {
    {"threshold", 0, 1, 0}, {"attack", 2, 3, 2}, {"release", 3, 4, 3}, {"ratio", 4, 5, 4}, {"output", 5, 2, 5},
};

int columnX(int column)
{
    return kFirstColumn + column * kColumnPitch;
}

void addDial(const Form::Builder& form, QWidget* band, const Row& row, const Dial& dial)
{
    const QString kind = QString::fromLatin1(dial.name);
    const int x = columnX(dial.column);
    CDial* knob = Form::addKnob(form, band,
                                {"tollan_" + kind + "Dial" + row.suffix,
                                 EffectNames::parameter(row.firstParameter + dial.parameterOffset),
                                 row.tableBase - dial.tableOffset, kind, kKnobPositions},
                                {x + (kLabel.width() - Form::kKnobSize.width()) / 2, kKnobY});
    CLabelDisplay* label = Form::addValueLabel(band, "tollan_" + kind + "Label" + row.suffix,
                                               {QPoint(x, kLabelY), kLabel}, Qt::white, kLabelGround);
    label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // Only the ratio keeps its unit: the others are in the band's captions.
    if (kind == "ratio")
        QObject::connect(knob, &CDial::textualValueChange, label, &CLabelDisplay::setText);
    else
        QObject::connect(knob, &CDial::textualValueChange, label, &CLabelDisplay::setTextNoUnit);
}

/// A switch that only reports its clicks.
COnOffButton* addPushSwitch(const Form::Builder& form, QWidget* band, const QString& name, int column,
                            const QString& address = {})
{
    COnOffButton* button =
        Form::addButton(form, band, name, QPoint(columnX(column), 0) + kButtonInColumn, "switch", 2, address);
    button->setToggleButton(false);
    button->setimagesSwapped(true);
    return button;
}

} // namespace

Controls build(QWidget* window, const QString& bandName, int top, const QString& image, const Row& row)
{
    const Form::Builder form(kImagePrefix);
    QLabel* band = Form::addPicture(form, window, bandName, {0, top}, image);
    for (const Dial& dial : kDials)
        addDial(form, band, row, dial);
    // Zero marks the first meter, which starts at 12; each later one starts 5 after the right edge
    // of the one before. QRect::right() is the last pixel inside, so a first meter 10 wide ends at
    // 21 and the next starts at 26, with 4 pixels free between them.
    int meterX = 0;
    for (const Form::MeterRow& meter : row.meters)
        meterX = Form::addPixmapMeter(form, band, meter, {meterX + (meterX ? 5 : 12), kMeterY})->geometry().right();

    const QPoint knee(columnX(kKneeColumn), 0);
    Controls controls{
        form.addStateDisplay(band, row.kneeDisplay, knee + kDisplayInColumn, "knee", 3,
                             EffectNames::parameter(row.firstParameter + 1)),
        addPushSwitch(form, band, "tollan_swKneeButton" + row.suffix, kKneeColumn),
    };
    // Shown, not written: a step before the console's first report goes from 0 to 1.
    controls.knee->setValue(0);
    // Without a link display both link pointers stay null, so a caller has to test them. The
    // link's parameter is a fixed number, not an offset from the row's first one: all bands with a
    // link show and switch the same parameter.
    if (!row.linkDisplay.isEmpty()) {
        constexpr int kLinkParameter = 13;
        controls.link = form.addStateDisplay(band, row.linkDisplay, QPoint(columnX(kLinkColumn), 0) + kDisplayInColumn,
                                             "link", 2, EffectNames::parameter(kLinkParameter));
        controls.linkButton = addPushSwitch(form, band, "tollan_swLinkButton" + row.suffix, kLinkColumn,
                                            EffectNames::parameter(kLinkParameter));
    }
    return controls;
}

} // namespace TollanBand
