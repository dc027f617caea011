/*
 * Lays out the fade time page from two tables and switches whole sides of it at once. A row of
 * kFadeGroups becomes a button group whose strips hold a switch and two sliders, tied by address
 * to the cells of one channel. m_groups runs parallel to kFadeGroups, and both the switching of a
 * side and the relabelling rely on that to find the buttons again by group and id. The set all and
 * clear all buttons are only made here; the scene window finds them by name and calls
 * switchSide().
 */
#include "addons/vx9t_scene_addon/CFadeTimeFrame.h"

#include "addons/common/Channels.h"
#include "memapi/IMemAPI.h"
#include "utilities/Images.h"
#include "utilities/Theme.h"
#include "widgets/controls/CButtonGroup.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CTextSlider.h"

#include <QBuffer>
#include <QDataStream>
#include <QPainter>

namespace {

constexpr int kSubImages = 3;
// A strip is 37 wide in a pitch of 38, which leaves one pixel between neighbours. Downwards the
// switch takes 11, the time slider starts at 12 and the offset slider ends at 26 + 13 = 39, so the
// row pitch of 44 leaves 5 before the next strip.
constexpr QSize kStripButton{37, 11};
constexpr QSize kSlider{35, 13};
constexpr int kColumnPitch = 38;
constexpr int kRowPitch = 44;
/// Where the strips begin below a group's title.
constexpr int kTitleHeight = 18;
constexpr QPoint kTimeSlider{1, 12};
constexpr QPoint kOffsetSlider{1, 26};
constexpr int kSliderFont = 10;
constexpr QColor kSliderText{165, 207, 211};
constexpr QColor kSliderGround{49, 50, 119};
constexpr char kMatchLabel[] = "----";

struct GlobalSwitch {
    // Becomes the object name. Scene looks up the set all and clear all buttons by it, so those
    // four must match there.
    const char* name;
    /// Null for a switch that only reports its clicks.
    const char* address;
    const char* image;
    int boolClipValue;
    QRect place;
};

// The pan mode is 1 for all input channels and 0 for panning as the fades go, each the on value of one switch.
constexpr GlobalSwitch kGlobalSwitches[] = {
    {"fading_Button", "00kSceneFadeTimeEnable/kFadeLevelOn", "fade_nsw_enable.png", 0, {12, 18, 40, 14}},
    {"panning_Button", "00kSceneFadeTimeEnable/kFadePanOn", "fade_nsw_enable.png", 0, {70, 18, 40, 14}},
    {"allinput_Button", "00kSceneFadeTimeEnable/kFadePanMode", "fade_tsw_allinputchannel.png", 2, {128, 18, 84, 14}},
    {"allinput_Button_2", "00kSceneFadeTimeEnable/kFadePanMode", "fade_tsw_sameasfading.png", 1, {216, 18, 84, 14}},
    {"setAll_Input", nullptr, "fade_psw_setall.png", 0, {213, 40, 56, 14}},
    {"clearAll_Input", nullptr, "fade_psw_clearall.png", 0, {273, 40, 56, 14}},
    {"setAll_Output", nullptr, "fade_psw_setall.png", 0, {549, 40, 56, 14}},
    {"clearAll_Output", nullptr, "fade_psw_clearall.png", 0, {609, 40, 56, 14}},
};

// Stereo strips are labelled with letters, so number 1 gives 'a' and number 2 gives 'b'; the
// others use the number itself.
QString labelImage(const FadeGroup& group, int number)
{
    if (QByteArrayView(group.prefix) == "stereo")
        return QStringLiteral("fade_nsw_%1.png").arg(QChar('a' + number - 1));
    return QStringLiteral("fade_nsw_%1.png").arg(number);
}

COnOffButton* makeSwitch(QWidget* parent, const QString& name, const QString& image, const QRect& place)
{
    auto* button = new COnOffButton(parent, qPrintable(name));
    button->setFocusPolicy(Qt::NoFocus);
    button->setnSubImages(kSubImages);
    button->setCombinedImage(NS_Utilities::loadPixmap(image));
    button->setGeometry(place);
    NS_Utilities::checkImageSize(*button, image, kSubImages);
    return button;
}

void addSlider(QWidget* group, const QString& name, const QString& address, int maximum, QPoint at)
{
    auto* slider = new CTextSlider(group, qPrintable(name));
    slider->setFocusPolicy(Qt::ClickFocus);
    QPalette colours = slider->palette();
    colours.setColor(QPalette::WindowText, kSliderText);
    colours.setColor(QPalette::Window, kSliderGround);
    slider->setPalette(colours);
    slider->setFont(Theme::font(kSliderFont));
    slider->setMaxValue(maximum);
    slider->setRangeDiv(10);
    slider->setTableId(-1);
    slider->setEditable(true);
    slider->setValueLabel({});
    slider->setMatchLabel(kMatchLabel);
    slider->setNamedAddress(address);
    slider->setGeometry({at, kSlider});
}

} // namespace

CFadeTimeFrame::CFadeTimeFrame(QWidget* parent) : QFrame(parent), m_background(NS_Utilities::loadPixmap("fade_bak.png"))
{
    setObjectName("frame48");
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setLineWidth(0);
    setFixedSize(kSize);
    NS_Utilities::checkImageSize(*this, "fade_bak.png");
    for (size_t index = 0; index < kFadeGroups.size(); ++index)
        m_groups[index] = addGroup(kFadeGroups[index]);
    addGlobalSwitches();
}

