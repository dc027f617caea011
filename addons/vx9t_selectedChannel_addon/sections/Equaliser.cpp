/*
 * Builds the EQ section and shows up to eight bands on four strips of dials. For MIX and STEREO a
 * key cell picks the lower or the upper half, and setEightBand() moves the strips to its
 * addresses; inputs and MATRIX stay on the lower half. The outer strips also have a type, and
 * showBandType() makes their Q and gain follow it, reading type and half afresh on each call. The
 * section must be built before it is connected, as the slots use its dials.
 */
#include "addons/common/forms/CSection.h"
#include "addons/vx9t_selectedChannel_addon/ChannelAddresses.h"
#include "addons/vx9t_selectedChannel_addon/FormGrid.h"
#include "addons/vx9t_selectedChannel_addon/selectedChannel.h"
#include "memapi/MemoryAccess.h"
#include "utilities/Questions.h"
#include "utilities/Theme.h"
#include "widgets/graphs/CEqCurve.h"

using namespace Form;

namespace {

/// The shapes of the lowest and the highest band of a half.
enum BandType : int { kPeak, kShelf, kFilter };

constexpr int kBandsPerHalf = 4;
constexpr int kLowStrip = 0;
constexpr int kHighStrip = kBandsPerHalf - 1;
/// One for each band and the last for the high-pass filter.
constexpr int kHandleCount = 9;
/// Link groups up to this one are those of MIX and STEREO, the others those of MATRIX.
constexpr int kEightBandLinks = 6;
constexpr char kUpperHalf[] = "00kBackupKeySelect/kKeySelectEQUpper";

/// The parameter kEQ<band><suffix> of the band that a strip of dials shows in the lower or the upper half.
QString bandAddress(int strip, bool upper, const char* suffix)
{
    // Strip 3 with suffix "F" is kEQ4F in the lower half and, four bands on, kEQ8F in the upper.
    const QString parameter = "kEQ" + QString::number(strip + 1 + (upper ? kBandsPerHalf : 0)) + suffix;
    // Inputs and MATRIX have no bands 5 to 8, so upper addresses leave these kinds unresolved.
    return upper ? eightBandKinds(parameter) : allKinds("EQ", parameter);
}

/// An input has a high-pass filter of its own, so its lowest band offers none.
QString highPassAddress(bool upper)
{
    // In the upper half this is band 5, which inputs lack anyway; in the lower, band 1 is left
    // unresolved for them.
    return upper ? bandAddress(kLowStrip, true, "Type") : outputKinds("EQ", "kEQ1Type");
}

void enable(const DialCell& cell, bool enabled)
{
    cell.dial->setEnabled(enabled);
    cell.display->setEnabled(enabled);
}

} // namespace

void selectedChannel::buildEqualiser()
{
    CSection* section = addSection("eqGroup", Grid::kEqualiser, "EQ", Theme::kGreen);
    addSelector(section, "eqType1", {46, kHeaderY}, "eq_type_1", allKinds("EQ", "kEQType"), 0);
    addSelector(section, "eqType2", {88, kHeaderY}, "eq_type_2", allKinds("EQ", "kEQType"), 1);
    // Both selectors use the same key cell, 0 for lower and 1 for upper; the other kinds have one
    // half, so the choice is disabled for them.
    enableFor(kEightBandKinds, {addSelector(section, "eqLower", {236, kHeaderY}, "eq_lower", kUpperHalf, 0),
                                addSelector(section, "eqUpper", {290, kHeaderY}, "eq_upper", kUpperHalf, 1)});
    COnOffButton* flat = addPushButton(section, "eqFlat", Grid::kProcessorExtra, "flat");
    connect(flat, &QAbstractButton::clicked, this, &selectedChannel::resetEQ);
    m_eqLibraryButton = addPushButton(section, "eqLibraryButton", Grid::kProcessorLibrary, "library");
    addSwitch(section, "eqOn", Grid::kProcessorOn, "on_green", allKinds("EQ", "kEQOn"));

    auto* curve = add<CEqCurve>(section, "Equalizer", {6, 21, 224, 123});
    curve->setPixmap(loadImage("eq_curve"));
    curve->setHandleImage(loadImage("eq_handles"));
    curve->setnHandleImages(kHandleCount);
    curve->setNamedAddress(kEqualisers);

    buildEqLinks(section);
    buildEqBands(section);
}

