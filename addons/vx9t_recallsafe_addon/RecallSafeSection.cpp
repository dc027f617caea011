/*
 * Builds one scrolling section: a strip of row widgets and a grid beside it, both in one contents
 * frame, so that they scroll together. The constructor makes the grid first, as its height sizes
 * the strip, then fills the strip's rows and last wraps the contents in a scroll view. The labels
 * come later, with makeLabels; until then relabel and highlight find an empty list and change
 * nothing. Positions come from the table row, which is kept by reference and has to outlive the
 * section.
 */
#include "addons/vx9t_recallsafe_addon/RecallSafeSection.h"

#include "addons/common/ScrollCellIntoView.h"
#include "addons/common/forms/FormBuilders.h"
#include "memapi/TNameObserver.h"
#include "utilities/Theme.h"
#include "widgets/controls/CNameEditor.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/grid/CGrid.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

using namespace RecallSafeTables;

namespace {

constexpr QColor kNormalGround{31, 32, 42};
constexpr QColor kHighlightGround{204, 204, 204};
constexpr QColor kNameGround{30, 20, 49};
constexpr int kLabelFont = 11;
constexpr int kNameFont = 11;
constexpr int kCursorThickness = 4;
constexpr int kNameLength = 4;
/// Every fourth line between the rows is wider.
constexpr char kRowLines[] = "2,2,2,4";

const Form::Builder kImages(kImagePrefix);

// Two upper-case hex digits that lead an address: channel 10 gives "0A", and 255 is the last that
// fits.
QString channelField(int channel)
{
    return QString::asprintf("%02X", channel);
}

void fill(QWidget* widget, const QBrush& brush)
{
    QPalette colours = widget->palette();
    colours.setBrush(QPalette::Window, brush);
    widget->setPalette(colours);
    widget->setAutoFillBackground(true);
}

/// The head amp of an input's own row: the built-in converters from index 72, the external units from 0.
int portHeadAmpIndex(int row)
{
    // Used for rows from 64 on: 64 gives 72, 119 gives 127, 120 gives 0 and 183 gives 63, so the
    // two ranges do not meet.
    constexpr int kFirstExternalRow = 120;
    constexpr int kBuiltInOffset = 8;
    return row < kFirstExternalRow ? row + kBuiltInOffset : row - kFirstExternalRow;
}

// Null means that the row is not a channel. A run ends before firstRow + count, so output row 24
// belongs to the second run, not the first. The loop takes each run by reference, as the result
// has to point into the table itself.
const ChannelRun* runOf(const SectionRow& section, int row)
{
    for (const ChannelRun& run : section.channels) {
        if (row >= run.firstRow && row < run.firstRow + run.count)
            return &run;
    }
    return nullptr;
}

// Has to add up the same columns that headAmpX, channelSafeX and nameX place. Input: 45 + 2 * 22 +
// 2 + 35 + 2 = 128; output, with one switch, 106.
int labelsWidth(const SectionRow& row)
{
    const int switches = row.side == Side::Input ? 2 : 1;
    return kLabel.width() + switches * (kRowSwitch.width() + kColumnGap) + kColumnGap + kNameField.width() + kColumnGap;
}

} // namespace

RecallSafeSection::RecallSafeSection(QWidget* background, const SectionRow& row)
    : m_row(row), m_outer(Form::add<QFrame>(background, row.outerFrame, row.place)),
      m_contents(Form::add<QFrame>(m_outer, row.contents, {})),
      m_labelsFrame(Form::add<QFrame>(m_contents, row.labelsFrame, {}))
{
    fill(m_contents, kImages.loadImage("bgcolour"));
    fill(m_labelsFrame, kImages.loadImage(row.stripImage));
    addGrid();
    addRowWidgets();
    wrapInView();
}

