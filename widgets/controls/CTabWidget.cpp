/*
 * Gives a QTabWidget its object name and adds the caller's window flags.
 */
#include "widgets/controls/CTabWidget.h"

CTabWidget::CTabWidget(QWidget* parent, const char* name, Qt::WindowFlags flags) : QTabWidget(parent)
{
    setObjectName(name);
    setWindowFlags(windowFlags() | flags);
}
