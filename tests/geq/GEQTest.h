#pragma once

#include "addons/common/AddOnIds.h"
#include "tests/support/Dialogs.h"
#include "tests/support/EditorTest.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CPopup.h"
#include "widgets/controls/CPopupItem.h"
#include "widgets/controls/CPopupLabel.h"

#include <QLineEdit>
#include <QTest>

/// The program with no window open; the tests open the GEQ windows they need.
class GEQTest : public EditorTest {
protected:
    static constexpr char kSelection[] = "kBackupKeySelect/kKeySelectGEQ";
    static constexpr int kBands = 31;

    void SetUp() override
    {
        start();
        services().CloseEditorWindow(nullptr);
    }

    QWidget* openActiveUnit() { return openFrom("Windows/GEQ Editor/Active Unit"); }
    /// A window locked to unit 1-12, as its command opens it.
    QWidget* openUnit(int unit) { return openFrom(QString("Windows/GEQ Editor/GEQ%1").arg(unit)); }

    QWidget* openFrom(const QString& item)
    {
        m_window = choose(item);
        EXPECT_TRUE(m_window && waitForUnit());
        return m_window;
    }

    /// Until the controls show the unit whose button is lit.
    bool waitForUnit()
    {
        const bool shown = waitUntil([this] {
            const QList<int> units = litUnits();
            return units.size() == 1 && faders()[0]->channel == units[0] - 1;
        });
        settle();
        return shown;
    }

    template <typename Widget = QWidget>
    Widget& find(const QString& name)
    {
        auto* widget = m_window->findChild<Widget*>(name);
        if (!widget)
            throw std::runtime_error("There is no " + name.toStdString());
        return *widget;
    }

    bool lit(const QString& name) { return find<COnOffButton>(name).isOn(); }

    /// The numbers of the unit buttons that are lit.
    QList<int> litUnits()
    {
        QList<int> units;
        for (int unit = 1; unit <= 12; ++unit) {
            if (lit(QString("module_%1").arg(unit)))
                units << unit;
        }
        return units;
    }

    void click(const QString& name)
    {
        auto& button = find<COnOffButton>(name);
        EXPECT_TRUE(button.isVisible() && waitUntil([&] { return !button.isClicked(); })) << qPrintable(name);
        QTest::mouseClick(&button, Qt::LeftButton);
        settle();
        if (name.startsWith("module_")) {
            EXPECT_TRUE(waitForUnit());
        }
    }

    /// In band order.
    QList<CFader*> faders() { return find("fader_scale_bgnd").findChildren<CFader*>(); }
    QList<CLabelDisplay*> gainLabels() { return find("main_frame").findChildren<CLabelDisplay*>(); }

    void type(CLabelDisplay& display, const QString& number)
    {
        QTest::mouseDClick(&display, Qt::LeftButton);
        auto* box = display.findChild<QLineEdit*>();
        ASSERT_TRUE(box);
        QTest::keyClicks(box, number + '\r');
        settle();
    }

    /// Chooses the entry at `index` of the popup's list.
    void pick(const QString& popupName, int index)
    {
        auto& popup = find<CPopup>(popupName);
        // Until the popup shows a first value, it has nothing to change from.
        ASSERT_TRUE(popup.isVisible() && waitUntil([&] { return !popup.isClicked() && popup.currentSelection() >= 0; }))
            << qPrintable(popupName);
        QTest::mousePress(&popup, Qt::LeftButton);
        ASSERT_TRUE(popup.PopupItem());
        QTest::mouseClick(popup.PopupItem()->cells()[index], Qt::LeftButton);
        settle();
    }

    int gain(int band, int unit) { return get(qPrintable(QString("kGEQ/kGEQGain%1").arg(band)), unit); }
    void setGain(int band, int unit, int value) { set(qPrintable(QString("kGEQ/kGEQGain%1").arg(band)), unit, value); }

    QWidget* m_window = nullptr;
};
