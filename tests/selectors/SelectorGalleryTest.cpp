/*
 * Builds one sheet of pictures of the selector controls and fails where two states of a control
 * look alike. Each add function starts a row with beginRow(), puts its control into a state and
 * calls snap(), which compares the new picture with the earlier ones of that row and adds it to
 * the sheet. The controls live on the form, which is open from the constructor on; the sheet holds
 * only titles and pictures.
 */
#include "tests/selectors/FormTest.h"
#include "tests/support/Pictures.h"
#include "utilities/Theme.h"
#include "widgets/controls/CAnimMenu.h"
#include "widgets/controls/CMenuObject.h"
#include "widgets/controls/CNameEditor.h"
#include "widgets/controls/CPixmapSwitcher.h"
#include "widgets/controls/CPopup.h"
#include "widgets/controls/CPopupItem.h"
#include "widgets/controls/CPullDownMenu.h"
#include "widgets/controls/CRadioButton.h"
#include "widgets/controls/CTKTabWidget.h"
#include "widgets/controls/CTextSlider.h"
#include "widgets/controls/CTimeDisplay.h"
#include "widgets/controls/StateDisplayWidget.h"

#include <QGridLayout>

namespace {

using NS_Utilities::loadPixmap;

/// Takes a picture of each control in each of its states, and lays them out in one sheet.
class SelectorGalleryTest : public FormTest {
protected:
    SelectorGalleryTest()
    {
        QPalette dark(Theme::kRaised, Theme::kPanel);
        dark.setColor(QPalette::Base, Theme::kWell);
        dark.setColor(QPalette::Highlight, Theme::kBlue);
        QApplication::setPalette(dark);
        form.resize(600, 400);
        // The form opens before it has any controls, so one that shows a parameter has to be bound
        // after it is added.
        open(9);
    }

    template <typename Control>
    Control& beginRow(const QString& title, const QString& address = {})
    {
        m_row = new QHBoxLayout;
        // Stays last in the row: snap() inserts before it, which keeps the pictures to the left.
        m_row->addStretch();
        // Writing to row rowCount() adds a row, so the next line needs rowCount() - 1 to reach the
        // same one.
        m_grid.addWidget(new QLabel(title), m_grid.rowCount(), 0);
        m_grid.addLayout(m_row, m_grid.rowCount() - 1, 1);
        m_pictures.clear();
        auto& control = add<Control>(address);
        // A child added to a window that is already visible stays hidden until it is shown.
        control.show();
        return control;
    }

    void snap(QWidget& widget)
    {
        const QPixmap picture = widget.grab();
        // Not fatal, so a repeated look still reaches the sheet and the later states are still
        // taken. The number in the message is the picture's place in the row, from 0.
        EXPECT_FALSE(m_pictures.contains(picture.toImage()))
            << widget.metaObject()->className() << " looks the same in two states: " << m_pictures.size();
        m_pictures << picture.toImage();
        auto* label = new QLabel;
        label->setPixmap(picture);
        m_row->insertWidget(m_row->count() - 1, label);
    }

    /// As it is, with the focus, and disabled.
    void snapStates(QWidget& widget)
    {
        snap(widget);
        widget.setFocus();
        snap(widget);
        // Otherwise disabling the widget could hand the focus on to another control.
        form.setFocus();
        widget.setEnabled(false);
        snap(widget);
        widget.setEnabled(true);
    }

    void addPopup()
    {
        auto& popup = beginRow<CPopup>("Popup", "FEkPatchInInput/kPatchIn");
        popup.setTableId(Table::InputPorts);
        popup.setColumnsCount(8);
        popup.setLabelSize({45, 16});
        popup.setGroupOverride("1;48;8;64;16;12;6;4");
        popup.setFocusColor(Theme::kBlue);
        bind(popup, 9);
        snapStates(popup);
        // A disabled popup that turns grey must differ from the disabled one just taken.
        popup.setGreyOnDisable(true);
        popup.setEnabled(false);
        snap(popup);
        popup.setEnabled(true);
        popup.dynamicPopup();
        // Moves the hover off the selected entry, so that the grid shows both looks.
        QTest::keyClick(popup.PopupItem(), Qt::Key_Down);
        snap(*popup.PopupItem());
        popup.cancel();
    }

