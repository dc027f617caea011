/*
 * Runs one in-place edit at a time on a cell, through a text box or a popup that is created on
 * first use and then kept. Opening fills and shows the tool, then records the row, the column and
 * which tool is open. Accepting or aborting first marks the editor as closed, then writes to the
 * row if it still exists, and finally hides the tool and refreshes the list.
 */
#include "widgets/controls/list/TCellEditor.h"

#include "utilities/Theme.h"
#include "widgets/controls/CNameEditor.h"
#include "widgets/controls/CPopup.h"
#include "widgets/controls/list/CListWidge.h"

#include <QCoreApplication>

namespace {

constexpr int kPopupColumns = 10;
constexpr int kPopupPointSize = 8;
/// The grid opens this far below the top of the cell.
constexpr int kPopupDrop = 10;

} // namespace

void TCellEditor::begin(Tool tool, CListWidgeItem* row, int column)
{
    m_open = tool;
    m_row = row;
    m_column = column;
    // The state above is set first, so a list that asks isOpen() during this call already sees the
    // edit as open.
    m_list.slotSelectionChanged();
}

// Edit box

void TCellEditor::createBox()
{
    m_box = new CNameEditor(&m_list, "Edit");
    m_box->setFrame(false);
    m_box->installEventFilter(this);
    QPalette colours = m_box->palette();
    // The highlight swaps the list's two selection colours. Since openBox() selects the whole
    // text, the box opens inverted and turns to the normal selection colours once the text is
    // deselected.
    colours.setColor(QPalette::Base, m_list.getColSelectBack());
    colours.setColor(QPalette::Text, m_list.getColSelectText());
    colours.setColor(QPalette::Highlight, m_list.getColSelectText());
    colours.setColor(QPalette::HighlightedText, m_list.getColSelectBack());
    m_box->setPalette(colours);
    connect(m_box, &CNameEditor::acceptEdit, this, &TCellEditor::acceptBox);
    connect(m_box, &CNameEditor::abortEdit, this, &TCellEditor::abortBox);
}

void TCellEditor::openBox(CListWidgeItem* row, int column, const QString& text, const QRect& rect, int maxLength)
{
    if (!m_box)
        createBox();
    m_box->setGeometry(rect.adjusted(0, 0, -1, -1));
    m_box->setMaxLength(maxLength);
    m_box->setText(text);
    m_box->selectAll();
    m_box->show();
    m_box->setFocus();
    begin(Tool::Box, row, column);
}

void TCellEditor::acceptBox()
{
    if (m_open != Tool::Box)
        return;
    // Cleared before anything else is called, so a second accept or abort that arrives while the
    // box is being hidden returns at the check above.
    m_open = Tool::None;
    // Storing the text may destroy this editor along with its list. In that case no member may be
    // touched afterwards.
    const QPointer alive(this);
    if (m_row) {
        m_list.goClearAllUndo(true);
        m_row->setCellText(m_column, m_box->text());
    }
    if (alive)
        hideBox();
}

void TCellEditor::abortBox()
{
    if (m_open != Tool::Box)
        return;
    m_open = Tool::None;
    hideBox();
}

void TCellEditor::hideBox()
{
    // When a click elsewhere has ended the edit, the focus stays where the user put it.
    if (m_list.window()->focusWidget() == m_box)
        m_list.setFocus();
    m_box->hide();
    m_list.repaintItem(m_row);
    m_list.slotSelectionChanged();
}

// Events other than the wheel return false and go on to the box. A wheel event is kept from the
// box only if the viewport's handling returns true.
bool TCellEditor::eventFilter(QObject*, QEvent* event)
{
    // After the double click the pointer rests on the box, which lies outside the part of the list that scrolls.
    return event->type() == QEvent::Wheel && QCoreApplication::sendEvent(m_list.viewport(), event);
}

// Popup

void TCellEditor::createPopup()
{
    m_popup = new CPopup(&m_list, "popup");
    m_popup->setColumnsCount(kPopupColumns);
    m_popup->setFont(QFont(Theme::kDotFont1, kPopupPointSize));
    connect(m_popup, &CPopup::closePopup, this, &TCellEditor::acceptPopup);
}

void TCellEditor::openPopup(CListWidgeItem* row, int column, const QRect& rect, const Choice& choice)
{
    if (!m_popup)
        createPopup();
    QStringList labels;
    choice.memory.MAPI_stringList(choice.tableId, &labels);
    // The popup gets the address of the caller's memory object, not of a copy, so that object has
    // to outlive the popup's use of it.
    m_popup->setMemAPI(&choice.memory);
    m_popup->setGroupOverride(QString::number(labels.size()));
    m_popup->setGeometry(rect.left(), rect.top() + kPopupDrop, 0, 0);
    m_popup->setTableId(choice.tableId);
    m_popup->setSelectText(choice.value, true);
    m_popup->setLabelSize(choice.cellSize);
    m_popup->show();
    m_popup->setFocus();
    m_popup->dynamicPopup();

    m_oldValue = choice.value;
    m_extra = choice.extra;
    begin(Tool::Popup, row, column);
}

void TCellEditor::acceptPopup()
{
    if (m_open != Tool::Popup)
        return;
    m_open = Tool::None;
    const QPointer alive(this);
    if (m_row) {
        // Choosing the old value again leaves the existing undo alone, yet the value and m_extra
        // are still passed to the row.
        if (m_popup->currentSelection() != m_oldValue)
            m_list.goClearAllUndo(true);
        m_row->setCellValue(m_column, m_popup->currentSelection(), m_extra);
    }
    if (!alive)
        return;
    m_list.setFocus();
    m_popup->hide();
    m_list.setSelected(m_row, true);
    m_list.triggerUpdate();
    m_list.slotSelectionChanged();
}
