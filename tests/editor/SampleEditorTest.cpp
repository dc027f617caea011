/*
 * Sets up the folder with the two add-ons, reads indexes back from window titles, and sends keys
 * once the window is active.
 */
#include "tests/editor/SampleEditorTest.h"

SampleEditorTest::SampleEditorTest()
{
    installOnly({{"vx9t_host_addon.dll", "host.dll"}, {"vx9t_sample_addon.dll", "below/SAMPLE.DLL"}});
}

std::vector<int> SampleEditorTest::shown()
{
    std::vector<int> indexes;
    // A title that is no number counts as 0, which no Index has.
    for (const QWidget* editor : editors())
        indexes.push_back(editor->windowTitle().toInt());
    return indexes;
}

void SampleEditorTest::press(QKeyCombination keys)
{
    window().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
    QTest::keyClick(window().windowHandle(), keys.key(), keys.keyboardModifiers());
    settle();
}
