#pragma once

#include "widgets/controls/list/TCellEditor.h"
#include "widgets/controls/list/TListColumns.h"
#include "widgets/controls/list/TListCommands.h"
#include "widgets/controls/list/TListDragHandler.h"
#include "widgets/controls/list/TListNavigator.h"

#include <QTreeWidget>

/// The list of a library's entries, one CListWidgeItem each. It holds the look and the rows, and hands the rest to
/// its pieces: TListColumns, TListCommands, TListNavigator, TCellEditor and TListDragHandler.
/// The background of rows and list is the palette's Base.
class VX9T_EXPORT CListWidge : public QTreeWidget {
    Q_OBJECT
    Q_PROPERTY(QColor colTitle READ getColTitle WRITE setColTitle)
    Q_PROPERTY(QColor colTitleBorder READ getcolTitleBorder WRITE setcolTitleBorder)
    Q_PROPERTY(QColor colNormText READ getColNormText WRITE setColNormText)
    Q_PROPERTY(QColor colSelectBack READ getColSelectBack WRITE setColSelectBack)
    Q_PROPERTY(QColor colSelectText READ getColSelectText WRITE setColSelectText)
    Q_PROPERTY(QColor colVertLines READ getColVertLines WRITE setVertLines)
    Q_PROPERTY(QColor colHoriLines READ getColHoriLines WRITE setHoriLines)
    Q_PROPERTY(QString strColTitles READ getColTitles WRITE setColTitles)
    Q_PROPERTY(QColor colourTitleTxt READ getColourTitleTxt WRITE setColourTitleTxt)
    Q_PROPERTY(QString strColSizes READ getColSizes WRITE setColSizes)
    Q_PROPERTY(int iLineThick READ getLineThick WRITE setLineThick)
    Q_PROPERTY(int iRowHeight READ getRowHeight WRITE setRowHeight)
    Q_PROPERTY(bool bDoCentreSel READ getDoCentreSel WRITE setDoCentreSel)

public:
    explicit CListWidge(QWidget* parent = nullptr, const char* name = nullptr);
    ~CListWidge() override;

    // Rows
    /// Gives the row the list's look. A row that is in no list yet goes to the top.
    void insertItem(CListWidgeItem* row);
    RowList rows() const;
    RowList visibleRows() const;
    /// In list order.
    RowList selectedRows() const;
    // The first visible row and the first selected one, or null.
    CListWidgeItem* firstChild() const;
    CListWidgeItem* selectedItem() const;
    /// In single selection this deselects the others.
    void setSelected(CListWidgeItem* row, bool selected);
    // In the viewport's coordinates, and over its whole width.
    CListWidgeItem* rowAt(QPoint point) const;
    QRect itemRect(const CListWidgeItem* row) const;
    int visibleHeight() const { return viewport()->height(); }
    void repaintItem(const CListWidgeItem* row) { viewport()->update(itemRect(row)); }
    void triggerUpdate();
    /// A list of fixed width is as wide as its columns, with its frame and scroll bar.
    QSize sizeHint() const override;
    void copyElemToElem(CListWidgeItem* from, CListWidgeItem* to);

    // Commands on the selected rows. Those that ask run an event loop, in which the list may be destroyed.
    void Store() { m_commands.store(); }
    void Recall() { m_commands.recall(); }
    void Clear() { m_commands.clear(); }
    /// Every entry that is not protected, selected or not, without a question.
    void ClearAll() { m_commands.clearAll(); }
    void Protect() { m_commands.protect(); }
    // With `both`, these include the other list. Each change begins by clearing all undo, so there is one step.
    void Undo(bool both);
    /// Spares the undo of `keep`, which a change has already made.
    void goClearAllUndo(bool both, const CListWidgeItem* keep = nullptr);
    bool isUndoAvailable(bool both) const;

    // The buttons that the list enables as its selection allows.
    void setStore(COnOffButton* button) { m_commands.attach(TListCommands::kStore, button); }
    void setRecall(COnOffButton* button) { m_commands.attach(TListCommands::kRecall, button); }
    void setClear(COnOffButton* button) { m_commands.attach(TListCommands::kClear, button); }
    void setUndo(COnOffButton* button) { m_commands.attach(TListCommands::kUndo, button); }
    void setProtect(COnOffButton* button) { m_commands.attach(TListCommands::kProtect, button); }
    void setDoRecall(bool allowed) { m_commands.setDoRecall(allowed); }
    /// The list that shares the undo step and takes the focus on Tab.
    void setOtherList(CListWidge* other) { m_otherList = other; }
    int contentType() const { return m_contentType; }

    // For a row's doubleClicked(). `column` is a data column; `rect` is in the list's coordinates, header included.
    void doEditBox(CListWidgeItem* row, int column, const QString& text, const QRect& rect, int maxLength);
    void doPopup(CListWidgeItem* row, int column, int value, const QRect& rect, int tableId, IMemAPI* memAPI, int extra,
                 QSize cellSize);

