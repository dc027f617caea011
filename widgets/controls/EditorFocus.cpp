#include "widgets/controls/EditorFocus.h"

#include "interfaces/IEditorExtensions.h"

#include <QWidget>

void focusEditorWindow(QWidget* control)
{
    for (QWidget* widget = control; widget; widget = widget->parentWidget()) {
        if (dynamic_cast<IEditorExtensions*>(widget)) {
            widget->setFocus();
            return;
        }
    }
}
