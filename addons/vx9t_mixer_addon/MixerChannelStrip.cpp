/*
 * Builds the strip of a MIX bus and rewrites its vari/fix text on request. The constructor sends
 * one builder through the rows, from the equaliser down to the fader section, and each call
 * describes a row by its name, background and console address. Two labels outlive the building:
 * the channel label goes to the base, and the vari/fix label is kept for setVariText.
 */
#include "addons/vx9t_mixer_addon/MixerChannelStrip.h"

#include "addons/common/Channels.h"
#include "addons/common/strips/StripBuilder.h"
#include "widgets/controls/CLabelDisplay.h"

MixerChannelStrip::MixerChannelStrip(QWidget* parent, const char* name) : TStrip(parent, name, "wholeStrip", {38, 527})
{
    // The builder works on this strip itself, and the values given here hold for all the rows that
    // follow, so a row names only what is its own.
    StripBuilder rows(*this, {.sides = {Channels::kBoundField},
                              .element = "Mix",
                              .images = "vx9t_mixl_mstr_",
                              .sendImages = "vx9t_mixl_layr_"});

    rows.equaliser({"EQ", 45, "vx9t_mixl_mstr_bak_mix_eq.png"}, "eqButton",
                   {"eqCurve", "kMixEQ;", "vx9t_mixl_mstr_bak_mix_eq_gr.png"});
    rows.compressor({"Comp", 24, "vx9t_mixl_mstr_bak_mix_comp.png"}, {"compButton"}, {"cMeter"},
                    "kMeterMixRaw/kMeterOutCompGR");
    rows.insert({"Insert", 13, "vx9t_mixl_mstr_bak_mix_insert.png"}, "insertButton");
    rows.delay({"Delay", 24, "vx9t_mixl_mstr_bak_mix_delay.png"}, {"delayButton"}, {"delayTextSlider"}, kPaleOnBlue);
    setLabel(rows.channelLabel({"ChannelNumber", 14, "vx9t_mixl_mstr_bak_mix_number.png"}, "hotChannel"), "MIX%1");
    // The %1 in the address leaves room for the number of the matrix, so one pattern serves all
    // the sends of the strip.
    rows.sends({"CompositeAux", 77, "vx9t_mixl_mstr_bak_mix_mtrx_all.png"},
               {"FEkMixToMatrixLevel/kToMatrix%1Level", CCompositeAux::eMix, kMatrixSendLayers});
    rows.singleSwitch({"ToSt", 14, "vx9t_mixl_mstr_bak_mix_tost.png"}, "To ST", "toStButton",
                      "kMixToStereo/kMixToStereoOn", "nsw_tost.png");
    rows.pan({"MixPan", 52, "vx9t_mixl_mstr_bak_mix_pan.png"}, "Mix Pan",
             {.names = {"Pan"},
              .parameter = "kMixToStereo/kMixToStereoPan",
              .image = "vx9t_mixl_mstr_knb_center_71.png",
              .firstText = nullptr},
             {"mix_status"}, kWhiteOnDarkBlue);
    // The label has no value before this line, so nothing earlier in the constructor may call
    // setVariText.
    m_variFix = rows.textRow({"VariFix", 14, "vx9t_mixl_mstr_bak_mix_vari.png"}, "Vari/Fix");
    // Selecting and opening both take the first mix channel as their offset, so the two must stay
    // alike if the mixes move in the channel numbering.
    rows.faderSection(
        {"MixFader", 248, "vx9t_mixl_mstr_bak_mix_rest.png"},
        {
            .selectKeys = {"selectButton"},
            .onKey = "onButton",
            .fader = "fader",
            .level = "fader_display",
            .cueKey = "cueButton",
            .nameEditors = {"nameEdName"},
            .meters = {"mixMeter"},
            .nameElement = "kNameMixModule",
            .meterPoint = "kMeterMixRaw/kMeterOutPostOn",
            .capImage = "vx9t_mixl_mstr_fdr_level.png",
            .groups = outputGroupLamps(
                "00kMixGroup/kMuteAssign;0100kSetupRecallSafeMix/kRecallSafeOn;0100kMuteSafeMix/kMuteSafeOn"),
            .selectOffset = Channels::kMixes.first,
            .openerOffset = Channels::kMixes.first,
            .faderHeight = 179,
            .hasAlternativeDefault = true,
            .levelColours = kWhiteOnDarkBlue,
            .nameColours = kPinkOnDarkBlue,
        });
}

void MixerChannelStrip::setVariText(const QString& text, const QColor& colour)
{
    // The palette of a widget can be read but not changed in place, so a copy is altered and set
    // again. Only the text colour differs; the other roles stay as they were.
    QPalette palette = m_variFix->palette();
    palette.setColor(QPalette::WindowText, colour);
    m_variFix->setPalette(palette);
    m_variFix->setText(text);
}