    // Columns
    const TListColumns& columnLayout() const { return m_columns; }
    QString getColSizes() const { return m_columns.sizes(); }
    QString getColTitles() const { return m_columns.titles(); }
    QString getSubWidths(uint column) const { return m_columns.sizeText(int(column)); }
    int getTitleWidth(uint column) const { return m_columns.subColumn(int(column), 0).narrowWidth; }
    bool ColumnDivide(int column) const { return m_columns.subColumn(column, 0).divided; }
    bool TitleCentred(int column, int subColumn) const { return m_columns.subColumn(column, subColumn).centred; }

    // Look
    QColor getColTitle() const { return m_titleBack; }
    QColor getcolTitleBorder() const { return m_titleBorder; }
    QColor getColourTitleTxt() const { return m_titleText; }
    QColor getColNormText() const { return m_normalText; }
    QColor getColSelectBack() const { return m_selectedBack; }
    QColor getColSelectText() const { return m_selectedText; }
    QColor getColVertLines() const { return m_verticalLines; }
    QColor getColHoriLines() const { return m_horizontalLines; }
    int getLineThick() const { return m_lineThickness; }
    int getRowHeight() const { return m_rowHeight; }
    bool getDoCentreSel() const { return m_navigator.isCentred(); }

public slots:
    void scrollTimerDone() { m_dragHandler.scrollStep(); }
    void editDoneUpd() { m_editor.acceptBox(); }
    void editDoneCan() { m_editor.abortBox(); }
    void popupDoneUpd() { m_editor.acceptPopup(); }
    void setColTitle(const QColor& colour) { setLook(m_titleBack, colour); }
    void setcolTitleBorder(const QColor& colour) { setLook(m_titleBorder, colour); }
    void setColNormText(const QColor& colour) { setLook(m_normalText, colour); }
    void setColSelectBack(const QColor& colour) { setLook(m_selectedBack, colour); }
    void setColSelectText(const QColor& colour) { setLook(m_selectedText, colour); }
    void setVertLines(const QColor& colour) { setLook(m_verticalLines, colour); }
    void setHoriLines(const QColor& colour) { setLook(m_horizontalLines, colour); }
    // See TListColumns for the two texts.
    void setColSizes(const QString& sizes);
    void setColTitles(const QString& titles);
    void setColourTitleTxt(const QColor& colour) { setLook(m_titleText, colour); }
    void setLineThick(int thickness) { setLook(m_lineThickness, thickness); }
    void setRowHeight(int height);
    /// Brings the buttons up to date.
    void slotSelectionChanged();
    void slotSelectionChanged(QTreeWidgetItem* item) { m_navigator.scrollToNextNotDummy(asRow(item)); }
    void slotContentsMoving(int, int y) { m_navigator.contentsMoving(y); }
    /// In centred mode the selected row stays in the middle; there are no double clicks and the buttons rest.
    void setDoCentreSel(bool centred) { m_navigator.setCentred(centred); }
    void doubleClickedSlot(QTreeWidgetItem* item, const QPoint& globalPos, int column);
    void clickedSlot(QTreeWidgetItem* item) { slotSelectionChanged(item); }
    QString getColumnText(int column, int subColumn, bool lower) const;
    /// True while the list is wider than it first was; the wide alternatives of the columns are then in force.
    bool getExpanded() const { return m_expanded; }
    int getRealColumn(int column, int subColumn) const { return m_columns.dataColumn(column, subColumn); }
    /// The kind of library. Rows are only dragged between lists of one kind.
    void setContentType(int type) { m_contentType = type; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // None of these calls the view's own, which would move and remove rows.
    void startDrag(Qt::DropActions = {}) override { m_dragHandler.startDrag(); }
    void dragEnterEvent(QDragEnterEvent* event) override { m_dragHandler.enter(*event); }
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent*) override { m_dragHandler.leave(); }
    void dropEvent(QDropEvent* event) override { m_dragHandler.drop(*event); }

private:
    friend class CListWidgeItem;
    friend class TListDragHandler;
    friend class TListDrop;
    friend class TListNavigator;

    template <typename Value>
    void setLook(Value& field, const Value& value)
    {
        field = value;
        dressRows();
    }
    void dressRows();
    void dress(CListWidgeItem& row) const;
    void setupColumnTitles();
    void selectSilently(const RowList& rows);
    void scrollBy(int dy);

    QColor m_titleBack{197, 198, 254};
    QColor m_titleBorder = Qt::black;
    QColor m_titleText = Qt::white;
    QColor m_normalText{184, 208, 254};
    QColor m_selectedBack{184, 208, 254};
    QColor m_selectedText{17, 22, 38};
    QColor m_verticalLines = Qt::black;
    QColor m_horizontalLines{35, 43, 102};
    int m_lineThickness = 1;
    int m_rowHeight = 24;

    /// 0 until the list has been laid out.
    int m_expandThreshold = 0;
    bool m_expanded = false;
    int m_contentType = -1;
    QPointer<CListWidge> m_otherList;

    TListColumns m_columns;
    TListCommands m_commands{*this};
    TListNavigator m_navigator{*this};
    TCellEditor m_editor{*this};
    TListDragHandler m_dragHandler{*this};
};
