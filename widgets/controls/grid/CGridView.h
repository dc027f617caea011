#pragma once

#include "platform/Export.h"
#include "widgets/controls/grid/TGridAxis.h"

#include <QPixmap>
#include <QWidget>

#include <optional>

/// The picture and the gestures of a grid: cells, lines, balls, grey areas and a cross-hair cursor. It knows nothing
/// of what a ball means. A cell is a QPoint of column and row, and the widget's size always follows its cells.
class VX9T_EXPORT CGridView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPixmap ballImg READ ballImg WRITE setBallImg)
    Q_PROPERTY(int horCount READ horCount WRITE setHorCount)
    Q_PROPERTY(int verCount READ verCount WRITE setVerCount)
    Q_PROPERTY(QString cellWidths READ cellWidths WRITE setCellWidths)
    Q_PROPERTY(QString cellHeights READ cellHeights WRITE setCellHeights)
    Q_PROPERTY(QString gridWidths READ gridWidths WRITE setGridWidths)
    Q_PROPERTY(QString gridHeights READ gridHeights WRITE setGridHeights)
    Q_PROPERTY(QString disabledRects READ disabledRects WRITE setDisabledRects)
    Q_PROPERTY(int cursorThickness READ cursorThickness WRITE setCursorThickness)

public:
    // White cells, grey where they cannot change, dark lines and a red cross-hair, in every window alike.
    static constexpr QColor kCellColour{255, 255, 255};
    static constexpr QColor kLineColour{58, 58, 71};
    static constexpr QColor kDisabledColour{200, 200, 200};
    static constexpr QColor kCursorColour{255, 0, 0};

    const QPixmap& ballImg() const { return m_ball; }
    /// The colour of the image's corners is taken for its background.
    void setBallImg(const QPixmap& image);
    /// The number of rows.
    int horCount() const { return m_rows.count(); }
    /// The number of columns.
    int verCount() const { return m_columns.count(); }
    const QString& cellWidths() const { return m_cellWidths; }
    const QString& cellHeights() const { return m_cellHeights; }
    const QString& gridWidths() const { return m_gridWidths; }
    const QString& gridHeights() const { return m_gridHeights; }
    const QString& disabledRects() const { return m_disabledRects; }
    int cursorThickness() const { return m_cursorThickness; }

    // Unlike the lists, these take any size.
    void setCellWidth(int column, int width);
    void setCellHeight(int row, int height);
    void setGridWidth(int column, int width);
    void setGridHeight(int row, int height);

    /// `out` includes the first pixel of the lines after the cell.
    void index2PixelRect(const QPoint& cell, QRect& out) const;
    /// Nothing to do: every paint draws its own background.
    void clearBG() {}

    QSize sizeHint() const override { return {m_columns.length(), m_rows.length()}; }

signals:
    void cursorMoved(int column, int row);
    void kbCursorMoved(int column, int row);
    void cursorOff();

public slots:
    void setHorCount(int rows);
    void setVerCount(int columns);
    // Lists such as "27,,13", for the cells that exist now: cells of 2 to 50 pixels and lines of 1 to 10.
    void setCellWidths(const QString& list);
    void setCellHeights(const QString& list);
    void setGridWidths(const QString& list);
    void setGridHeights(const QString& list);
    /// Appends areas that are grey and cannot be changed: "(column, row, columns, rows);...".
    void setDisabledRects(const QString& list);
    /// 2 to 9 pixels.
    void setCursorThickness(int thickness);

protected:
    explicit CGridView(QWidget* parent);

    /// Called before the hasBall() calls of each paint.
    virtual void beginPaint() = 0;
    virtual bool hasBall(QPoint cell) = 0;
    /// The user has clicked a cell or pressed a key on it. The grid may be gone afterwards.
    virtual void activate(QPoint cell) = 0;

    bool contains(QPoint cell) const { return m_columns.contains(cell.x()) && m_rows.contains(cell.y()); }
    bool isDisabled(QPoint cell) const;

    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setCount(TGridAxis& axis, int count);
    void setSizes(TGridAxis& axis, const TGridAxis::Size& size, const QString& list);
    void setSize(TGridAxis& axis, const TGridAxis::Size& size, int index, int value);
    void fitToCells();

    QPoint cellAt(QPoint pixel) const { return {m_columns.indexAt(pixel.x()), m_rows.indexAt(pixel.y())}; }
    QPoint nearestCell(QPoint cell) const { return {m_columns.nearest(cell.x()), m_rows.nearest(cell.y())}; }
    QRect columnBar() const;
    QRect rowBar() const;
    /// True when the cursor has moved.
    bool moveCursor(QPoint cell);
    void stepCursor(QPoint step);
    void setHovered(bool hovered);

    void paintBackground(QPainter& painter, const QRect& area) const;
    void paintLines(QPainter& painter, const QRect& area) const;
    void paintBalls(QPainter& painter, const QRect& area);

    TGridAxis m_columns;
    TGridAxis m_rows;
    bool m_sizesGiven = false;
    QString m_cellWidths;
    QString m_cellHeights;
    QString m_gridWidths;
    QString m_gridHeights;
    QString m_disabledRects;
    std::vector<QRect> m_disabledCells;
    QPixmap m_ball;

    QPoint m_cursor;
    int m_cursorThickness = 3;
    bool m_hovered = false;
    std::optional<QPoint> m_pressedCell;
};
