/*
 * Draws controls in many states with real artwork on one sheet, saves the sheet as a picture and
 * checks that no two controls of a row look the same. The add functions prepare the memory and the
 * controls, and place() files each control in m_rows under its y position, which decides what is
 * compared with what. They run before open(), so that one call binds and shows the lot. A separate
 * test checks the wording of the image size warnings.
 */
#include "memapi/ValueTable.h"
#include "tests/strip_controls/ControlTest.h"
#include "tests/support/Pictures.h"
#include "utilities/Images.h"
#include "utilities/Theme.h"
#include "widgets/controls/C48V.h"
#include "widgets/controls/C48VDial.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CSelectButton.h"
#include "widgets/controls/CStateDisplayMulti.h"

#include <map>

namespace {

using NS_Utilities::loadPixmap;

constexpr int kColumnWidth = 56;

/// Every control in every state, drawn with real artwork: one row for each kind, one column for each state.
class GalleryTest : public ControlTest {
protected:
    GalleryTest()
    {
        QPalette colours(Theme::kPanel);
        colours.setColor(QPalette::WindowText, Theme::kText);
        window.setPalette(colours);
        window.resize(5 * kColumnWidth, 400);
    }

    template <typename Control>
    Control& place(const char* namedAddress, int column, int y)
    {
        Control& control = add<Control>(namedAddress);
        control.move(16 + column * kColumnWidth, y);
        m_rows[y].push_back(&control);
        return control;
    }

    // The label is not put into m_rows, so it is not compared itself. A template, because the
    // signal is named through the control's own class.
    template <typename Control>
    CLabelDisplay& addLabel(Control& control, int y)
    {
        auto* label = new CLabelDisplay(&window);
        label->setGeometry(control.x() - 8, y, 50, 14);
        QPalette colours = window.palette();
        colours.setColor(QPalette::Window, Theme::kWell);
        label->setPalette(colours);
        QObject::connect(&control, &Control::textualValueChange, label, &CLabelDisplay::setText);
        return *label;
    }

    template <typename Button>
    Button& addButton(const char* namedAddress, const char* image, int column, int y)
    {
        Button& button = place<Button>(namedAddress, column, y);
        button.setCombinedImage(loadPixmap(image));
        button.setnSubImages(4);
        button.setHasDisableImage(true);
        return button;
    }

    void addSwitches()
    {
        addButton<COnOffButton>("00kInputOn/kChannelOn", "on.png", 0, 8);
        addButton<COnOffButton>("00kInputPhase/kPhase", "on.png", 1, 8);
        addButton<COnOffButton>("", "on.png", 2, 8).setClicked(true);
        addButton<COnOffButton>("", "on.png", 3, 8).setEnabled(false);
        // Has the same address as column 0, but is disabled and without a disabled picture, so it
        // shows the greyed state.
        auto& greyed = addButton<COnOffButton>("00kInputOn/kChannelOn", "on.png", 4, 8);
        greyed.setHasDisableImage(false);
        greyed.setEnabled(false);
        addButton<CSelectButton>("00kBackupKeySelect/kKeySelectSelCh", "select.png", 0, 30);
        addButton<CSelectButton>("01kBackupKeySelect/kKeySelectSelCh", "select.png", 1, 30);
    }

    void addHeadAmps()
    {
        set("kKW612/kKW612Phantom1", 9, 1);
        set("kKW612/kKW612Gain1", 9, 40);
        set("kPatchInInput/kPatchIn", 2, 0);
        // The phantom button and the gain dial share a column, so the counter goes up only at the
        // second.
        for (int column = 0; const char* patch : {"00kPatchInInput", "01kPatchInInput", "02kPatchInInput"}) {
            addButton<C48V>(patch, "phantom.png", column, 52).setXtraInfo("kKW612/kKW612Phantom1");
            auto& gain = place<C48VDial>(patch, column++, 70);
            gain.setXtraInfo("kKW612/kKW612Gain1");
            gain.setCombinedImage(loadPixmap("gain.png"));
            gain.setnSubImages(62);
            // The last of the 62 rows is the disabled picture, which leaves rows 0 to 60 for the
            // gain.
            gain.setdisabledImageIndex(61);
            gain.setTableId(Table::HeadAmpGain);
            QObject::connect(&gain, &C48VDial::enabledUpdate, &addLabel(gain, 104), &QWidget::setEnabled);
        }
    }