CButtonGroup* CFadeTimeFrame::addGroup(const FadeGroup& row)
{
    const QString prefix(row.prefix);
    auto* group = new CButtonGroup(this, qPrintable(prefix + "_BGroup"));
    group->setGeometry(row.place);
    const QString background = "fade_" + prefix + "_bak.png";
    group->setBackground(NS_Utilities::loadPixmap(background));
    NS_Utilities::checkImageSize(*group, background);

    // Centres the columns. A row of n strips is n * 38 - 1 wide, as no gap follows the last: eight
    // take 303, so a group of 327 has an indent of 12. Shorter rows are centred on the strips they
    // have: the two of stereo take 75 and start at 126.
    const int columns = std::min(row.strips, kFadeColumns);
    const int indent = (row.place.width() - (columns * kColumnPitch - 1)) / 2;
    // The group numbers its switches in the order of their making, which is the order of the strips.
    for (int number = 1; number <= row.strips; ++number) {
        // Strip 10 of the inputs has index 9, hence column 1 and row 1: it lies at x = 12 + 38 =
        // 50 and y = 18 + 44 = 62.
        const int index = number - 1;
        const QPoint at(indent + index % kFadeColumns * kColumnPitch, kTitleHeight + index / kFadeColumns * kRowPitch);
        // The channel stands as two hexadecimal digits before the element. Strip 2 of stin is 0x30
        // + 1 * 2 = 0x32, which gives 32kInputFadeTime.
        const QString cells = QString::asprintf("%02X", row.firstChannel + index * row.channelStep) + row.element;
        auto* button = makeSwitch(group, QString("%1_Fade%2").arg(prefix).arg(number), labelImage(row, number),
                                  {at, kStripButton});
        button->setNamedAddress(cells + "/kFadeLevelOn");
        addSlider(group, QString("%1_Edit%2").arg(prefix).arg(number), cells + "/kFadeTime", row.sliderMaximum,
                  at + kTimeSlider);
        addSlider(group, QString("%1_Offset%2").arg(prefix).arg(number), cells + "/kFadeStartOffset", row.sliderMaximum,
                  at + kOffsetSlider);
    }
    return group;
}

void CFadeTimeFrame::addGlobalSwitches()
{
    for (const GlobalSwitch& row : kGlobalSwitches) {
        COnOffButton* button = makeSwitch(this, row.name, row.image, row.place);
        button->setBoolClipValue(row.boolClipValue);
        if (row.address)
            button->setNamedAddress(row.address);
    }
}

// Collects by group and then by strip, which fixes the order of the undo records. The dca group
// counts as input although it lies on the right, so the input side has 48 + 4 + 4 + 8 = 64 strips
// and the output side 24 + 8 + 2 = 34.
std::vector<COnOffButton*> CFadeTimeFrame::switchesOf(FadeSide side) const
{
    std::vector<COnOffButton*> switches;
    for (size_t index = 0; index < kFadeGroups.size(); ++index) {
        if (kFadeGroups[index].side != side)
            continue;
        CButtonGroup& group = *m_groups[index];
        for (int id = 0; id < kFadeGroups[index].strips; ++id) {
            // An id that yields no such button is passed over.
            if (auto* button = qobject_cast<COnOffButton*>(group.find(id)))
                switches.push_back(button);
        }
    }
    return switches;
}

void CFadeTimeFrame::switchSide(FadeSide side, bool on, IMemAPI* memory)
{
    const std::vector<COnOffButton*> switches = switchesOf(side);
    std::unique_ptr<QBuffer> undo;
    // The records have to be written before any switch moves, or undo would bring back the new
    // pattern. Without a memory the switches still move, but no step is kept.
    if (memory) {
        undo = std::make_unique<QBuffer>();
        undo->open(QIODevice::WriteOnly);
        // Lives only in this block, so the stream is gone before its buffer is closed and handed
        // over.
        QDataStream records(undo.get());
        for (COnOffButton* button : switches)
            button->copyParameters(records, 0);
    }
    for (COnOffButton* button : switches)
        button->setOn(on);
    if (undo) {
        undo->close();
        // The memory takes the buffer.
        memory->MAPI_pushUndoObject(undo.release());
    }
}

// Changes only the pictures. Ids and addresses stay, so a switch keeps its channel whatever number
// it shows.
void CFadeTimeFrame::relabelInputs(int pairMode)
{
    // Relies on the inputs being the first row of kFadeGroups; with another row before them the
    // wrong group would be relabelled.
    CButtonGroup& inputs = *m_groups.front();
    for (int id = 0; id < Channels::kInputs.count; ++id) {
        auto* button = qobject_cast<COnOffButton*>(inputs.find(id));
        if (!button)
            continue;
        const int number = Channels::shownInputNumber(id, pairMode != 0) + 1;
        button->setCombinedImage(NS_Utilities::loadPixmap(QStringLiteral("fade_nsw_%1.png").arg(number)));
        button->reloadImage();
        button->updateErasePixmap();
    }
}

void CFadeTimeFrame::paintEvent(QPaintEvent* event)
{
    // The background goes first, or it would cover the frame that the base class draws. The
    // painter is a temporary, so it has finished before QFrame starts its own on the same widget.
    QPainter(this).drawTiledPixmap(rect(), m_background);
    QFrame::paintEvent(event);
}