void RecallSafeSection::addGrid()
{
    m_grid = new CGrid(m_contents);
    m_grid->setObjectName(m_row.grid);
    m_grid->setOrientation(CGrid::ChannelsDown);
    m_grid->setHorCount(m_row.rows);
    m_grid->setVerCount(int(m_row.columns.size()));
    m_grid->setCellWidths(m_row.columnWidths);
    m_grid->setGridWidths(m_row.columnLines);
    QStringList lines;
    // Four rows take 4 * 13 + 2 + 2 + 2 + 4 = 62 pixels, the same step as in rowTop, which keeps
    // the strip level with the grid. The division drops a remainder, so the row count has to be a
    // multiple of 4; 184 gives 46 groups.
    for (int group = 0; group < m_row.rows / 4; ++group)
        lines << kRowLines;
    m_grid->setGridHeights(lines.join(','));
    // The sizes first: the grey cells and the bit orders add to the cells that exist.
    m_grid->setDisabledRects(m_row.disabledCells);
    m_grid->setCursorThickness(kCursorThickness);
    m_grid->setBallImg(kImages.loadImage("bal_g"));
    m_grid->setFocusPolicy(Qt::ClickFocus);
    m_grid->setNamedAddress(m_row.address);
    m_grid->setBitOrder(m_row.bitOrder);
    // Level with the rows' widgets, which begin a pixel below the row's top.
    m_grid->move(labelsWidth(m_row), 1 + m_row.rowOffset);
    m_labelsFrame->setGeometry(0, 0, labelsWidth(m_row), m_grid->height() + 2 + m_row.rowOffset);
    m_contents->resize(m_grid->geometry().right() + 1, m_labelsFrame->height());
}

COnOffButton* RecallSafeSection::addRowSwitch(const QString& name, int x, int row)
{
    auto* button = Form::add<COnOffButton>(m_labelsFrame, name, {});
    kImages.dressButton(button, "tsw_on", kImageRows);
    button->setFixedSize(kRowSwitch);
    button->move(x, rowTop(row) + m_row.rowOffset);
    return button;
}

void RecallSafeSection::addRowWidgets()
{
    const bool input = m_row.side == Side::Input;
    m_headAmpSafes.assign(size_t(m_row.rows), nullptr);
    m_channelSafes.assign(size_t(m_row.rows), nullptr);
    for (int row = 0; row < m_row.rows; ++row) {
        const QString number = QString::number(row + 1);
        const ChannelRun* run = runOf(m_row, row);
        if (input) {
            COnOffButton* safe = addRowSwitch("ha_safe_onoff_" + number, headAmpX() - m_row.place.x(), row);
            // Those of the channels follow their patch, from the first binding on.
            if (!run)
                safe->setNamedAddress(channelField(portHeadAmpIndex(row)) + "kSetupRecallSafeHA/kRecallSafeOn");
            m_headAmpSafes[size_t(row)] = safe;
        }
        if (!run)
            continue;
        // Channels count from the start of their run: output row 33 is channel 1 of the third run,
        // with the address "01kSetupRecallSafeStereo/kRecallSafeOn".
        const QString channel = channelField(row - run->firstRow);
        COnOffButton* safe = addRowSwitch("chsafe_onoff_" + number, channelSafeX() - m_row.place.x(), row);
        safe->setNamedAddress(channel + run->safeElement + "/kRecallSafeOn");
        m_channelSafes[size_t(row)] = safe;

        // Unlike the label and the switch, on the row's top in either section.
        auto* name = Form::add<CNameEditor>(m_labelsFrame, "name_edit_" + number,
                                            {{nameX() - m_row.place.x(), rowTop(row)}, kNameField});
        name->setMaxLength(kNameLength);
        name->setFrame(false);
        name->setFocusPolicy(Qt::ClickFocus);
        name->setFont(Theme::font(kNameFont));
        QPalette colours = name->palette();
        colours.setColor(QPalette::Base, kNameGround);
        colours.setColor(QPalette::Text, m_row.nameText);
        name->setPalette(colours);
        TNameObserver::CreateAndConnect(name, channel + run->nameElement + "/kNameShort", false);
    }
}

