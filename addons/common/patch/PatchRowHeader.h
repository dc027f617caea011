#pragma once

#include "utilities/CGridLayout.h"

#include <QPointer>

#include <vector>

class CNameEditor;
class IMemAPI;
class QWidget;

/// Builds the row cells of a patch matrix, a label and a name editor each, and later binds the names. Input rows are
/// the console's first channels, output rows begin at MIX 1.
class TPatchRowHeader : public NS_Utilities::CGridLayout {
    Q_OBJECT

public:
    enum Side { InputSide, OutputSide };

    /// The cells are those of a matrix of `rows` rows whose first cell is at y `firstY`.
    TPatchRowHeader(QWidget* parent, Side side, int rows, int firstY);

    Side side() const { return m_side; }
    /// The patch row of cell `index` from 0.
    int patchRow(int index) const;
    /// Once for each memory.
    void bindRowNames(IMemAPI* memApi);

    QWidget* createCell(QWidget* groupFrame, QPoint* cellPos, int cellIndex, int id) override;

    /// A row's labels in their normal or lit colours.
    static void highlight(QWidget* cell, int patchRow, bool lit);

private:
    const Side m_side;
    IMemAPI* m_memApi = nullptr;
    std::vector<QPointer<CNameEditor>> m_nameEditors;
};

/// Gives the labels of an input row's cell the channel's name from the memory, in its paired form when `paired`.
void relabelPatchRows(IMemAPI* memApi, QWidget* cell, int row, bool paired);

class inputPatchRowHeader : public TPatchRowHeader {
    Q_OBJECT

public:
    inputPatchRowHeader(QWidget* parent, int rows, int firstY) : TPatchRowHeader(parent, InputSide, rows, firstY) {}
};

class outputPatchRowHeader : public TPatchRowHeader {
    Q_OBJECT

public:
    outputPatchRowHeader(QWidget* parent, int rows, int firstY) : TPatchRowHeader(parent, OutputSide, rows, firstY) {}
};
