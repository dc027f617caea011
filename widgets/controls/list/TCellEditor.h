#pragma once

#include "widgets/controls/list/CListWidgeItem.h"

#include <QObject>

class CNameEditor;
class CPopup;

/// Edits one cell of a list in place, with an edit box or a popup. Each is made when it is first needed.
class VX9T_EXPORT TCellEditor : public QObject {
public:
    explicit TCellEditor(CListWidge& list) : m_list(list) {}

    bool isOpen() const { return m_open != Tool::None; }

    void openBox(CListWidgeItem* row, int column, const QString& text, const QRect& rect, int maxLength);
    void acceptBox();
    void abortBox();

    struct Choice {
        IMemAPI& memory;
        int tableId;
        int value;
        int extra;
        QSize cellSize;
    };
    void openPopup(CListWidgeItem* row, int column, const QRect& rect, const Choice& choice);
    void acceptPopup();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Tool { None, Box, Popup };

    void createBox();
    void createPopup();
    void begin(Tool tool, CListWidgeItem* row, int column);
    void hideBox();

    CListWidge& m_list;
    CNameEditor* m_box = nullptr;
    CPopup* m_popup = nullptr;

    Tool m_open = Tool::None;
    TRowPointer m_row;
    int m_column = 0;
    int m_oldValue = 0;
    int m_extra = 0;
};
