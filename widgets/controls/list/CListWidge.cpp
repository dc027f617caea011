#include "widgets/controls/list/CListWidge.h"

#include "utilities/Theme.h"
#include "widgets/controls/list/CPelmarStyle.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

/// How much wider than at first the list must become to show its wide columns.
constexpr int kExpandMargin = 10;
/// The header text of a column that the titles leave out.
constexpr char kUntitled[] = "New Column";

/// Leaves height and picture to the rows.
class TRowDelegate : public QAbstractItemDelegate {
public:
    explicit TRowDelegate(CListWidge& list) : QAbstractItemDelegate(&list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        CListWidgeItem* row = asRow(m_list.itemFromIndex(index));
        if (!row)
            return;
        painter->save();
        painter->setClipRect(option.rect);
        painter->translate(option.rect.topLeft());
        row->paintCell(*painter, index.column(), option.rect.width());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const CListWidgeItem* row = asRow(m_list.itemFromIndex(index));
        return {0, row ? row->height() : m_list.getRowHeight()};
    }

private:
    CListWidge& m_list;
};

} // namespace

CListWidge::CListWidge(QWidget* parent, const char* name) : QTreeWidget(parent)
{
    setObjectName(name);
    setHeader(new CPelmarStyle(*this));
    setItemDelegate(new TRowDelegate(*this));
    setRootIsDecorated(false);
    setEditTriggers(NoEditTriggers);
    setVerticalScrollMode(ScrollPerPixel);
    // The view would scroll sideways to each cell that is clicked, and so end the edit that a double click begins.
    setAutoScroll(false);
    setFocusPolicy(Qt::WheelFocus);
    setAcceptDrops(true);

    QPalette colours = palette();
    colours.setColor(QPalette::Base, Theme::kWell);
    setPalette(colours);

    connect(this, &QTreeWidget::itemClicked, this, &CListWidge::clickedSlot);
    connect(this, &QTreeWidget::itemSelectionChanged, this,
            [this] { getDoCentreSel() ? slotSelectionChanged(selectedItem()) : slotSelectionChanged(); });
}

CListWidge::~CListWidge()
{
    // The rows go while the list that they know is still whole.
    const QSignalBlocker silence(this);
    clear();
}

// Rows

void CListWidge::insertItem(CListWidgeItem* row)
{
    row->setParent(this);
    row->setHeight(m_rowHeight);
    dress(*row);
    if (!row->treeWidget())
        insertTopLevelItem(0, row);
}

QSize CListWidge::sizeHint() const
{
    QSize hint = QTreeWidget::sizeHint();
    if (sizePolicy().horizontalPolicy() != QSizePolicy::Fixed)
        return hint;
    int columns = 0;
    for (int column = 0; column < m_columns.count(); ++column)
        columns += m_columns.width(column, m_expanded);
    hint.setWidth(columns + 2 * frameWidth() + verticalScrollBar()->sizeHint().width());
    return hint;
}

RowList CListWidge::rows() const
{
    RowList all;
    all.reserve(topLevelItemCount());
    for (int index = 0; index < topLevelItemCount(); ++index) {
        if (CListWidgeItem* row = asRow(topLevelItem(index)))
            all.emplace_back(row);
    }
    return all;
}

RowList CListWidge::visibleRows() const
{
    RowList visible = rows();
    std::erase_if(visible, [](CListWidgeItem* row) { return row->isHidden(); });
    return visible;
}

RowList CListWidge::selectedRows() const
{
    RowList selected = rows();
    std::erase_if(selected, [](CListWidgeItem* row) { return !row->isSelected(); });
    return selected;
}

CListWidgeItem* CListWidge::firstChild() const
{
    const RowList visible = visibleRows();
    return visible.empty() ? TRowPointer() : visible.front();
}

CListWidgeItem* CListWidge::selectedItem() const
{
    const RowList selected = selectedRows();
    return selected.empty() ? TRowPointer() : selected.front();
}

