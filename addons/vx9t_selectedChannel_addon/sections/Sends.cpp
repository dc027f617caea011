/*
 * Builds the sends of a channel and keeps them in step with bus pairing, bus type and surround
 * mode. matrixLayout creates the cells and reports each through a signal, and the slots collect
 * them in m_sendCells and m_sendPairButtons in the order of creation. That order is the contract
 * for the rest of the code: the cell at index n belongs to bus n, and the button at index n to
 * buses 2n and 2n + 1. Watches set up by connectSends start the updates, which read the current
 * state again. updateMixPoint arranges the section for the kind of channel.
 */
#include "addons/common/SurroundBuses.h"
#include "addons/common/forms/CSection.h"
#include "addons/vx9t_selectedChannel_addon/CSendCell.h"
#include "addons/vx9t_selectedChannel_addon/ChannelAddresses.h"
#include "addons/vx9t_selectedChannel_addon/FormGrid.h"
#include "addons/vx9t_selectedChannel_addon/matrixLayout.h"
#include "addons/vx9t_selectedChannel_addon/selectedChannel.h"
#include "utilities/Theme.h"

using namespace Form;

namespace {

constexpr int kKindsWithSends = kAllKinds & ~kMatrix;

// The input side's sends fill the section. The eight of a MIX or STEREO channel, its send point and its point to
// the stereo bus take the top of it, and the rest is marked absent.
constexpr int kInputPointY = 552;
constexpr int kMixPointY = 239;
constexpr int kPresentSendsHeight = 255;
constexpr int kSectionGap = 4;
// This exact rectangle doubles as a flag: drawAbsentSends compares the section's geometry with it.
constexpr QRect kPresentSends{Grid::kSends.topLeft(), QSize(Grid::kSends.width(), kPresentSendsHeight)};
constexpr QRect kAbsentSends = Grid::kSends.adjusted(0, kPresentSendsHeight + kSectionGap, 0, 0);

QString onChannel(int channel, const char* name)
{
    // Two upper-case hex digits come before the name: channel 10 and "kMixPair/kPair" give
    // "0AkMixPair/kPair".
    return QString::asprintf("%02X%s", channel, name);
}

} // namespace

void selectedChannel::buildSends()
{
    CSection* section = addSection("sendsGroup", Grid::kSends, "SENDS", Theme::kGreen, kKindsWithSends);
    m_sendsSection = section;
    m_sendsTitle = addStateDisplay(section, "matrixLabel", {46, kHeaderY}, "sends_target", 3);

    const auto addGroup = [this](const char* name, QPoint origin, int firstSend, int count) {
        // The layout is a local object, and its connections end with it. The slots must therefore
        // be connected before createGroup, which is when the cells are reported; the returned
        // group outlives the layout.
        matrixLayout layout(this, origin, firstSend, count);
        connect(&layout, &matrixLayout::mixDialCreated, this, &selectedChannel::OnWidgetCreated);
        connect(&layout, &matrixLayout::pairCreated, this, &selectedChannel::OnPairCreated);
        QWidget* group = layout.createGroup();
        group->setObjectName(name);
        return group;
    };
    // Must be built before the second group, or the indexes in m_sendCells would no longer match
    // the bus numbers.
    showFor(kKindsWithSends, {addGroup("firstSends", Grid::kFirstSendGroup, 0, kMatrixCount)});
    showFor(kInputSide, {addGroup("secondSends", Grid::kSecondSendGroup, kMatrixCount, kMixCount - kMatrixCount)});
    buildSendPoints();
}

