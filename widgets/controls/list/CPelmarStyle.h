#pragma once

#include <QHeaderView>

class CListWidge;

/// The flat header of a list: two lines of titles, in the list's colours.
class CPelmarStyle : public QHeaderView {
public:
    explicit CPelmarStyle(CListWidge& list);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& section, int column) const override;

private:
    void paintBackground(QPainter& painter, const QRect& area) const;

    CListWidge& m_list;
};