    void addPans()
    {
        for (int column = 0; const char* pan : {"30kInputPan", "00kInputPan", "31kInputPan", "01kInputPan"}) {
            auto& dial = place<CDial>(pan, column, 126);
            dial.setCombinedImage(loadPixmap("pan.png"));
            dial.setnSubImages(61);
            dial.setTableId(Table::Pan);
            // The counter goes up here, after place() has used it, so columns 0 to 2 are enabled
            // and column 3 is not.
            dial.setEnabled(++column < 4);
            CLabelDisplay& label = addLabel(dial, 160);
            label.setGreyOnDisable(true);
            label.setEnabled(dial.isEnabled());
        }
    }

    void addFaders()
    {
        for (int column = 0; const char* level : {"00kInputFader", "00kMixFader", "01kMixFader"}) {
            auto& fader = place<CFader>(level, column, 196);
            fader.resize(15, 130);
            fader.setPixmap(loadPixmap("slot.png"));
            fader.setThumbImage(loadPixmap("cap.png"));
            fader.setnSubImages(2);
            fader.setFlipValues(true);
            fader.setTableId(Table::Level);
            fader.useDisabledImage(++column == 3);
            addLabel(fader, 330);
        }
    }

    // The masks set single bits: 0x25 has bits 0, 2 and 5, and 0x82 has bits 1 and 7.
    void addLampColumns()
    {
        set("kInputDCA/kDCAAssign", 0, 0x25);
        set("kInputMute/kMuteAssign", 0, 0x82);
        set("kMuteSafeInput/kMuteSafeOn", 0, 1);
        // Starts at column 3 because the faders fill 0 to 2 at nearly the same height. The y of
        // 197 instead of 196 gives the lamps a row of their own in m_rows, so they are compared
        // with each other and not with the faders.
        for (int column = 3; const char* groups : {"00kInputDCA", "01kInputDCA"}) {
            auto& lamps = place<CStateDisplayMulti>(groups, column++, 197);
            lamps.setImgOnList(loadPixmap("groups.png"));
            lamps.setImgOffList(loadPixmap("groups_unlit.png"));
            lamps.setTtlNumber(18);
            lamps.setImageHeight(9);
            // The 18 lamps form groups that begin at lamps 0, 8 and 16. Eight lamps of 9 pixels
            // take 72, so a second group at 80 leaves a gap of 8.
            lamps.setItemGroups("8;16");
            lamps.setItemStarts("80;161");
            lamps.setXtraInfo("00kInputMute;0100kSetupRecallSafeIn;0100kMuteSafeInput");
        }
    }

    std::map<int, std::vector<QWidget*>> m_rows;
};

TEST_F(GalleryTest, NoTwoStatesOfAControlLookAlike)
{
    addSwitches();
    addHeadAmps();
    addPans();
    addFaders();
    addLampColumns();
    open();
    // Children are listed in the order of creation, the three gain dials before the four pans, so
    // index 5 is the third pan; dials added earlier would shift it. No pointer enters the dial
    // here, so the tip is shown by hand.
    window.findChildren<CDial*>().at(5)->setNumberToolTip(true);
    auto* tip = window.findChild<CDialTip*>();
    tip->show();
    savePicture(window, "strip-controls");

    for (const auto& [y, controls] : m_rows) {
        QList<QImage> seen;
        for (QWidget* control : controls) {
            const QImage picture = control->grab().toImage();
            EXPECT_FALSE(seen.contains(picture)) << "column " << seen.size() << " at " << y;
            seen.append(picture);
        }
    }
}

// At file level because a message handler is a plain function pointer, and a lambda that captures
// cannot become one.
QStringList s_warnings;

TEST(ImageSizeTest, AnImageThatIsNotTheSizeOfItsWidgetIsReportedByName)
{
    QWidget key;
    key.setObjectName("onKey");
    key.resize(33, 14);
    const QtMessageHandler failing =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { s_warnings << text; });
    // Four cells of 14 pixels make 56, the height of the image, so this call stays silent. The
    // next two do not fit: 3 * 14 = 42 and 4 * 13 = 52.
    NS_Utilities::checkImageSize(key, "on.png", 4);
    NS_Utilities::checkImageSize(key, "on.png", 3);
    key.resize(33, 13);
    NS_Utilities::checkImageSize(key, "on.png", 4);
    // The previous handler returns before the check, so that later messages go to it again.
    qInstallMessageHandler(failing);

    EXPECT_EQ(s_warnings, QStringList({"on.png is 33 x 56 pixels, which is not 3 cells of onKey at 33 x 14",
                                       "on.png is 33 x 56 pixels, which is not 4 cells of onKey at 33 x 13"}));
}

} // namespace
