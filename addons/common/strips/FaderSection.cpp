// The last row of a StripBuilder.

#include "addons/common/AddOnIds.h"
#include "addons/common/Channels.h"
#include "addons/common/strips/StripBuilder.h"
#include "addons/common/strips/StripMetrics.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/CHotspotLabel.h"
#include "widgets/controls/CSelectButton.h"
#include "widgets/controls/CStateDisplayMulti.h"
#include "widgets/controls/EditorOpener.h"
#include "widgets/graphs/CMeter.h"

using namespace StripMetrics;

namespace {

constexpr int kSelectKeyY = 2;
constexpr int kOnKeyY = 15;
constexpr int kFaderY = 29;
constexpr int kGroupLampsY = 35;
constexpr int kMeterHeight = 160;
// The second meter of a stereo strip stands this far to the right of the first.
constexpr int kMeterPitch = 7;
constexpr int kPlainAndAlternativeDefault = 2;

/// Measured from the left edge of the strip's keys.
struct Columns {
    int faderX;
    int faderWidth;
    int meterX;
    int groupLampsX;
};
constexpr Columns kMonoColumns{7, 13, 21, 26};
constexpr Columns kStereoColumns{14, 19, 36, 52};

constexpr int kMainView = 1;
constexpr int kAdditionalView = 2;

} // namespace

// Each meter listens to the channel field of its own side, and the side also shifts it to the
// right.
void StripBuilder::addMeter(const Place& place, QPoint position, const char* point)
{
    auto* meter = new CMeter(place.row, place.name);
    meter->setNamedAddress(address(place.side, point));
    meter->setMeterSelector(CMeter::eMtr_Layer);
    meter->setMeterImage(image("lmt_fader.png"));
    meter->setMeterBgndImage(image("lmt_fader_unlit.png"));
    meter->move(position + QPoint(place.side * kMeterPitch, 0));
}

// One widget draws the whole column. Its main address is the DCA assignment of the left side, so
// an element of "Mix" gives "kMixDCA/kDCAAssign"; the other lamps come from the further addresses.
// The starts and rows in the description must agree with the lamp count and with both pictures.
void StripBuilder::addGroupLamps(TStripRow* row, QPoint position, const GroupLamps& lamps)
{
    auto* column = new CStateDisplayMulti(row, "cStateDisplayMulti1");
    column->setNamedAddress(address(0, element("k%1DCA/kDCAAssign")));
    column->setXtraInfo(lamps.furtherAddresses);
    column->setTtlNumber(lamps.count);
    column->setItemGroups(lamps.groupStarts);
    column->setItemStarts(lamps.groupRows);
    column->setImageHeight(lamps.bandHeight);
    column->setImgOnList(image(lamps.litImage));
    column->setImgOffList(image(lamps.unlitImage));
    column->move(position);
}

// Lays out the row from the top down, each part placed from the one above. A fader 200 high starts
// at 29, so its level lies at 230, and the cue key and the names follow by the heights of value
// and key. The row's own height is not derived from this and has to leave room for all of it.
void StripBuilder::faderSection(const Row& row, const FaderSection& section)
{
    TStripRow* frame = addRow(row, nullptr);
    const Columns& columns = m_kind.sides.size() == 1 ? kMonoColumns : kStereoColumns;
    // A nameless place of side 0 is enough to ask area for the left edge of the keys.
    const int left = area({frame, nullptr}, 0, 0).left();
    const int levelY = kFaderY + section.faderHeight + 1;
    const int cueY = levelY + kValueHeight + 1;
    const int nameY = cueY + kKeyHeight + 1;

    for (const Place& place : places(frame, section.selectKeys)) {
        auto* key = new CSelectButton(frame, place.name);
        // The select keys take the bound and partner fields directly, and not the sides of the
        // strip's kind as address() does.
        key->setNamedAddress(QString(place.side == 0 ? Channels::kBoundField : Channels::kPartnerField) +
                             "kBackupKeySelect/kKeySelectSelCh");
        key->setselBaseOffset(section.selectOffset);
        setUpKey(key, place, kSelectKeyY, imageName("nsw_select.png"));
    }
    addKey({frame, section.onKey}, kOnKeyY, element("k%1On/kChannelOn"), "nsw_on.png")
        ->setOnStateTrigger(COnOffButton::buttonPush);
    CFader* fader =
        addFader({frame, section.fader}, {left + columns.faderX, kFaderY, columns.faderWidth, section.faderHeight},
                 section.capImage, addValue({frame, section.level}, levelY, section.levelColours));
    if (section.hasAlternativeDefault)
        fader->setNumDefaultKind(kPlainAndAlternativeDefault);
    for (const Place& place : places(frame, section.meters))
        addMeter(place, {left + columns.meterX, kFaderY + (section.faderHeight - kMeterHeight) / 2},
                 section.meterPoint);
    addGroupLamps(frame, {left + columns.groupLampsX, kGroupLampsY}, section.groups);
    addKey({frame, section.cueKey}, cueY, element("kSetupCue%1/kCueOn"), "nsw_cue.png");
    for (const Place& place : places(frame, section.nameEditors))
        addNameEditor(place, nameY, section.nameElement, section.nameColours);

    // Both openers need m_label, which is null until addLabel has run, so the label's row has to
    // be built before this one. Held Control selects the additional view, a plain click the main
    // view.
    new EditorOpener(m_label, fader, AddOnIds::kSelectedChannelAddOn, kAdditionalView, Qt::ControlModifier,
                     section.openerOffset);
    new EditorOpener(m_label, fader, AddOnIds::kSelectedChannelAddOn, kMainView, Qt::NoModifier, section.openerOffset);
}
