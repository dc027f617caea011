#include "tests/editor/SampleEditorTest.h"

#include <QDir>

SampleEditorTest::SampleEditorTest()
{
    const QDir built = QFileInfo(m_component).dir();
    const QDir copy(m_folder.filePath("lib"));
    copy.mkpath("Plugins/below");
    // The component takes the folder of its own file for home, and finds the other libraries beside it.
    for (const QFileInfo& file : built.entryInfoList(QDir::Files)) {
        if (file == QFileInfo(m_component))
            QFile::copy(file.filePath(), copy.filePath(file.fileName()));
        else
            QFile::link(file.filePath(), copy.filePath(file.fileName()));
    }
    QFile::copy(built.filePath("Plugins/vx9t_host_addon.dll"), copy.filePath("Plugins/host.dll"));
    QFile::copy(built.filePath("../tests/Plugins/vx9t_sample_addon.dll"), copy.filePath("Plugins/below/SAMPLE.DLL"));
    m_component = copy.filePath(QFileInfo(m_component).fileName());
}

std::vector<int> SampleEditorTest::shown()
{
    std::vector<int> indexes;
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
