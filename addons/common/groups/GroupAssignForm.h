#pragma once

#include "addons/common/groups/GroupSection.h"

#include <QWidget>

class IMemAPI;
class QScrollArea;

/// The group assignment window that the mute and the DCA windows are made of: an input and an output section, each a
/// grid of groups by channels between its row heads and its clear buttons, the grid in a view that scrolls sideways.
class GroupAssignForm : public QWidget {
    Q_OBJECT

public:
    CGrid* inputGrid() const { return m_input.grid; }
    CGrid* outputGrid() const { return m_output.grid; }

    /// Binds the window and follows every channel's assign word, so that a grid repaints whoever changes one.
    void connectTo(IMemAPI& memory);

public slots:
    /// Ask, and clear the group of that button's row.
    void clearInputGrid(int id) { clear(m_input, id); }
    void clearOutputGrid(int id) { clear(m_output, id); }
    // The grids watch one channel only.
    void updateInputGrid(int);
    void updateOutputGrid(int);

protected:
    explicit GroupAssignForm(const GroupWindowRow& row);

    /// What binds before the window's tree is bound, so that it is bound with it.
    virtual void bindBeforeTree(IMemAPI&) {}

private:
    struct Section {
        const GroupSectionRow* row;
        QBoxLayout* layout;
        CGrid* grid;
        QScrollArea* view;
    };

    QWidget* buildPage();
    Section addSection(QWidget* page, GroupSide side);
    void languageChange();
    void clear(const Section& section, int id);

    const GroupWindowRow& m_row;
    Section m_input{};
    Section m_output{};
};
