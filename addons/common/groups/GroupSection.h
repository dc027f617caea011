#pragma once

#include "addons/common/groups/GroupWindowRow.h"

class CButtonGroup;
class CGrid;
class QBoxLayout;
class QFrame;
class QWidget;

/// The widgets of one section, left to right: row heads, the grid frame, the clear buttons and, on the output side, a
/// filler that takes the width that is left.
struct GroupSection {
    QBoxLayout* layout;
    QFrame* gridFrame;
    CGrid* grid;
    QFrame* clearFrame;
    CButtonGroup* clearGroup;
    QFrame* filler;
};

/// Builds a section as children of `page`, in a row layout that the caller places.
GroupSection buildGroupSection(QWidget* page, const GroupWindowRow& window, GroupSide side);
