/*
 * Draws one send of a channel as a number, an on switch, a PRE switch and a dial with its display.
 * The dial starts on the level address; to turn the cell into a pan or back, its owner binds
 * dial() to dialAddress() and calls showAsPan() with the same flag. showAsPan() changes the looks
 * and the value table but sets no address itself.
 */
#include "addons/vx9t_selectedChannel_addon/CSendCell.h"

#include "addons/vx9t_selectedChannel_addon/ChannelKind.h"
#include "utilities/Theme.h"

using namespace Form;

namespace {

constexpr QSize kCellSize{41, 84};
constexpr QColor kDisplayText{165, 207, 211};
constexpr QColor kDisplayGround{20, 30, 49};
constexpr int kDisplayFont = 9;
constexpr char kLevelKnob[] = "knb_mix_left";
constexpr char kPanKnob[] = "knb_center_eq_71plusdisabled";

QString twoDigits(int number)
{
    return QString::asprintf("%02d", number);
}

} // namespace

CSendCell::CSendCell(QWidget* parent, int number) : QFrame(parent), Form::Builder(kFormImages), m_number(number)
{
    const QString n = QString::number(number);
    setObjectName("mixDialFrame_" + n);
    setAccessibleName("SEND " + n);
    resize(kCellSize);

    add<QLabel>(this, "mixDialNumber_" + n, {15, 0, 13, 9})->setPixmap(loadImage("mix_num" + n));
    addSwitch(this, "onButton_" + n, {1, 63}, "nsw_on_orange",
              Channels::byPart(
                  {"kInputToMix/kMix" + n + "On", "kMixToMatrixOn/kToMatrixOn", "", "kStereoToMatrixOn/kToMatrixOn"}));
    m_preButton = addSwitch(this, "preButton_" + n, {1, 74}, "nsw_pre", "FEkInputToMix/kMix" + n + "Pos");
    // Must come before addDial(), which makes the dial and the display as children of this
    // background.
    m_dialBackground = addStateDisplay(this, "mixDialBG_" + n, {2, 11}, "mix_dial_bak", 2);
    addDial();
}

void CSendCell::addDial()
{
    m_dial = add<CDial>(m_dialBackground, QStringLiteral("mixDial_%1").arg(m_number), {QPoint(3, 14), kKnobSize});
    dressDial(m_dial, kLevelKnob, Table::Level);
    m_dial->setDisableAutoHide(true);
    m_dial->setFocusPolicy(Qt::ClickFocus);
    m_dial->setNamedAddress(dialAddress(false));

    m_display = add<CLabelDisplay>(m_dialBackground, QStringLiteral("mixDialDisplay_%1").arg(m_number), {1, 1, 37, 9});
    QPalette colours;
    colours.setColor(QPalette::WindowText, kDisplayText);
    colours.setColor(QPalette::Window, kDisplayGround);
    m_display->setPalette(colours);
    m_display->setFont(Theme::font(kDisplayFont));
    m_display->setEditable(true);
    linkDisplay(m_dial, m_display);
}

QString CSendCell::dialAddress(bool pan) const
{
    // Buses past the last matrix exist as MIX sends alone, so from there on the address has an
    // alternative for the input side and none for other sources.
    const bool reachesMatrix = m_number <= kMatrixCount;
    // A pan belongs to a pair and names both buses with two digits each: cell 3 gives kMix0304Pan,
    // while its level below is kMix3Level. One arg() fills the %1 in all the alternatives.
    if (pan) {
        return (reachesMatrix ? Channels::byPart({"kInputToMixPan/kMix%1Pan", "kMixToMatrixPan/kToMatrixPan%1", "",
                                                  "kStereoToMatrixPan/kToMatrixPan%1"})
                              : QString("FEkInputToMixPan/kMix%1Pan"))
            .arg(twoDigits(m_number) + twoDigits(m_number + 1));
    }
    return (reachesMatrix ? Channels::byPart({"kInputToMix/kMix%1Level", "kMixToMatrixLevel/kToMatrix%1Level", "",
                                              "kStereoToMatrixLevel/kToMatrix%1Level"})
                          : Channels::byPart({"kInputToMix/kMix%1Level", "", "", ""}))
        .arg(m_number);
}

void CSendCell::showAsPan(bool pan)
{
    dressDial(m_dial, pan ? kPanKnob : kLevelKnob, pan ? Table::Pan : Table::Level);
    m_dial->emitValueChanges(false);
    m_display->setEditable(!pan);
    m_dialBackground->setValue(pan);
}

void CSendCell::setVariable(bool variable)
{
    // Hides the dial and its display too, as they are children of the background; the on switch
    // stays.
    m_dialBackground->setVisible(variable);
    m_preButton->setEnabled(variable);
}
