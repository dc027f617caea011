#pragma once

#include "tests/scene/PageEditor.h"

/// The editor of the SCENE MEMORY page, which notes each question in the application's property "asked" and refuses
/// while the property "refuse" is true.
class SceneMemoryEditor : public PageEditor {
    Q_OBJECT

public:
    using PageEditor::PageEditor;

    Q_INVOKABLE bool K_READY_FOR_CLOSE(int closing)
    {
        note("asked", QString::number(closing));
        return !qApp->property("refuse").toBool();
    }
};
