/*
 * A push button that remembers its look and tells its listeners by signals when the pointer enters
 * it or when it is chosen.
 */
#pragma once

#include "platform/Export.h"

#include <QPushButton>

/// One cell of a popup's grid.
class VX9T_EXPORT CPopupLabel : public QPushButton {
    Q_OBJECT

public:
    enum class Look { Normal, Hover, Selected };

    CPopupLabel(const QString& label, QWidget* grid);

    Look look() const { return m_look; }
    void setLook(Look look);
    // The maximum size doubles as the hint, so whoever fixes the maximum also decides what a
    // layout is asked for.
    QSize sizeHint() const override { return maximumSize(); }

signals:
    void customClose(CPopupLabel* cell);
    void entered();

public slots:
    /// Chooses this cell.
    void customPressed() { emit customClose(this); }

protected:
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }
    void enterEvent(QEnterEvent*) override { emit entered(); }
    void paintEvent(QPaintEvent*) override;

private:
    Look m_look = Look::Normal;
};
