/*
 * Builds the strip of one DCA group on a single face image, with each part at a fixed height from
 * the top. Keys, lamps, fader and name editor are made in the constructor, most of them with the
 * console address they belong to. Only the recall safe lamp needs code afterwards, as a second
 * parameter reaches it through a notifier and a slot.
 */
#include "addons/vx9t_masterDCA_addon/CMasterDCA.h"

#include "addons/common/Channels.h"
#include "addons/common/strips/StripBuilder.h"
#include "utilities/Images.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/StateDisplayWidget.h"

using NS_Utilities::loadPixmap;

namespace {

constexpr int kTitleHeight = 15;
constexpr int kMuteKeyY = 18;
constexpr int kSafeLampY = 32;
constexpr int kNominalLampY = 42;
// Covers y 53 to 222, which leaves one row free above the level text at 224.
constexpr QRect kFader{15, 53, 19, 170};
constexpr int kLevelY = 224;
constexpr int kCueKeyY = 236;
constexpr int kNameY = 249;

constexpr int kNominalLevel = 823;
constexpr FieldColours kYellowOnDarkBlue{{255, 255, 0}, kDarkBlueWell};

// The lamp is a child of the row, so Qt deletes it with the row. Only the top left corner of the
// area is used, hence the height of 0.
StateDisplayWidget* addLamp(const StripBuilder& parts, const StripBuilder::Place& place, int y, const char* address,
                            const char* image)
{
    auto* lamp = new StateDisplayWidget(place.row, place.name);
    lamp->setNamedAddress(address);
    lamp->setnSubImages(2);
    lamp->setCombinedImage(loadPixmap(image));
    lamp->move(parts.area(place, y, 0).topLeft());
    return lamp;
}

} // namespace

CMasterDCA::CMasterDCA(QWidget* parent, const char* name) : TStrip(parent, name, "frame190", {38, 263})
{
    StripBuilder parts(*this, {.sides = {Channels::kBoundField}, .element = "DCA", .images = "vx9t_mdca_mstr_"});
    constexpr const char* kFace = "vx9t_mdca_mstr_bak_dca.png";
    auto* face = new TStripRow(&outline(), "frmMain", size());
    face->setBackground(loadPixmap(kFace));
    NS_Utilities::checkImageSize(*face, kFace);

    setLabel(parts.addLabel(face, "hotTitle", {width(), kTitleHeight}), "DCA%1");
    // A click on this key leaves the keyboard focus where it is, for example in the name editor.
    // The fader takes focus by click but not by Tab.
    parts.addKey({face, "onofMute"}, kMuteKeyY, "kDCAMute/kDCAMuteOn", "nsw_mute.png")->setFocusPolicy(Qt::NoFocus);
    // Made before the fader, which takes it as an argument.
    CLabelDisplay* level = parts.addValue({face, "lblFader"}, kLevelY, kWhiteOnDarkBlue);
    parts.addFader({face, "fadFader"}, kFader, "vx9t_mdca_mstr_fdr_level.png", level)->setFocusPolicy(Qt::ClickFocus);
    parts.addKey({face, "cOnOffButton14"}, kCueKeyY, "kSetupCueDCA/kCueOn", "nsw_cue.png")->setFocusPolicy(Qt::NoFocus);
    parts.addNameEditor({face, "edName"}, kNameY, "kDCAName", kYellowOnDarkBlue);

    auto* nominal =
        addLamp(parts, {face, "NominalDisplay"}, kNominalLampY, "FEkDCAFader/kFader", "vx9t_mdca_mstr_dca_nominal.png");
    nominal->setBooleanLogic(true);
    nominal->setCmpValue(kNominalLevel);

    // Two parameters drive this one lamp, and the later report wins.
    m_safeLamp = addLamp(parts, {face, "RecallSafePixmap"}, kSafeLampY, "FEkSceneRecallSafeDCA/kRecallSafeOn",
                         "vx9t_mdca_mstr_dca_recal_safe.png");
    // The strip is the notifier's parent, so Qt deletes it along with the strip.
    auto* setupSafe = new CSimpleNotifier(this);
    setupSafe->setNamedAddress("FEkSetupRecallSafeDCA/kRecallSafeOn");
    connect(setupSafe, &CSimpleNotifier::valueChanged, this, &CMasterDCA::handle_safeRecallLogic);
}

void CMasterDCA::handle_safeRecallLogic(int value)
{
    m_safeLamp->setValue(value);
}
