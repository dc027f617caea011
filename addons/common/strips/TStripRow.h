#pragma once

#include <QFrame>
#include <QVarLengthArray>

/// One band of a strip. It paints its background and the wells behind its values; its controls are transparent.
class TStripRow : public QFrame {
public:
    TStripRow(QWidget* parent, const char* name, QSize size);

    const QPixmap& background() const { return m_background; }
    void setBackground(const QPixmap& background);
    void addWell(const QRect& rect, const QColor& colour) { m_wells.append({rect, colour}); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    struct Well {
        QRect rect;
        QColor colour;
    };

    QPixmap m_background;
    QVarLengthArray<Well, 2> m_wells;
};
