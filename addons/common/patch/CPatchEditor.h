#pragma once

#include <QObject>
#include <QString>

class CGrid;
class QScrollArea;
class QWidget;
class IMemAPI;
class TPatchRowHeader;

/// One patch matrix: a corner, a column header and a row header beside a scrolled grid. The headers are pictures (the
/// row header with the row cells on it) that move with the grid's scroll bars inside frames that clip them.
class CPatchEditor : public QObject {
    Q_OBJECT

public:
    /// Names in the library's images; an empty one leaves its part out.
    struct Images {
        QString corner;
        QString columnHeader;
        QString rowHeader;
        QString ball;
    };

    /// Builds into `parent`, which owns the editor. The rows are separated by the lines of `rowLines` in turn.
    CPatchEditor(QWidget* parent, const char* gridName, const QString& namedAddress, int rows, int columns,
                 const Images& images, TPatchRowHeader* rowHeader, const QString& rowLines);

    CGrid* grid() const { return m_grid; }
    QScrollArea* scrollView() const { return m_scrollView; }
    /// The frame that holds the whole matrix.
    QWidget* container() const { return m_container; }
    QWidget* columnHeader() const { return m_columnHeader; }
    QWidget* rowHeader() const { return m_rowHeader; }

    /// What shows the whole matrix without scrolling.
    QSize fullSize() const;

    void setRowHeaderMemAPI(IMemAPI* memApi, bool inputSide);

public slots:
    /// Puts the headers level with a grid scrolled to (x, y).
    void scroll(int x, int y);

private:
    void createGrid(const char* gridName, const QString& namedAddress, int rows, int columns, const QString& ball,
                    const QString& rowLines);
    QWidget* clipped(QWidget* parent, const QString& image, Qt::Orientation follows, QWidget*& picture);

    QWidget* m_container = nullptr;
    QWidget* m_columnHeader = nullptr;
    QWidget* m_rowHeader = nullptr;
    CGrid* m_grid = nullptr;
    QScrollArea* m_scrollView = nullptr;
    TPatchRowHeader* m_rowHeaderLayout;
};

/// Line widths for `count` cells from a pattern of digits, which repeats: "2224" gives 2,2,2,4,2,2,2,4...
void setGridLinePattern(CGrid* grid, const QString& pattern, int count, bool vertical);
