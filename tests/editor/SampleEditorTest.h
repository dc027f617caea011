#pragma once

#include "tests/editor/SampleAddOn.h"
#include "tests/support/Dialogs.h"
#include "tests/support/EditorTest.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

/// Runs a copy of the component whose plug-in folder holds only the host's add-on and the sample.
class SampleEditorTest : public EditorTest {
protected:
    SampleEditorTest();

    QString pluginFolder() const { return m_folder.filePath("lib/Plugins"); }
    Sample::Log& log() { return *static_cast<Sample::Log*>(services().QueryService(Sample::kLogService)); }
    QWidget* open(int index, bool show = true) { return EditorTest::open(Sample::kId, index, show); }
    /// The indexes of the shown windows, bottom first.
    std::vector<int> shown();
    static QMdiSubWindow* frameOf(const QWidget* editor)
    {
        return qobject_cast<QMdiSubWindow*>(editor->parentWidget());
    }
    void press(QKeyCombination keys);
};
