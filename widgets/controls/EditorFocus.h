#pragma once

class QWidget;

/// Gives the keyboard focus to the editor window that `control` is or lies in.
void focusEditorWindow(QWidget* control);