void selectedChannel::buildSendPoints()
{
    const QString kMatrixPoint = Channels::byPart(
        {"kInputFader", "kMixToMatrixPre/kToMatrixPre", "kMatrixFader", "kStereoToMatrixPre/kToMatrixPre"});
    // Occupies the place of the second group of sends, which is free because that group is shown
    // for the input side only.
    StateDisplayWidget* points = addStateDisplay(this, "mixPointGroup", Grid::kSecondSendGroup, "matrix_point", 1);
    // The three selectors share one address and stand for its values 2, 1 and 0.
    addSelector(points, "preFader", {2, 18}, "point_pre_fader", kMatrixPoint, 2);
    addSelector(points, "postFader", {74, 18}, "point_post_fader", kMatrixPoint, 1);
    addSelector(points, "postOn", {146, 18}, "point_post_on", kMatrixPoint, 0);
    showFor(kMatrixSources, {points});

    // Each two of these resolve for one kind of channel only, so binding leaves the right ones shown.
    constexpr char kPrePoint[] = "FEkInputToMix/kInputToMixLoc";
    const QString kPostPoint = Channels::byPart({"kInputFader", "kMixPostToStereo/kPostToStereo"});
    m_prePostPoint =
        addStateDisplay(this, "mixPrePostPoint", {Grid::kSecondSendGroup.x(), kInputPointY}, "pre_post_point", 2);
    addSelector(m_prePostPoint, "preEq", {82, 0}, "point_pre_eq", kPrePoint, 0);
    addSelector(m_prePostPoint, "pointPreFader", {146, 0}, "point_pre_fader", kPrePoint, 1);
    addSelector(m_prePostPoint, "postPoint", {82, 0}, "point_post_fader", kPostPoint, 1);
    addSelector(m_prePostPoint, "prePostOn", {146, 0}, "point_post_on", kPostPoint, 0);
}

void selectedChannel::OnWidgetCreated(QWidget* cell)
{
    if (auto* send = qobject_cast<CSendCell*>(cell))
        m_sendCells.push_back(send);
}

void selectedChannel::OnPairCreated(QWidget* button)
{
    if (auto* pair = qobject_cast<COnOffButton*>(button))
        m_sendPairButtons.push_back(pair);
}

// Either member of a pair leads to the same button: sends 4 and 5 both give index 2. A number past
// the last pair gives null, so callers have to check.
COnOffButton* selectedChannel::pairButton(int sendNumber) const
{
    const auto pair = size_t(sendNumber / 2);
    return pair < m_sendPairButtons.size() ? m_sendPairButtons[pair] : nullptr;
}

// Returns the odd member of the pair: the button at index 3 gives 7, and pairButton(7) leads back
// to it. An unknown button gives -1, which must be tested for, since -1 / 2 is 0 and pairButton
// would answer with the first button.
int selectedChannel::pairIndexOf(QObject* button) const
{
    const auto found = std::ranges::find(m_sendPairButtons, button);
    return found == m_sendPairButtons.end() ? -1 : 2 * int(found - m_sendPairButtons.begin()) + 1;
}

// Watches MIX and matrix buses alike, whichever kind is on show, so nothing has to be watched anew
// when the channel changes.
void selectedChannel::connectSends()
{
    watch(kSurroundModeAddress, -1, &selectedChannel::busModeChanged);
    watch(kSurroundBusGroupAddress, -1, &selectedChannel::busModeChanged);
    for (int bus = 0; bus < kMixCount; ++bus) {
        watch(onChannel(bus, "kMixType/kMixTypeFix"), -1, &selectedChannel::busModeChanged);
        watch(onChannel(bus, "kMixPair/kPair"), -1, &selectedChannel::syncChangedMixPairs);
    }
    for (int bus = 0; bus < kMatrixCount; ++bus)
        watch(onChannel(bus, "kMatrixPair/kPair"), -1, &selectedChannel::syncChangedMixPairs);
}

void selectedChannel::syncMixPairs()
{
    syncMixPairs(true);
}

