#pragma once

#include "addons/vx9t_recallsafe_addon/RecallSafeTables.h"

#include <QString>

#include <functional>
#include <vector>

class CGrid;
class COnOffButton;
class QFrame;
class QLabel;
class QScrollArea;
class QWidget;

/// One section of the recall safe window: a view that scrolls its row widgets and its grid as one, the grid's
/// columns being the parts of a channel that a scene recall spares.
class RecallSafeSection {
public:
    using LabelText = std::function<QString(int row)>;

    RecallSafeSection(QWidget* background, const RecallSafeTables::SectionRow& row);

    const RecallSafeTables::SectionRow& row() const { return m_row; }
    CGrid* grid() const { return m_grid; }
    QScrollArea* view() const { return m_view; }
    /// By row; null on the rows that have none.
    const std::vector<COnOffButton*>& headAmpSafes() const { return m_headAmpSafes; }
    const std::vector<COnOffButton*>& channelSafes() const { return m_channelSafes; }
    const std::vector<QLabel*>& labels() const { return m_labels; }

    /// Where the switch columns lie in the background, for the buttons and headings under and above them.
    int headAmpX() const;
    int channelSafeX() const;
    int nameX() const;
    /// The room of a grid column, in the background: its x and width.
    std::pair<int, int> gridColumn(int column) const;

    /// Makes the labels anew, with the texts of `text`.
    void makeLabels(const LabelText& text);
    void relabel(const LabelText& text);
    /// Highlights the label of `row`, and puts that of the row highlighted before back.
    void highlight(int row);

private:
    void addGrid();
    void addRowWidgets();
    COnOffButton* addRowSwitch(const QString& name, int x, int row);
    void wrapInView();
    void paint(QLabel* label, int row, bool highlighted) const;

    const RecallSafeTables::SectionRow& m_row;
    QFrame* m_outer;
    QFrame* m_contents;
    QFrame* m_labelsFrame;
    CGrid* m_grid = nullptr;
    QScrollArea* m_view = nullptr;
    std::vector<COnOffButton*> m_headAmpSafes;
    std::vector<COnOffButton*> m_channelSafes;
    std::vector<QLabel*> m_labels;
    int m_currentRow = 0;
};
