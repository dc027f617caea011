/*
 * Runs the program with a small set of add-ons and gives the rack tests their shared steps:
 * loading a type, finding widgets by object name and working them with the mouse. The add-ons are
 * installed in the constructor, since SetUp() already starts the program.
 */
#pragma once

#include "addons/common/AddOnIds.h"
#include "interfaces/IGenericEditorPluginInterface.h"
#include "memapi/IMemAPIxtnd.h"
#include "tests/effectrack/HallRecorder.h"
#include "tests/support/EditorTest.h"
#include "tests/support/Waiting.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CPopup.h"
#include "widgets/controls/CPopupItem.h"
#include "widgets/controls/CPopupLabel.h"

#include <QTest>

/// The program with the rack, the test's hall reverb editor and nothing else.
class RackTest : public EditorTest {
protected:
    // Holds the selected unit counted from 0, one less than the number on its button.
    static constexpr char kSelection[] = "kBackupKeySelect/kKeySelectEff";
    static constexpr char kType[] = "kEffect/kEffectType";

    RackTest()
    {
        installOnly({{"vx9t_host_addon.dll"}, {"vx9t_effect_addon.dll"}, {"vx9t_hall_recorder.dll", "hall.dll"}});
    }

    void SetUp() override
    {
        start();
        services().CloseEditorWindow(nullptr);
    }

    // Looked up at each call and not kept, so it also holds after the program was quit and started
    // again.
    IGenericEditorPluginInterface& rack()
    {
        IGenericEditorPluginInterface* addOn = nullptr;
        services().FindAddOn(AddOnIds::kEffectAddOn, &addOn);
        return *addOn;
    }

    /// Loads the type with this code into unit 0-7.
    void load(int unit, int code)
    {
        // The request takes the code plus one: 45 goes out as 46. Settling lets the change arrive
        // before the test reads on.
        memory().MAPI_extension(0)->MAPI_requestEffectType(code + 1, unit);
        settle();
    }

    template <typename Widget = QWidget>
    static Widget& find(QWidget* window, const QString& name)
    {
        auto* widget = window->findChild<Widget*>(name);
        // Throwing allows a reference to be returned; the test fails with the missing name instead
        // of on a null pointer.
        if (!widget)
            throw std::runtime_error("There is no " + name.toStdString());
        return *widget;
    }

    /// Chooses the entry of that value in the popup's grid, as the user does.
    static void pick(QWidget* window, const QString& popupName, int value)
    {
        auto& popup = find<CPopup>(window, popupName);
        // A popup still showing its last click is waited out first. A failed ASSERT leaves only
        // pick(), not the test that called it.
        ASSERT_TRUE(popup.isVisible() && waitUntil([&] { return !popup.isClicked(); })) << qPrintable(popupName);
        // The press opens the grid; value is then the index of the cell in it, counted from 0.
        QTest::mousePress(&popup, Qt::LeftButton);
        ASSERT_TRUE(popup.PopupItem());
        QTest::mouseClick(popup.PopupItem()->cells()[value], Qt::LeftButton);
    }

    static void click(QWidget* window, const QString& name)
    {
        QTest::mouseClick(&find<COnOffButton>(window, name), Qt::LeftButton);
    }

    /// The numbers of the unit buttons that are lit.
    static QList<int> litUnits(QWidget* window)
    {
        // Filled in ascending order, so comparing with QList{5} also proves that the other buttons
        // are dark.
        QList<int> lit;
        for (int unit = 1; unit <= 8; ++unit) {
            if (find<COnOffButton>(window, QString("effect_no_%1").arg(unit)).isOn())
                lit.append(unit);
        }
        return lit;
    }
};
