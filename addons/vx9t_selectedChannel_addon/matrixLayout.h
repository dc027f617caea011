#pragma once

#include "utilities/CGridLayout.h"

/// Builds a group of sends, whose numbers follow the layout's id, with a pair button between each two.
class matrixLayout : public NS_Utilities::CGridLayout {
    Q_OBJECT

public:
    matrixLayout(QWidget* parent, const QPoint& origin, int id, int count);

    QWidget* createCell(QWidget* groupFrame, QPoint* cellPos, int cellIndex, int id) override;

signals:
    void mixDialCreated(QWidget* cell);
    void pairCreated(QWidget* button);
};