// Brings buttons and dials in line with the pair flags of the buses. With everyPair false, pairs
// whose flag is unchanged since the last run are skipped; pass true when the cells may now stand
// for another channel or kind of bus.
void selectedChannel::syncMixPairs(bool everyPair)
{
    const bool toMixes = shownKind() & kInputSide;
    if (!memAPI() || !(toMixes || shownKind() & kMatrixSources))
        return;
    // An empty optional equals neither true nor false, so each cleared pair fails the comparison
    // below and is set up afresh. A changed number of buttons also clears the memory.
    if (everyPair || m_sendPairsShown.size() != m_sendPairButtons.size())
        m_sendPairsShown.assign(m_sendPairButtons.size(), std::nullopt);
    // Steps through the first bus of each pair, and the flag is read there. Cells and buttons are
    // indexed without a check, so they must exist for the full count.
    for (int bus = 0; bus < (toMixes ? kMixCount : kMatrixCount); bus += 2) {
        const bool paired = read(toMixes ? kMixPairFlags : kMatrixPairFlags, bus) == 1;
        std::optional<bool>& shown = m_sendPairsShown[size_t(bus / 2)];
        if (shown == paired)
            continue;
        shown = paired;
        // Only the first cell of a pair changes its role: with buses 4 and 5 paired, the dial of
        // cell 4 turns into the pan and cell 5 is left as it is.
        CSendCell* cell = m_sendCells[size_t(bus)];
        m_sendPairButtons[size_t(bus / 2)]->setOn(paired);
        rebindControl(cell->dial(), cell->dialAddress(paired));
        cell->showAsPan(paired);
    }
}

void selectedChannel::updateMixPoint(int kind)
{
    // Title 0 is for the input side, 1 for MIX and 2 for the remaining kinds.
    m_sendsTitle->setValue(kind & kInputSide ? 0 : kind == kMix ? 1 : 2);
    m_prePostPoint->setValue(kind == kMix);
    m_prePostPoint->setVisible(kind & kStereoSources);
    // The input side needs the row below all its sends; a MIX channel has it right under the
    // shortened set.
    m_prePostPoint->move(Grid::kSecondSendGroup.x(), kind & kInputSide ? kInputPointY : kMixPointY);
    m_sendsSection->setGeometry(kind & kMatrixSources ? kPresentSends : Grid::kSends);
    // Repaints the full area, because shrinking the section uncovers the part where the absence
    // mark is drawn.
    update(Grid::kSends);
}

// The visibility test matters for kinds without sends, and the geometry test for the input side,
// whose sends fill the area.
void selectedChannel::drawAbsentSends(QPainter& painter) const
{
    if (m_sendsSection->isVisible() && m_sendsSection->geometry() == kPresentSends)
        CSection::drawAbsence(painter, kAbsentSends, tr("SENDS 9-24"));
}

// The new value is ignored: several addresses lead here, and the mode of a bus depends on more
// than one of them.
void selectedChannel::busModeChanged(int)
{
    updatePreButtons(shownKind());
}

// Output-side channels get all their buttons enabled without a look at the buses. On the input
// side a pair is enabled only if its first bus is variable.
void selectedChannel::updatePreButtons(int kind)
{
    if (!memAPI())
        return;
    // The first bus of two decides for both.
    for (int bus = 0; bus < kMixCount; bus += 2)
        enablePreButtons(bus, !(kind & kInputSide) || busPreMode(bus) == kVariableBus);
}

// Surround comes first: a bus in use for surround counts as such whatever its own type says. Of
// the rest, anything that is not fixed is variable.
int selectedChannel::busPreMode(int bus) const
{
    if (surroundBuses(read(kSurroundModeAddress), read(kSurroundBusGroupAddress)).contains(bus))
        return kSurroundBus;
    return read("FEkMixType/kMixTypeFix", bus) == kFixedBus ? kFixedBus : kVariableBus;
}

void selectedChannel::enablePreButtons(int index, bool enable)
{
    // Takes the cells at index and index + 1, so both have to exist by now.
    for (CSendCell* cell : std::span(m_sendCells).subspan(index, 2))
        cell->setVariable(enable);
}
