#pragma once

#include "utilities/IConfirmUserAction.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/TPopupEntries.h"
#include "widgets/controls/TPopupLayout.h"

class CPopupItem;

/// A selector: shows the label of the chosen entry on the palette's Button colour, and opens a grid of all labels
/// when pressed. The labels are a fixed list or a string table of the console. The parameter holds the entry's value
/// (see TPopupEntries) plus its own minimum.
class VX9T_EXPORT CPopup : public COnOffButton {
    Q_OBJECT
    Q_PROPERTY(QString labels READ labels WRITE setLabels)
    Q_PROPERTY(int columnsCount READ columnsCount WRITE setColumnsCount)
    Q_PROPERTY(QSize labelSize READ labelSize WRITE setLabelSize)
    Q_PROPERTY(int cellMargin READ cellMargin WRITE setCellMargin)
    Q_PROPERTY(int cellSpacing READ cellSpacing WRITE setCellSpacing)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)
    Q_PROPERTY(QColor buttonTextColor READ buttonTextColor WRITE setButtonTextColor)
    Q_PROPERTY(bool grouping READ grouping WRITE setGrouping)
    Q_PROPERTY(bool labelSizeToContents READ labelSizeToContents WRITE setLabelSizeToContents)
    Q_PROPERTY(QString groupOverride READ groupOverride WRITE setGroupOverride)
    Q_PROPERTY(int groupMatchCnt READ groupMatchCnt WRITE setgroupMatchCnt)
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setFocusColor)
    Q_PROPERTY(int alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool enableFocusRect READ focusRectEnabled WRITE setEnableFocusRect)
    Q_PROPERTY(bool greyOnDisable READ isGreyOnDisable WRITE setGreyOnDisable)

public:
    /// Added to the size of the text when the cells follow the labels.
    static constexpr QSize smallBorder{6, 4};

    explicit CPopup(QWidget* parent = nullptr, const char* name = nullptr);
    ~CPopup() override;

    QString labels() const { return m_entries.labels().join(';'); }
    int columnsCount() const { return m_gridRules.columns; }
    QSize labelSize() const { return m_labelSize; }
    int cellMargin() const { return m_cellMargin; }
    int cellSpacing() const { return m_cellSpacing; }
    /// The one's complement of the id once the list has been built from it.
    int tableId() const { return m_tableId; }
    QColor buttonTextColor() const { return m_buttonTextColor; }
    bool grouping() const { return m_gridRules.grouping; }
    bool labelSizeToContents() const { return m_labelSizeToContents; }
    /// Always empty: only the parsed sizes are kept.
    QString groupOverride() const { return {}; }
    const std::vector<uint16_t>& getGroupOverride() const { return m_gridRules.groupSizes; }
    int groupMatchCnt() const { return m_gridRules.matchCount; }
    QColor focusColor() const { return m_focusColor; }
    int alignment() const { return m_alignment; }
    bool focusRectEnabled() const { return m_enableFocusRect; }
    bool isGreyOnDisable() const { return m_greyOnDisable; }
    unsigned refCon() const { return m_refCon; }
    void setRefCon(unsigned refCon) { m_refCon = refCon; }

    /// The index of the selected entry; -1 before there is one.
    int currentSelection() const { return m_current; }
    /// The value of an entry, without the parameter's minimum. An index out of range counts as 0.
    int calculateValueFromIndex(int index) const;
    /// Removes the entries whose values are `from` to `to`. Of several ranges, remove the highest first.
    void removeMenuRange(int from, int to);
    void mappingsDelete() { m_entries.dropMap(); }
    /// `action` is asked before a user's choice is applied. It is not owned.
    void setUserConfirmAction(NS_Utilities::IConfirmUserAction* action) { m_confirmation = action; }

    /// The open grid, or null.
    CPopupItem* PopupItem() const;
    /// Closes the grid without a choice.
    void cancel();

    void repaintScreenPrimitive(QPainter& painter) override;

signals:
    void selectionChanged(int index);
    void selectionChanged(int index, CPopup* popup);
    /// Comes before each use of the list; a receiver may still set another table.
    void updateTableId(int tableId);
    /// The button has come up, as it does when the grid closes.
    void closePopup();
    /// The moment to remove the entries that a window does not offer.
    void dynamicListCreated(CPopup* popup);

public slots:
    /// A list separated by ";".
    void setLabels(const QString& labels);
    /// Above 0, the labels come from that string table when they are first needed.
    void setTableId(int tableId) { m_tableId = tableId; }
    /// Builds the list again and selects the same index anew, which writes and signals.
    void forceDynamicListRecreation(int unused = 0);

    /// Selects, writes and signals.
    void setSelection(int index);
    /// The same, if the confirmation object agrees.
    void setSelectionConfirm(int index);
    /// Only shows an entry, given by its value or else by its index.
    void setSelectText(int entry, bool byValue = true);
    /// Opens the grid.
    void dynamicPopup();

    void setColumnsCount(int columns) { m_gridRules.columns = columns; }
    void setLabelSize(const QSize& size) { m_labelSize = size; }
    void setLabelSizeToContents(bool on);
    void setCellMargin(int margin) { m_cellMargin = margin; }
    void setCellSpacing(int spacing) { m_cellSpacing = spacing; }
    void setGrouping(bool on) { m_gridRules.grouping = on; }
    /// Group sizes separated by ";".
    void setGroupOverride(const QString& sizes);
    void setgroupMatchCnt(int count) { m_gridRules.matchCount = count; }

    void setAlignment(int alignment) { m_alignment = alignment; }
    void setButtonTextColor(const QColor& colour);
    void setFocusColor(const QColor& colour);
    void setEnableFocusRect(bool on);
    /// A disabled popup then shows its label in grey and goes on following its parameter; otherwise it is blank.
    void setGreyOnDisable(bool on) { m_greyOnDisable = on; }
    void updateErasePixmapBridge() { update(); }

protected:
    void createDynamicStringList();
    void removeMenuEntry(int value);
    void updateLabelSize();
    void drawAll(QPainter* painter);

    void showValue(int value, int operation, uint32_t extra) override;
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool hasTextFace() const { return nSubImages() < 1; }
    bool isBlank() const { return !isEnabled() && !m_greyOnDisable; }
    bool canSelect(int index) const { return m_entries.contains(index) && !isBlank(); }
    void select(int index);
    void catchUpWithParameter();
    void showCurrentLabel();

    TPopupEntries m_entries;
    int m_tableId = 0;
    bool m_announcingList = false;
    int m_current = -1;
    int m_valueOffset = 0;
    unsigned m_refCon = 0;
    NS_Utilities::IConfirmUserAction* m_confirmation = nullptr;

    QPointer<CPopupItem> m_grid;
    TPopupLayout::Rules m_gridRules;
    QSize m_labelSize{37, 16};
    bool m_labelSizeToContents = false;
    int m_cellMargin = 3;
    int m_cellSpacing = 1;

    QColor m_buttonTextColor{165, 207, 211};
    QColor m_focusColor;
    int m_alignment = Qt::AlignCenter;
    bool m_enableFocusRect = false;
    bool m_greyOnDisable = false;
};
