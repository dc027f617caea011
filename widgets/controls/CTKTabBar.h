#pragma once

#include "platform/Export.h"

#include <QWidget>

class CTKTabWidget;

/// The tabs of a CTKTabWidget. It shows its owner's current tab and only reports clicks, so that a change can be
/// refused and no tab need be current; a QTabBar allows neither.
class VX9T_EXPORT CTKTabBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 20;

    explicit CTKTabBar(CTKTabWidget& owner);

    const QStringList& titles() const { return m_titles; }
    void setTitles(QStringList titles);
    int tabWidth() const { return m_tabWidth; }
    void setTabWidth(int width);
    QRect tabRect(int index) const { return {index * m_tabWidth, 0, m_tabWidth, kHeight}; }

    /// The line round the tabs and round the owner's panel.
    static QPen outlinePen();

signals:
    void selected(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    void drawTab(QPainter& painter, int index) const;

    CTKTabWidget& m_owner;
    QStringList m_titles;
    int m_tabWidth = 130;
};