void CListWidge::setSelected(CListWidgeItem* row, bool selected)
{
    if (row && selected && selectionMode() == SingleSelection)
        setCurrentItem(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else if (row)
        row->setSelected(selected);
}

void CListWidge::selectSilently(const RowList& rows)
{
    // As runs of neighbours, since selecting a thousand rows one by one takes the view seconds.
    QItemSelection selection;
    for (CListWidgeItem* row : rows) {
        const QModelIndex index = indexFromItem(row);
        if (!selection.isEmpty() && index.isValid() && selection.last().bottom() + 1 == index.row())
            selection.last() = {selection.last().topLeft(), index};
        else if (index.isValid())
            selection.append(QItemSelectionRange(index));
    }
    const QSignalBlocker silence(this);
    selectionModel()->select(selection, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

CListWidgeItem* CListWidge::rowAt(QPoint point) const
{
    return asRow(itemAt(columnViewportPosition(0), point.y()));
}

QRect CListWidge::itemRect(const CListWidgeItem* row) const
{
    const QRect cell = visualRect(indexFromItem(row));
    return cell.height() > 0 ? QRect(0, cell.top(), viewport()->width(), cell.height()) : QRect();
}

void CListWidge::triggerUpdate()
{
    viewport()->update();
    header()->viewport()->update();
}

void CListWidge::scrollBy(int dy)
{
    verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
}

void CListWidge::copyElemToElem(CListWidgeItem* from, CListWidgeItem* to)
{
    if (!from->isValid()) {
        if (to->isValid())
            to->clear();
    } else if (QByteArray data; from->getBuffer(data)) {
        to->setBuffer(data);
    }
    repaintItem(to);
}

// Undo and editing

void CListWidge::Undo(bool both)
{
    if (both && m_otherList)
        m_otherList->Undo(false);
    for (CListWidgeItem* row : visibleRows()) {
        if (row)
            row->undo();
    }
    triggerUpdate();
    if (both)
        slotSelectionChanged();
}

void CListWidge::goClearAllUndo(bool both, const CListWidgeItem* keep)
{
    if (both && m_otherList)
        m_otherList->goClearAllUndo(false, keep);
    for (CListWidgeItem* row : rows()) {
        if (row != keep)
            row->clearUndo();
    }
}

bool CListWidge::isUndoAvailable(bool both) const
{
    return (both && m_otherList && m_otherList->isUndoAvailable(false)) ||
           std::ranges::any_of(visibleRows(), [](CListWidgeItem* row) { return row->hasUndo(); });
}

void CListWidge::slotSelectionChanged()
{
    if (m_editor.isOpen())
        m_commands.disableAllButtons();
    else if (!getDoCentreSel())
        m_commands.updateButtons();
}

void CListWidge::doubleClickedSlot(QTreeWidgetItem* item, const QPoint& globalPos, int column)
{
    const TRowPointer row = asRow(item);
    if (!row || column < 0)
        return;
    m_commands.disableAllButtons();
    const QPointer alive(this);
    const bool changed = row->doubleClicked(column, globalPos);
    if (!alive)
        return;
    if (changed)
        repaintItem(row);
    slotSelectionChanged();
}

void CListWidge::doEditBox(CListWidgeItem* row, int column, const QString& text, const QRect& rect, int maxLength)
{
    m_editor.openBox(row, column, text, rect, maxLength);
}

void CListWidge::doPopup(CListWidgeItem* row, int column, int value, const QRect& rect, int tableId, IMemAPI* memAPI,
                         int extra, QSize cellSize)
{
    if (memAPI)
        m_editor.openPopup(row, column, rect, {*memAPI, tableId, value, extra, cellSize});
}

// Columns and look

void CListWidge::setColSizes(const QString& sizes)
{
    m_columns.setSizes(sizes);
    setupColumnTitles();
}

void CListWidge::setColTitles(const QString& titles)
{
    m_columns.setTitles(titles);
    setupColumnTitles();
}

void CListWidge::setupColumnTitles()
{
    // The view cannot hold rows without a column.
    setColumnCount(std::max(m_columns.count(), 1));
    for (int column = 0; column < columnCount(); ++column) {
        const QString title = m_columns.titleText(column);
        headerItem()->setText(column, title.isEmpty() ? QString(kUntitled) : title);
        const bool sized = !m_columns.subColumns(column).empty();
        setColumnWidth(column, sized ? m_columns.width(column, m_expanded) : header()->defaultSectionSize());
    }
    triggerUpdate();
}

QString CListWidge::getColumnText(int column, int subColumn, bool lower) const
{
    return m_columns.title(column, subColumn, lower, m_expanded);
}

void CListWidge::setRowHeight(int height)
{
    m_rowHeight = height;
    for (CListWidgeItem* row : rows())
        row->setHeight(height);
}

void CListWidge::dressRows()
{
    for (CListWidgeItem* row : rows())
        dress(*row);
    triggerUpdate();
}

void CListWidge::dress(CListWidgeItem& row) const
{
    row.setNorm(m_normalText, palette().color(QPalette::Active, QPalette::Base));
    row.setSelectedCol(m_selectedText, m_selectedBack);
    row.setVertColour(m_verticalLines);
    row.setHorizColour(m_horizontalLines);
    row.setLineThick(m_lineThickness);
    row.setExpanded(m_expanded);
}

// Events

bool CListWidge::event(QEvent* event)
{
    // A scroll area takes no drag events itself, but the zones in which a drag scrolls lie around its viewport.
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragLeave:
    case QEvent::Drop:
        return QFrame::event(event);
    case QEvent::DragMove: {
        auto& move = *static_cast<QDragMoveEvent*>(event);
        m_dragHandler.move(move, move.position().toPoint() - viewport()->pos());
        return true;
    }
    case QEvent::KeyPress:
        if (m_otherList && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab) {
            m_otherList->setFocus(Qt::TabFocusReason);
            return true;
        }
        break;
    default:
        break;
    }
    return QTreeWidget::event(event);
}

void CListWidge::dragMoveEvent(QDragMoveEvent* event)
{
    m_dragHandler.move(*event, event->position().toPoint());
}

void CListWidge::paintEvent(QPaintEvent* event)
{
    // The sizes that the list has had until now may all be provisional.
    if (m_expandThreshold == 0)
        m_expandThreshold = width() + kExpandMargin;
    QTreeWidget::paintEvent(event);
}

void CListWidge::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    const bool expanded = m_expandThreshold != 0 && width() > m_expandThreshold;
    if (std::exchange(m_expanded, expanded) != expanded) {
        setupColumnTitles();
        dressRows();
    }
    m_navigator.viewResized();
}

void CListWidge::scrollContentsBy(int dx, int dy)
{
    QTreeWidget::scrollContentsBy(dx, dy);
    editDoneUpd();
}

void CListWidge::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space)
        return event->ignore();
    if (m_navigator.handleKey(event->key()))
        return;
    const QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    if (currentItem() != before)
        m_navigator.ensureVisible(asRow(currentItem()));
}

void CListWidge::focusInEvent(QFocusEvent*)
{
    m_navigator.restoreSelection();
    slotSelectionChanged();
}

void CListWidge::focusOutEvent(QFocusEvent* event)
{
    // A click on a button that takes no focus gives it to the workspace's frame, and the command would find no rows.
    const QWidget* successor = QApplication::focusWidget();
    if (event->reason() == Qt::MouseFocusReason && successor && successor->isAncestorOf(this))
        setFocus(Qt::MouseFocusReason);
    else
        m_navigator.hideSelection();
}

void CListWidge::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        startDrag();
    else
        QTreeWidget::mouseMoveEvent(event);
}

void CListWidge::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (getDoCentreSel())
        mousePressEvent(event);
    else if (event->button() == Qt::LeftButton)
        doubleClickedSlot(itemAt(event->pos()), event->globalPosition().toPoint(), columnAt(event->pos().x()));
}

void CListWidge::wheelEvent(QWheelEvent* event)
{
    if (!getDoCentreSel())
        return QTreeWidget::wheelEvent(event);
    event->accept();
    if (const int turn = event->angleDelta().y(); turn != 0)
        m_navigator.scrollByItems(turn > 0 ? 1 : -1);
}
