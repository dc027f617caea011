/*
 * Lays out the strip of a stereo bus as a sequence of calls to a StripBuilder, one for each block
 * of controls. The builder is needed only during construction; what stays is the widgets and the
 * label that setLayerNumber() writes to.
 */
#include "addons/vx9t_editor_MainStereo_addon/CMastStereo.h"

#include "addons/common/Channels.h"
#include "addons/common/strips/StripBuilder.h"
#include "widgets/controls/CHotspotLabel.h"

CMastStereo::CMastStereo(QWidget* parent, const char* name) : TStrip(parent, name, "frame3", {79, 494})
{
    // The bound channel is the left side and its partner the right. Lists with two names below
    // follow this order.
    StripBuilder rows(*this, {.sides = {Channels::kBoundField, Channels::kPartnerField},
                              .element = "Stereo",
                              .images = "vx9t_mste_mstr_",
                              .sendImages = "vx9t_mste_layr_"});

    rows.equaliser({"Equalizer", 46, "vx9t_mste_mstr_bak_stereo_eq.png"}, "onofEq",
                   {"eqEq", "kStereoEQ;", "vx9t_mste_bak_mix_eq_gr.png"});
    rows.compressor({"Compressor", 24, "vx9t_mste_mstr_bak_stereo_comp.png"}, {"onofComp"}, {"metComp"},
                    "kMeterStereoRaw/kMeterOutCompGR");
    rows.insert({"Insert", 13, "vx9t_mste_mstr_bak_stereo_insert.png"}, "onofInsert");
    rows.delay({"Delay", 26, "vx9t_mste_mstr_bak_stereo_delay.png"}, {"onofDelayL", "onofDelayR"},
               {"txtsldDelayL", "txtsldR"}, kPaleOnBlue);
    // Keeps the channel label, which setLayerNumber() reaches through label().
    setLabel(rows.channelLabel({"Channel_No", 14, "vx9t_mste_mstr_bak_stereo_number.png"}, "hotChannel"));

    constexpr char kSendsBackground[] = "vx9t_mste_mstr_bak_stereo_matrix_all.png";
    // Held because the block for the right channel is placed beside this one. The two addresses
    // differ only in their prefix, FEk for the left and FDk for the right.
    CCompositeAux* leftSends =
        rows.sends({"CompositeAuxL", 77, kSendsBackground},
                   {"FEkStereoToMatrixLevel/kToMatrix%1Level", CCompositeAux::eMix, kMatrixSendLayers});
    rows.sendsBeside(*leftSends, {"CompositeAuxR", 77, kSendsBackground},
                     {"FDkStereoToMatrixLevel/kToMatrix%1Level", CCompositeAux::eMix, kMatrixSendLayers});

    // One dial and one value label serve both channels, as a balance belongs to the pair.
    rows.pan({"Pan", 52, "vx9t_mste_mstr_bak_stereo_balance.png"}, "Balance",
             {.names = {"dialPan"},
              .parameter = "kStereoBalance/kBalance",
              .image = "vx9t_mste_mstr_knb_center_71.png",
              .firstSide = 1},
             {"lblPan"}, {.well = kBlueWell});
    // The select keys, name editors and meters come in twos, left first, whereas the on key,
    // fader, level and cue key are single and act for the bus as a whole.
    rows.faderSection(
        {"Fader", 248, "vx9t_mste_mstr_bak_stereo_rest.png"},
        {
            .selectKeys = {"onofSelectL", "onofSelectR"},
            .onKey = "onofIn",
            .fader = "fadMainFader",
            .level = "lblFader",
            .cueKey = "cOnOffButton63",
            .nameEditors = {"edNameL", "edNameR"},
            .meters = {"cMeter14", "cMeter15"},
            .nameElement = "kNameStereoOutModule",
            .meterPoint = "kMeterStereoRaw/kMeterOutPostOn",
            .capImage = "vx9t_mste_mstr_fdr_level.png",
            .groups = outputGroupLamps(
                "00kStereoGroup/kMuteAssign;0100kSetupRecallSafeStereo/kRecallSafeOn;0100kMuteSafeStereo/kMuteSafeOn",
                12, "27;108"),
            .selectOffset = Channels::kStereoOuts.first,
            .openerOffset = Channels::kStereoOuts.first,
            .faderHeight = 173,
            .levelColours = kPaleOnBlue,
            .nameColours = kPinkOnDarkBlue,
        });
}

void CMastStereo::setLayerNumber(int number)
{
    static const QStringList kLetters{"A", "B", "C", "D"};
    // Numbers count from 1: 1 gives STEREO A and 4 gives STEREO D. A number outside 1 to 4, such
    // as 0 or 5, gives STEREO ? instead of reading past the list.
    label().setText("STEREO " + kLetters.value(number - 1, "?"));
}
