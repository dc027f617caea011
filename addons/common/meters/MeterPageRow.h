#pragma once

#include "addons/common/meters/MeterColumn.h"

#include <QPoint>
#include <QSize>

/// A meter point popup and the point parameter that it sets.
struct MeterPopupRow {
    const char* name = nullptr;
    const char* address = nullptr;
    const char* labels = nullptr;
    QPoint place{};
    MeterPointKind kind = MeterPointKind::Input;
};

/// A layout of pair indicators: a number strip under a row of channels, or a row of hearts.
struct MeterPairRow {
    QPoint origin{};
    int cells = 1;
    const char* pair = nullptr; ///< the pair parameter of each indicator's first channel
    int firstChannel = 0;
    const char* strip = nullptr; ///< the image of a number strip; none for hearts
};

/// What makes one of the four meter pages: the names of its form, its cells and its controls.
struct MeterPageRow {
    const char* objectName = nullptr;
    const char* formName = nullptr; ///< which also names its layout
    const char* innerName = nullptr;
    const char* baseName = nullptr;
    const char* background = nullptr;
    QSize size{};

    bool reduction = false;
    /// Of the object names of gain-reduction cells, such as "ingr_".
    const char* cellPrefix = nullptr;
    QPoint origin{};
    int rowPitch = 0; ///< from one row of cells to the next
    const std::vector<MeterColumn>& (*columns)() = nullptr;
    std::span<const MeterPairRow> pairs{};

    const char* peakHold = nullptr;
    QPoint peakHoldPlace{};
    std::span<const MeterPopupRow> popups{};
    /// The gate and compressor buttons and the title that goes with them.
    bool modes = false;
    QPoint compPlace{};
    QPoint gatePlace{};
    QPoint titlePlace{};
};
