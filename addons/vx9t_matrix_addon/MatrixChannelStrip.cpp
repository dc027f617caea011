/*
 * Builds the strip of one matrix channel from rows: mix and stereo sends, label, equaliser,
 * compressor, insert, delay and fader section. One builder makes them all, so they share its
 * channel side, element name and image prefixes.
 */
#include "addons/vx9t_matrix_addon/MatrixChannelStrip.h"

#include "addons/common/Channels.h"
#include "addons/common/strips/StripBuilder.h"

namespace {

constexpr const char* kStereoSendLayers[] = {"Stereo"};

} // namespace

MatrixChannelStrip::MatrixChannelStrip(QWidget* parent, const char* name)
    : TStrip(parent, name, "wholeStrip", {38, 636})
{
    // Fields left out of the designated initialisers, here and in the fader section, keep their
    // defaults; the level and name colours, for instance, set only the well.
    StripBuilder rows(*this, {.sides = {Channels::kBoundField},
                              .element = "Matrix",
                              .images = "vx9t_mtxl_mstr_",
                              .sendImages = "vx9t_mtxl_layr_"});

    rows.sends({"CompositeAux", 216, "vx9t_mtxl_mstr_bak_matrix_mix_all.png"},
               {"%1kMixToMatrixLevel/@kToMatrix1Level", CCompositeAux::eMatrix, kMixSendLayers});
    // Uses the same composite type as the mix sends, with a list of one layer.
    rows.sends({"Stereo", 40, "vx9t_mtxl_mstr_bak_matrix_stereo.png"},
               {"%1kStereoToMatrixLevel/#kToMatrix1Level", CCompositeAux::eMatrix, kStereoSendLayers});
    // The label made by the builder goes straight to the strip, together with the pattern whose %1
    // takes the number.
    setLabel(rows.channelLabel({"chIndex_Display", 15, "vx9t_mtxl_mstr_bak_matrix_number.png"}), "MTRX%1");
    rows.equaliser({"EQ", 45, "vx9t_mtxl_mstr_bak_matrix_eq.png"}, "eqButton",
                   {"eqCurve", "kMatrixEQ", "vx9t_mtxl_mstr_bak_mix_eq_gr.png"});
    rows.compressor({"Comp", 24, "vx9t_mtxl_mstr_bak_matrix_comp.png"}, {"compButton"}, {"compGRMeter"},
                    "kMeterMatrixRaw/kMeterOutCompGR");
    rows.insert({"Insert", 13, "vx9t_mtxl_mstr_bak_matrix_insert.png"}, "insertButton");
    rows.delay({"Delay", 24, "vx9t_mtxl_mstr_bak_matrix_delay.png"}, {"delayButton"}, {"cTextSlider"}, kPaleOnBlue);
    // Selecting and opening both take their offset from the first matrix in Channels, so the two
    // move together if that range does. The group string lists three lamps, separated by
    // semicolons: mute group, recall safe and mute safe.
    rows.faderSection(
        {"MatrixFader", 270, "vx9t_mtxl_mstr_bak_matrix_rest.png"},
        {
            .selectKeys = {"selectButton"},
            .onKey = "onButton",
            .fader = "fader",
            .level = "faderDisplay",
            .cueKey = "cueButton",
            .nameEditors = {"nameEdName"},
            .meters = {"matrixMeter"},
            .nameElement = "kNameMatrixModule",
            .meterPoint = "kMeterMatrixRaw/kMeterOutPostOn",
            .capImage = "vx9t_mtxl_mstr_fdr_level.png",
            .groups = outputGroupLamps(
                "00kMatrixGroup/kMuteAssign;0100kSetupRecallSafeMatrix/kRecallSafeOn;0100kMuteSafeMatrix/kMuteSafeOn"),
            .selectOffset = Channels::kMatrices.first,
            .openerOffset = Channels::kMatrices.first,
            .faderHeight = 189,
            .hasAlternativeDefault = true,
            .levelColours = {.well = kBlueWell},
            .nameColours = {.well = kDarkBlueWell},
        });
}
