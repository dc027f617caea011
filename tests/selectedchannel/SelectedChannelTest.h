/*
 * Opens the main view for a test and offers helpers that work its controls as a user would, by
 * name. The helpers act on the view in m_view, so a test that opens another view assigns it there
 * first. Those that click or type settle afterwards, so that the result can be read at once.
 */
#pragma once

#include "tests/support/Dialogs.h"
#include "tests/support/EditorTest.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CPopup.h"
#include "widgets/controls/CPopupItem.h"
#include "widgets/controls/CPopupLabel.h"

#include <QLineEdit>
#include <QTest>

/// The program with the main view of the selected channel open, and no other window.
class SelectedChannelTest : public EditorTest {
protected:
    // Channels are numbered through from 0: inputs first, then 24 MIX buses from 64, 8 MATRIX
    // buses from 88 and the stereo channels from 96.
    static constexpr int kMix1 = 64;
    static constexpr int kMatrix1 = 88;
    static constexpr int kStereoA = 96;
    static constexpr char kSelection[] = "kBackupKeySelect/kKeySelectSelCh";

    void SetUp() override
    {
        start();
        services().CloseEditorWindow(nullptr);
        m_view = choose("Windows/Selected Channel/Main View");
        // A fatal failure here keeps the test body from running with a null view.
        ASSERT_TRUE(m_view);
    }

    // Throws if no child has both this name and this type, which fails the test at once and spares
    // the callers a null check.
    template <typename Widget = QWidget>
    Widget& find(const QString& name)
    {
        auto* widget = m_view->findChild<Widget*>(name);
        if (!widget)
            throw std::runtime_error("There is no " + name.toStdString());
        return *widget;
    }

    void select(int channel) { set(kSelection, 0, channel); }
    bool shown(const QString& name) { return find(name).isVisible(); }
    bool lit(const QString& name) { return find<COnOffButton>(name).isOn(); }
    QString text(const QString& name) { return find(name).property("text").toString(); }

    void click(const QString& name)
    {
        auto& button = find<COnOffButton>(name);
        // A button may still count as clicked from the click before, so that state is waited out
        // first.
        EXPECT_TRUE(button.isVisible() && waitUntil([&] { return !button.isClicked(); })) << qPrintable(name);
        QTest::mouseClick(&button, Qt::LeftButton);
        settle();
    }

    void type(const QString& displayName, const QString& number)
    {
        auto& display = find<CLabelDisplay>(displayName);
        QTest::mouseDClick(&display, Qt::LeftButton);
        auto* box = display.findChild<QLineEdit*>();
        // This leaves the helper but not the test, which goes on with the value unchanged.
        ASSERT_TRUE(box) << qPrintable(displayName);
        QTest::keyClicks(box, number + '\r');
        settle();
    }

    void pick(const QString& popupName, const QString& label)
    {
        auto& popup = find<CPopup>(popupName);
        ASSERT_TRUE(popup.isVisible() && waitUntil([&] { return !popup.isClicked(); })) << qPrintable(popupName);
        QTest::mousePress(&popup, Qt::LeftButton);
        // The cells stand in the order of the labels, so the position in the list is also that of
        // the cell.
        const qsizetype index = popup.labels().split(';').indexOf(label);
        ASSERT_GE(index, 0) << qPrintable(label);
        QTest::mouseClick(popup.PopupItem()->cells()[index], Qt::LeftButton);
        settle();
    }

    QWidget* m_view = nullptr;
};
