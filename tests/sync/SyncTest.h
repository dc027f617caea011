#pragma once

#include "addons/common/AddOnIds.h"
#include "tests/support/Dialogs.h"
#include "tests/support/EditorTest.h"

#include <QAbstractButton>
#include <QDialog>
#include <QTest>

#include <chrono>

/// The whole program with the surround add-on, online with the simulated desk.
class SyncTest : public EditorTest {
protected:
    static constexpr int kSynchronizeDialog = 5;
    static constexpr char kFader[] = "kInputFader/kFader";
    static constexpr char kResynchronize[] = "Synchronization/Re-Synchronize...";
    static constexpr char kOfflineEdit[] = "Synchronization/Offline Edit";
    static constexpr char kAttachDesk[] = "Options/Attach Simulated Desk";

    void SetUp() override
    {
        start();
        waitUntilOnline();
    }

    Console::Cell fader(int channel)
    {
        const auto cell = cellOf(memory(), kFader, channel);
        return {cell.element, cell.parameter, channel};
    }

    /// Clicks the dialog's child of that name, as the user would.
    static void press(QWidget& dialog, const char* name)
    {
        auto* button = dialog.findChild<QAbstractButton*>(name);
        ASSERT_TRUE(button) << name;
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    /// An answer to "Synchronize": clicks the direction and then OK, or Cancel.
    static std::function<void(QDialog&)> synchronize(const char* direction, const char* ending = "ok_item")
    {
        return [=](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Synchronize");
            if (direction)
                press(dialog, direction);
            press(dialog, ending);
        };
    }

    void slowDesk() { desk().setTransferDelay(std::chrono::milliseconds(40)); }
};
