#pragma once

#include "utilities/CGridLayout.h"

/// Builds the rows of one side of the patch list, 24 to a column: an input row is a channel with its source, an
/// output row a bus with the first port that it feeds. Each row holds its label, its name editor and its popup.
class patchLayout : public NS_Utilities::CGridLayout {
    Q_OBJECT

public:
    enum Side { Inputs, Outputs };

    patchLayout(QWidget* parent, Side side);

    QWidget* createCell(QWidget* groupFrame, QPoint* cellPos, int cellIndex, int id) override;

signals:
    void inPatchCreated(QWidget* row);
    void outPatchCreated(QWidget* row);

private:
    const Side m_side;
};
