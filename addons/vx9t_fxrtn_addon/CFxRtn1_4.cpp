/*
 * Builds an effect return's strip in its constructor, row by row, with one StripBuilder that knows
 * the left and right channel fields. The rows run from the source through head amp, filter, phase
 * and equaliser to sends, pan and faders. The calls stand in the order of the rows, so moving one
 * moves its controls in the strip.
 */
#include "addons/vx9t_fxrtn_addon/CFxRtn1_4.h"

#include "addons/common/Channels.h"

CFxRtn1_4::CFxRtn1_4(QWidget* parent, const char* name) : TInputStrip(parent, name, "frmMainOutline", {77, 815})
{
    // Left comes before right here and in the pairs of names below; the orders must agree, or a
    // control would act on the other channel.
    StripBuilder rows(*this, {.sides = {Channels::kEffectReturnLeftField, Channels::kEffectReturnRightField},
                              .element = "Input",
                              .images = "vx9t_fxrtn_layr_"});

    m_sources = rows.source({"Source", 17}, {"popSourceL", "popSourceR"}, {55, 16});
    rows.phantomPower({"switch_48v", 13, "vx9t_fxrtn_layr_bak_stin_+48v.png"}, {"onof48vL", "onof48vR"});
    // The gain row has to exist first, because its result is what follows the head amps. The last
    // of the four pictures is also the one the row starts with.
    followHeadAmps(rows.gain({"HA_Gain", 66, "vx9t_fxrtn_layr_bak_fxrtn_hagain.png"}, {"dialHaGainL", "dialHaGainR"},
                             {"lblHaGainL", "lblHaGainR"}),
                   {"vx9t_fxrtn_layr_bak_fxrtn_hagain_disabled.png", "vx9t_fxrtn_layr_bak_fxrtn_hagain_L.png",
                    "vx9t_fxrtn_layr_bak_fxrtn_hagain_R.png", "vx9t_fxrtn_layr_bak_fxrtn_hagain.png"});
    rows.highPass({"High_Pass_Filter", 26, "layr_bak_fxrtn_hpf.PNG"}, {"onofHpfL", "onofHpfR"}, {"lblHpfL", "lblHpfR"});
    rows.phase({"Phase", 13, "vx9t_layr_bak_fxrtn_phase.png"}, {"cOnOffButton126", "cOnOffButton127"},
               "vx9t_stin_layr_nsw_phase.png");
    // This row also fills the room of those that an effect return lacks, so that the rest lines up with a stereo input.
    constexpr int kEqTop = 72;
    rows.equaliser({"Equalizer", 138, "vx9t_fxrtn_layr_bak_fxrtn_eq.png"}, "onofEq",
                   {"eqEq", "kInputEQ", "vx9t_fxrtn_mstr_bak_mix_eq_gr.png"}, kEqTop);
    setLabel(rows.channelLabel({"Channel_No", 15, "vx9t_fxrtn_layr_bak_fxrtn_number.png"}, "hotChannel"), "FX RTN%1");
    addMixSends(rows, "vx9t_fxrtn_layr_bak_fxrtn_mix_all.png", 29);
    rows.pan({"Pan", 54, "vx9t_fxrtn_layr_bak_fxrtn_pan.png"}, "Pan/Balance",
             {.names = {"dialPanL", "dialPanR"},
              .parameter = "kInputPan/kChannelPan",
              .image = "vx9t_fxrtn_layr_knb_center_71plusdisabled.png",
              .firstText = nullptr},
             {"lblPanL", "lblPanR"});
    // The select offset is the start of the same channel range that the layer window is built on,
    // so changing that range moves both together.
    addPairFaderSection(rows, {.background = "vx9t_fxrtn_layr_bak_fxrtn_rest.png",
                               .capImage = "vx9t_fxrtn_mstr_fdr_level.png",
                               .selectOffset = Channels::kEffectReturns.first,
                               .nameColour = Theme::kViolet});
}
