#pragma once

#include "platform/Export.h"

#include <QTabWidget>

/// A plain tab widget that hands out its tab bar.
class VX9T_EXPORT CTabWidget : public QTabWidget {
    Q_OBJECT

public:
    explicit CTabWidget(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QTabBar* getTabBar() const { return tabBar(); }
};
