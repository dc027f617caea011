/*
 * Builds the strip of one stereo input in its constructor, row by row. A StripBuilder that lives
 * only as long as the constructor makes the rows, while the calls on the strip itself (head amps,
 * channel label, mix sends, fader section) take a finished row or the builder. A row given two
 * names has a control for each side; a row given one name has a single control for both.
 */
#include "addons/vx9t_stereo_addon/CStin1_4.h"

#include "addons/common/Channels.h"
#include "widgets/controls/CPopup.h"

CStin1_4::CStin1_4(QWidget* parent, const char* name) : TInputStrip(parent, name, "frmMainOutline", {77, 813})
{
    // The sides are listed left first, and the pairs of names below keep that order; swapping one
    // pair would cross its controls over to the other channel.
    StripBuilder rows(*this, {.sides = {Channels::kStereoInputLeftField, Channels::kStereoInputRightField},
                              .element = "Input",
                              .images = "vx9t_stin_layr_"});

    m_sources = rows.source({"Source", 17}, {"popSourceL", "popSourceR"}, {55, 16});
    for (CPopup* source : m_sources)
        source->setText("NONE");
    rows.phantomPower({"switch_48v", 13, "vx9t_stin_layr_bak_fxrtn_+48v.png"}, {"onof48vL", "onof48vR"});
    // The gain row goes straight on to followHeadAmps() with four pictures, the last of which is
    // the one that the row starts with.
    followHeadAmps(rows.gain({"HA_Gain", 66, "vx9t_stin_layr_bak_stin_hagain.png"}, {"dialHAGainL", "dialHaGainR"},
                             {"labHaGainL", "labHaGainR"}),
                   {"vx9t_stin_layr_bak_stin_hagain_disabled.png", "vx9t_stin_layr_bak_fxrtn_hagain_l.png",
                    "vx9t_stin_layr_bak_fxrtn_hagain_r.png", "vx9t_stin_layr_bak_stin_hagain.png"});
    rows.highPass({"High_Pass_Filter", 26, "vx9t_stin_layr_bak_fxrtn_hpf.png"}, {"onoffHpfL", "onoffHpfR"},
                  {"labHpfL", "labHpfR"});
    rows.phase({"Phase", 13, "vx9t_stin_layr_bak_stin_phase.png"}, {"onofPhaseL", "onofPhaseR"});
    rows.insert({"Insert", 13, "vx9t_stin_layr_bak_stin_insert.png"}, "onofInsertRL");
    // This row and the compressor's meters are given their address here, whereas rows such as
    // phase and insert leave it to the builder.
    rows.singleSwitch({"Direct_Out", 13, "vx9t_stin_layr_bak_stin_direct.png"}, "Direct Out", "onofDirectRL",
                      "kInputDirectOut/", "nsw_direct.png");
    rows.gate({"Gate", 21, "vx9t_stin_layr_bak_stin_gate.png"}, {"onofGateL", "onofGateR"},
              {"threshGateL", "threshGateR"});
    rows.compressor({"Compressor", 24, "vx9t_stin_layr_bak_stin_comp.png"}, {"onofCompressL", "onofCompressR"},
                    {"metCompressL", "metCompressR"}, "kMeterInputRaw/kMeterInCompGR");
    rows.equaliser({"Equalizer", 44, "vx9t_stin_layr_bak_stin_eq.png"}, "onofEq",
                   {"eqEqualiser", "kInputEQ", "vx9t_stin_mstr_bak_mix_eq_gr.png"});
    rows.delay({"Delay", 23, "vx9t_stin_layr_bak_stindelay.png"}, {"onofDelayL", "onofDelayR"},
               {"slidDelayL", "slidDelayR"});
    setLabel(rows.channelLabel({"Channel_No", 15, "vx9t_stin_layr_bak_stin_number.png"}, "hotChan"), "STIN %1");
    addMixSends(rows, "vx9t_stin_layr_bak_ch_mixst_all.png", 29);
    rows.pan({"Pan", 54, "vx9t_stin_layr_bak_ch_pan.png"}, "Pan/Balance",
             {{"dialPanL", "dialPanR"}, "kInputPan/kChannelPan", "vx9t_stin_layr_knb_center_71plusdisabled.png"},
             {"labPanL", "labPanR"});
    // The select offset is the start of the same range that StereoIEditorExtensions is made from,
    // so the two have to change together.
    addPairFaderSection(rows, {.background = "vx9t_stin_layr_bak_stin_rest.png",
                               .capImage = "vx9t_stin_mstr_fdr_level.png",
                               .selectOffset = Channels::kStereoInputs.first,
                               .nameColour = Theme::kGreen});
}
