#pragma once

#include "widgets/controls/TPopupLayout.h"

#include <QLabel>
#include <QPointer>

class CPopup;
class CPopupLabel;

/// The grid of labels that a popup opens below itself. It is deleted after it closes.
class VX9T_EXPORT CPopupItem : public QLabel {
    Q_OBJECT

public:
    CPopupItem(CPopup& owner, const QStringList& labels, const TPopupLayout::Rules& rules);

    /// In the order of the labels.
    const QList<CPopupLabel*>& cells() const { return m_cells; }
    bool isClosed() const { return m_closed; }

public slots:
    void popup();
    /// With `accept` the cell is chosen first, which may ask the user a question.
    void customClose(CPopupLabel* cell, bool accept);
    void cancelClose();
    /// Shows the grid below its popup, or as near to there as the screen allows.
    void adjustPositionToRect();
    void setPopupParent(CPopup* owner);
    CPopup* getPopupParent() const;
    void setSelectedItem(int index) { m_current = index; }
    void updateSelected(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createCells(const CPopup& owner, const QStringList& labels);
    int cursorIndex() const { return m_cursor >= 0 ? m_cursor : m_current; }
    void moveCursor(int index);
    void updateLooks();

    QPointer<CPopup> m_owner;
    TPopupLayout m_layout;
    QList<CPopupLabel*> m_cells;
    int m_current;
    /// The highlighted cell; a fresh grid has none, -1.
    int m_cursor = -1;
    bool m_closed = false;
};
