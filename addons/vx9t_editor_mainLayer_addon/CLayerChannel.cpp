/*
 * Lays out the strip of an input channel through a StripBuilder, from the source popup down to the
 * fader. Some results are passed on to the input strip's base: the source popups, the gain
 * controls for the head amplifiers and the channel label. A new source list from the popup sets
 * off postInitialize() again, through handle_dynamicListCreated().
 */
#include "addons/vx9t_editor_mainLayer_addon/CLayerChannel.h"

#include "addons/common/Channels.h"
#include "widgets/controls/CPopup.h"

CLayerChannel::CLayerChannel(QWidget* parent, const char* name) : TInputStrip(parent, name, "frmMainOutline", {38, 809})
{
    // With a single side, each list of names below holds one widget; a second side would need a
    // second name in them.
    StripBuilder rows(*this, {.sides = {Channels::kBoundField}, .element = "Input", .images = "vx9t_layr_"});

    // The popups are kept in a member of the base, and the one side yields the one popup that the
    // next lines set up.
    m_sources = rows.source({"Patch_Input", 17}, {"patchinput_popup"}, {49, 16});
    CPopup* source = m_sources.front();
    source->setGroupOverride("1;48;8;64;16;6;4");
    source->setgroupMatchCnt(2);
    // What postInitialize() does applies to the list the popup holds at that time, so doing it
    // once at construction would not last.
    connect(source, &CPopup::dynamicListCreated, this, &CLayerChannel::handle_dynamicListCreated);

    rows.phantomPower({"switch_48v", 13, "vx9t_layr_bak_ch_+48v.png"}, {"onof48v"});
    // The gain block's widgets go straight on to followHeadAmps(), together with the block's two
    // backgrounds, the disabled one first.
    followHeadAmps(rows.gain({"HA_Gain", 66, "vx9t_layr_bak_ch_hagain.png"}, {"dialHaGain"}, {"lblHaGain"}),
                   {"vx9t_layr_bak_ch_hagain_disabled.png", "vx9t_layr_bak_ch_hagain.png"});
    rows.highPass({"High_Pass_Filter", 26, "vx9t_layr_bak_ch_hpf.png"}, {"onofHpf"}, {"txstSlideDelay_2"});
    rows.phase({"Phase", 13, "vx9t_layr_bak_ch_phase.png"}, {"OnOffPhase"});
    rows.insert({"Insert", 13, "vx9t_layr_bak_ch_insert.png"}, "OnOffInsert");
    rows.singleSwitch({"Direct_Out", 13, "vx9t_layr_bak_ch_direct.png"}, "Direct Out", "OnOffDirect_Out",
                      "kInputDirectOut/kDirectOutOn", "nsw_direct.png");
    // No background picture is named here, unlike in the blocks around it.
    rows.gate({"Gate", 21}, {"onofGate"}, {"gate_meter"});
    rows.compressor({"Compressor", 24, "vx9t_layr_bak_ch_comp.png"}, {"onofComp"}, {"comp_meter_gr"},
                    "kMeterInputRaw/kMeterInCompGR");
    rows.equaliser({"Equalizer", 44, "vx9t_layr_bak_ch_eq.png"}, "onofEQ",
                   {"cEqCurve1", "kInputEQ", "vx9t_mstr_bak_mix_eq_gr.png"});
    rows.delay({"Delay", 23, "vx9t_layr_bak_ch_delay.png"}, {"onofDelay"}, {"txstSlideDelay"});
    setLabel(rows.channelLabel({"Channel_No", 15, "vx9t_layr_bak_ch_number.png"}, "hotChannel"));
    // The sends come from the base class rather than directly from a builder call here, and it
    // adds them through the same builder, so their place in the strip follows from the order of
    // these calls.
    addMixSends(rows, "vx9t_layr_bak_ch_mix_all.png", 9);
    rows.pan({"Pan", 54, "vx9t_layr_bak_ch_pan.png"}, "Pan/Balance",
             {{"dialPan"}, "kInputPan/kChannelPan", "vx9t_mstr_knb_center_71.png"}, {"lblPan"});
    // Selecting counts from the first input's offset, but the opener counts from 0; the stereo
    // master strip uses its own first channel for both.
    rows.faderSection({"Fader", 253, "vx9t_layr_bak_ch_rest.png"}, {
                                                                       .selectKeys = {"onoffSelect"},
                                                                       .onKey = "onofOn",
                                                                       .fader = "fadFader",
                                                                       .level = "labelSliderValue",
                                                                       .cueKey = "onofCue",
                                                                       .nameEditors = {"nameEdName"},
                                                                       .meters = {"metFader"},
                                                                       .nameElement = "kNameInputChannel",
                                                                       .meterPoint = "kMeterInputRaw",
                                                                       .capImage = "vx9t_layr_fdr_level.png",
                                                                       .groups = kInputGroupLamps,
                                                                       .selectOffset = Channels::kInputs.first,
                                                                       .openerOffset = 0,
                                                                       .faderHeight = 184,
                                                                       .hasAlternativeDefault = true,
                                                                       .nameColours = {Theme::kWell, Theme::kText},
                                                                   });
}