void selectedChannel::buildEqLinks(QWidget* section)
{
    constexpr QPoint kPlace{6, 149};
    showFor(kInputSide,
            {addLinkGroup(section, "eqLinkGroup", "elink_%1", kPlace, "green_%1", "FEkInputEQLink/kLink").first});
    const auto [group, buttons] =
        addLinkGroup(section, "eqLinkGroupOut", "elink_%1Out", kPlace, "green_%1", outputKinds("EQLink", "kLink"));
    showFor(kOutputSide, {group});
    // The group as a whole is for all outputs, and its buttons then divide: link goes up after the
    // comparison, so buttons 1 to 6 go to MIX and STEREO and 7 onwards to MATRIX.
    for (int link = 1; COnOffButton * button : buttons)
        showFor(link++ <= kEightBandLinks ? kEightBandKinds : kMatrix, {button});
}

void selectedChannel::buildEqBands(QWidget* section)
{
    constexpr int kTop = 33;
    constexpr int kLinePitch = 34;
    constexpr int kDisplayWidth = 38;
    struct Column {
        // A pointer to a member lets one loop fill the Q, frequency and gain cells of every strip.
        DialCell EqBand::*cell;
        const char* suffix;
        Table::Id table;
        const char* caption;
        const char* image;
        int x;
    };
    constexpr Column kColumns[] = {
        {&EqBand::q, "Q", Table::Q, "Q", "knb_green", 279},
        {&EqBand::frequency, "F", Table::Frequency, "FREQ", "knb_green", 352},
        {&EqBand::gain, "G", Table::EqGain, "GAIN", "knb_green_centre", 425},
    };

    add<QLabel>(section, "eqBandLow", {236, kTop, 14, kBandsPerHalf * kLinePitch - 3})
        ->setPixmap(loadImage("eq_bands_1"));
    m_upperBandNumbers = addStateDisplay(section, "eqBandHigh", {236, kTop}, "eq_bands_5", 1);
    for (const Column& column : kColumns) {
        const QString name = QString("eq") + column.suffix;
        const int displayX = column.x + kKnobSize.width();
        addCaption(section, name + "Text", {displayX, kTop - 6, kDisplayWidth, kCaptionHeight}, column.caption);
        for (int strip = 0; strip < kBandsPerHalf; ++strip) {
            const int y = kTop + strip * kLinePitch;
            // All dials start on the lower half; setEightBand() rebinds them later.
            const DialRow row{name + '_' + QString::number(strip + 1),
                              bandAddress(strip, false, column.suffix),
                              column.table,
                              {},
                              column.image};
            DialCell& cell = m_eqBands[strip].*column.cell =
                                 addDial(section, row, {column.x, y}, {displayX, y + 9, kDisplayWidth, kDisplayHeight});
            cell.dial->setAccessibleName(column.caption);
        }
    }

    const auto addShape = [&](const char* name, int strip, BandType type, const char* image) {
        // Shelf and filter of a strip sit one above the other: on the highest strip at 135 and
        // 151.
        const QPoint place(253, kTop + strip * kLinePitch + (type == kShelf ? 0 : 16));
        // Both selectors of a strip share its type cell, one for value 1 and one for value 2,
        // which leaves 0, a peak, for neither.
        return addSelector(section, name, place, image, bandAddress(strip, false, "Type"), type, Release::ByItself);
    };
    m_eqBands[kLowStrip].shelf = addShape("eqShelfLow", kLowStrip, kShelf, "low_shelf");
    m_eqBands[kLowStrip].filter = addShape("eqHPF", kLowStrip, kFilter, "high_pass");
    m_eqBands[kHighStrip].shelf = addShape("eqShelfHigh", kHighStrip, kShelf, "high_shelf");
    m_eqBands[kHighStrip].filter = addShape("eqLPF", kHighStrip, kFilter, "low_pass");
}

void selectedChannel::connectEqualiser()
{
    watch(kUpperHalf, -1, &selectedChannel::upperModeChanged);
    // Both halves are watched from the start, so the watches need no change when the strips move.
    for (const bool upper : {false, true}) {
        watch(bandAddress(kHighStrip, upper, "Type"), 0, &selectedChannel::upperEQTypeChanged);
        watch(bandAddress(kLowStrip, upper, "Type"), 0, &selectedChannel::lowerEQTypeChanged);
    }
}