void RecallSafeSection::wrapInView()
{
    m_view = new QScrollArea(m_outer);
    m_view->setObjectName(QString(m_row.outerFrame) + "_view");
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setLineWidth(0);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_view->setWidgetResizable(false);
    m_view->setAutoFillBackground(false);
    m_view->viewport()->setAutoFillBackground(false);
    m_view->setWidget(m_contents);
    m_view->setGeometry(m_outer->rect());
    QObject::connect(m_grid, &CGrid::kbCursorMoved, m_view, [this](int column, int row) {
        scrollCellIntoView(*m_view, *m_grid, {column, row});
    });
}

int RecallSafeSection::headAmpX() const
{
    return m_row.place.x() + kLabel.width() + kColumnGap;
}

// The input section has the head amp switch in front: 57 + 22 = 79. The output section has none,
// so the result equals headAmpX: 302 + 47 = 349.
int RecallSafeSection::channelSafeX() const
{
    const int switches = m_row.side == Side::Input ? 1 : 0;
    return headAmpX() + switches * (kRowSwitch.width() + kColumnGap);
}

int RecallSafeSection::nameX() const
{
    return channelSafeX() + kRowSwitch.width() + kColumnGap;
}

std::pair<int, int> RecallSafeSection::gridColumn(int column) const
{
    QRect cell;
    // Row 0 stands for the whole column, as only x and width are read. The grid's x counts from
    // the contents, so the scroll position does not enter the result.
    m_grid->index2PixelRect({column, 0}, cell);
    return {m_row.place.x() + m_grid->x() + cell.left(), cell.width()};
}

void RecallSafeSection::makeLabels(const LabelText& text)
{
    // The old labels are deleted here, so pointers taken from labels() before this call must be
    // fetched again.
    qDeleteAll(m_labels);
    m_labels.clear();
    const bool input = m_row.side == Side::Input;
    for (int row = 0; row < m_row.rows; ++row) {
        auto* label =
            Form::add<QLabel>(m_labelsFrame, QString(input ? "input_ch_" : "output_ch_") + QString::number(row + 1),
                              {{0, rowTop(row) + m_row.rowOffset}, kLabel});
        label->setIndent(kLabelIndent);
        label->setFont(Theme::font(kLabelFont));
        label->setText(text(row));
        paint(label, row, false);
        // A child added to a parent already on screen stays hidden until it is shown.
        label->show();
        m_labels.push_back(label);
    }
    m_currentRow = 0;
}

void RecallSafeSection::relabel(const LabelText& text)
{
    for (size_t row = 0; row < m_labels.size(); ++row)
        m_labels[row]->setText(text(int(row)));
}

void RecallSafeSection::paint(QLabel* label, int row, bool highlighted) const
{
    const Colours& colours = runOf(m_row, row) ? m_row.channelColours : m_row.otherColours;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, highlighted ? colours.highlight : colours.label);
    palette.setColor(QPalette::Window, highlighted ? kHighlightGround : kNormalGround);
    label->setPalette(palette);
}

// The earlier label is put back before the new row's range is checked, so a row outside the labels
// lights none.
void RecallSafeSection::highlight(int row)
{
    if (row == m_currentRow)
        return;
    if (m_currentRow >= 0 && m_currentRow < std::ssize(m_labels)) {
        QLabel* label = m_labels[size_t(m_currentRow)];
        paint(label, m_currentRow, false);
        label->setAutoFillBackground(true);
    }
    if (row < 0 || row >= std::ssize(m_labels))
        return;
    QLabel* label = m_labels[size_t(row)];
    paint(label, row, true);
    // A label paints its ground colour only with auto-fill on, which makeLabels leaves alone;
    // until a label is first highlighted, the strip's picture can show through.
    label->setAutoFillBackground(true);
    m_currentRow = row;
}
