#pragma once

#include "widgets/controls/CLabelDisplay.h"

/// A label that reports the clicks strictly inside a rectangle, and takes no others.
class VX9T_EXPORT CHotspotLabel : public CLabelDisplay {
    Q_OBJECT
    Q_PROPERTY(QRect hotSpot READ hotSpot WRITE setHotSpot)
    Q_PROPERTY(Qt::MouseButtons hotButtons READ hotButtons WRITE setHotButtons)

public:
    using CLabelDisplay::CLabelDisplay;

    QRect hotSpot() const { return m_hotSpot; }
    Qt::MouseButtons hotButtons() const { return m_hotButtons; }

signals:
    void hotspotClicked();
    void hotspotDoubleClicked();
    void hotspotDoubleClicked(Qt::KeyboardModifiers keys);

public slots:
    void setHotSpot(const QRect& area) { m_hotSpot = area; }
    /// The buttons that click. A double click is always one of the left button.
    void setHotButtons(Qt::MouseButtons buttons) { m_hotButtons = buttons; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QRect m_hotSpot;
    Qt::MouseButtons m_hotButtons = Qt::LeftButton;
};