int selectedChannel::eqUpperHalf() const
{
    // The key cell may say upper while an input or a MATRIX is shown, so the kind decides first.
    return shownKind() & kEightBandKinds ? read(kUpperHalf) : 0;
}

void selectedChannel::updateEightBand(bool eightBandChannel)
{
    setEightBand(eightBandChannel && eqUpperHalf() != 0);
}

void selectedChannel::upperModeChanged(int upper)
{
    // Inputs and MATRIX are on the lower half already and stay there.
    if (shownKind() & kEightBandKinds)
        setEightBand(upper == 1);
}

void selectedChannel::setEightBand(bool upper)
{
    for (int strip = 0; strip < kBandsPerHalf; ++strip) {
        const EqBand& band = m_eqBands[strip];
        rebindControl(band.q.dial, bandAddress(strip, upper, "Q"));
        rebindControl(band.frequency.dial, bandAddress(strip, upper, "F"));
        // The gain dial of a band with a type is left to showBandType().
        if (!band.shelf) {
            rebindControl(band.gain.dial, bandAddress(strip, upper, "G"));
            // Strips 1 and 2 end here, as they have no type.
            continue;
        }
        rebindControl(band.shelf, bandAddress(strip, upper, "Type"));
        rebindControl(band.filter, strip == kLowStrip ? highPassAddress(upper) : bandAddress(strip, upper, "Type"));
    }
    // The argument is ignored. These calls bind the gain dials that the loop skipped, and
    // showBandType() asks eqUpperHalf() rather than `upper`, so the key cell must hold the new
    // half by now.
    upperEQTypeChanged(0);
    lowerEQTypeChanged(0);
    m_upperBandNumbers->setVisible(upper);
}

// Both halves report to these slots, so the type that comes with the call may be that of the half not shown.

void selectedChannel::upperEQTypeChanged(int)
{
    showBandType(kHighStrip, "LPFOn");
}

void selectedChannel::lowerEQTypeChanged(int)
{
    showBandType(kLowStrip, "HPFOn");
}

// Fits an outer strip to the type of its band. In the upper half, strip 3 with type 2 gets its
// gain dial bound to kEQ8LPFOn, and with type 0 or 1 to kEQ8G.
void selectedChannel::showBandType(int strip, const char* filterName)
{
    if (!memAPI())
        return;
    const EqBand& band = m_eqBands[strip];
    const bool upper = eqUpperHalf() != 0;
    const int type = read(bandAddress(strip, upper, "Type"), m_shownChannel);
    // Q counts for a peak alone, so a shelf or a filter disables its dial and display.
    enable(band.q, type == kPeak);
    // A filter has no gain: its dial becomes the filter's switch.
    rebindControl(band.gain.dial, bandAddress(strip, upper, type == kFilter ? filterName : "G"));
    band.gain.dial->changeAltAddressMode(type == kFilter);
    band.gain.dial->emitValueChanges(true);
}

void selectedChannel::eqShelfLowEnabled(int shelf)
{
    enable(m_eqBands[kLowStrip].q, !shelf);
    m_eqBands[kLowStrip].frequency.display->setEnabled(!shelf);
}

void selectedChannel::eqShelfHighEnabled(int shelf)
{
    enable(m_eqBands[kHighStrip].q, !shelf);
    m_eqBands[kHighStrip].frequency.display->setEnabled(!shelf);
}

void selectedChannel::resetEQ()
{
    // The answer is for this channel, whatever the desk selects while the question is open.
    const int channel = m_shownChannel;
    // The window can be destroyed while the question is open. `alive` then turns null, and it is
    // tested before memAPI(), so that no member of a dead object is touched.
    const QPointer alive(this);
    if (!NS_Utilities::askYesNo(this, tr("Confirmation"), tr("Reset EQ Gains?")) || !alive || !memAPI())
        return;
    // An EQ's first parameter is the trigger that flattens it.
    writeValue(*memAPI(), cellFor(*memAPI(), kEqualisers, channel), 1);
}
