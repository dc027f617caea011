#pragma once

#include "platform/Export.h"

#include <QMenu>
#include <QPointer>

/// The menu of a CPullDownMenu. Each action's data is its menu id.
class VX9T_EXPORT CMenuObject : public QMenu {
    Q_OBJECT

public:
    explicit CMenuObject(QWidget* parent, const char* name = nullptr);

    void openBelow(QWidget& source);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<QWidget> m_source;
};