    void addPullDown()
    {
        auto& pullDown = beginRow<CPullDownMenu>("Pull-down");
        pullDown.setMenuItemList("500ms;1s;2s");
        pullDown.setEnableFocusRect(true);
        snapStates(pullDown);
        pullDown.setCombinedImage(loadPixmap("zoom.png"));
        pullDown.setnSubImages(3);
        snap(pullDown);
        snap(*pullDown.findChild<CMenuObject*>());
    }

    void addRadio()
    {
        auto& radio = beginRow<CRadioButton>("Radio");
        radio.setText("No image");
        snap(radio);
        radio.setCombinedImage(loadPixmap("radio.png"));
        radio.setnSubImages(3);
        radio.resize(64, 16);
        snap(radio);
        QTest::mousePress(&radio, Qt::LeftButton);
        snap(radio);
        QTest::mouseRelease(&radio, Qt::LeftButton);
        // The click may have left the focus here, and snapStates() starts without it. Its first
        // picture must also differ from the one before the press, so the click has to leave a
        // visible mark.
        form.setFocus();
        snapStates(radio);
    }

    void addTexts()
    {
        auto& slider = beginRow<CTextSlider>("Text slider", "FEkInputHPF/kEQHPFFreq");
        slider.setTableId(Table::Frequency);
        slider.setUseTableId(true);
        slider.setEnableFocusRect(true);
        slider.setGreyOnDisable(true);
        slider.setEditable(true);
        bind(slider);
        snapStates(slider);
        // Opens the box for typing, which then belongs to the picture.
        QTest::mouseDClick(&slider, Qt::LeftButton);
        snap(slider);

        auto& name = beginRow<CNameEditor>("Name");
        name.setText("Kick");
        snap(name);
        name.setFocus();
        name.selectAll();
        snap(name);

        auto& time = beginRow<CTimeDisplay>("Time");
        time.adjustSize();
        snap(time);
        time.setTimeCodeFormat(1);
        snap(time);
    }

    void addStrips()
    {
        auto& display = beginRow<StateDisplayWidget>("State");
        display.setCombinedImage(loadPixmap("types.png"));
        display.setnSubImages(4);
        for (int value = 0; value < 4; ++value) {
            display.setValue(value);
            snap(display);
        }

        auto& switcher = beginRow<CPixmapSwitcher>("Switcher");
        switcher.setCombinedImage(loadPixmap("zoom.png"));
        switcher.setnSubImages(3);
        snap(switcher);
        switcher.toggleImage();
        snap(switcher);
    }

    void addPanels()
    {
        auto& menu = beginRow<CAnimMenu>("Sliding panel");
        menu.setCloseImage(loadPixmap("closed.png"));
        menu.setMoveImage(loadPixmap("sliding.png"));
        // The same image serves for moving and open, so the last two pictures must differ by more
        // than the image.
        menu.setOpenImage(loadPixmap("sliding.png"));
        snap(menu);
        menu.startAnimation();
        // Runs the animation's steps by hand, so the picture does not have to wait for a timer.
        for (int tick = 0; tick < 6; ++tick)
            QMetaObject::invokeMethod(&menu, "animProc");
        snap(menu);
        menu.setOpen(true);
        snap(menu);

        auto& tabs = beginRow<CTKTabWidget>("Tabs");
        tabs.setTitleString("SCENE MEMORY;EVENT LIST;FADE TIME");
        tabs.setTabWidth(110);
        tabs.setDisablFontColor(Theme::kDim);
        tabs.resize(360, 50);
        snap(tabs);
        tabs.changeTab(1);
        snap(tabs);
    }

    QWidget sheet;

private:
    // The sheet owns the layout and must be declared above it, as members are built in that order.
    QGridLayout& m_grid = *new QGridLayout(&sheet);
    QHBoxLayout* m_row = nullptr;
    QList<QImage> m_pictures;
};

TEST_F(SelectorGalleryTest, EveryStateLooksDifferent)
{
    addPullDown();
    addRadio();
    addTexts();
    addStrips();
    addPanels();
    addPopup(); // Last, since its grid takes the focus from the form.
    savePicture(sheet, "selectors");
}

} // namespace
