/*
 * Builds a group window from a GroupWindowRow and repaints its grids when the memory changes. The
 * constructor makes the page, and with it both sections, before anything reads m_input or
 * m_output. After that, connectTo binds the widgets and subscribes to the followed elements. A
 * click on a clear button goes through clearInputGrid or clearOutputGrid to clear, which asks
 * before it touches the grid. The row is held by reference, so it must outlive the window.
 */
#include "addons/common/groups/GroupAssignForm.h"

#include "addons/common/FollowCell.h"
#include "addons/common/forms/FormBuilders.h"
#include "addons/common/groups/GroupScrollView.h"
#include "utilities/Questions.h"
#include "widgets/controls/CButtonGroup.h"
#include "widgets/controls/grid/CGrid.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>

namespace {

constexpr QColor kBackground{58, 58, 71};
constexpr QSize kMinimumSize{530, 550};
constexpr QSize kMaximumSize{1117, 550};
constexpr QSize kOpeningSize{682, 550};
constexpr QSize kPageMaximum{1095, 530};
constexpr int kPageMargin = 11;
constexpr int kPageSpacing = 6;
constexpr char kQuestionCaption[] = "CONFIRMATION";

void fillBackground(QWidget* widget)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, kBackground);
    widget->setPalette(colours);
    widget->setAutoFillBackground(true);
}

} // namespace

GroupAssignForm::GroupAssignForm(const GroupWindowRow& row) : m_row(row)
{
    setObjectName(row.objectName);
    setMinimumSize(kMinimumSize);
    setMaximumSize(kMaximumSize);
    fillBackground(this);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(buildPage(), 0, 0);
    // Needs the grids that buildPage has made, and gives them their addresses before connectTo can
    // bind them.
    languageChange();
    resize(kOpeningSize.expandedTo(minimumSizeHint()));

    // The keyboard can move the cursor to a cell that is scrolled out of sight, so the view
    // follows it. The sections are read when the signal comes, not when it is connected.
    connect(m_input.grid, &CGrid::kbCursorMoved, this, [this](int column, int row) {
        scrollCellIntoView(*m_input.view, *m_input.grid, {column, row});
    });
    connect(m_output.grid, &CGrid::kbCursorMoved, this, [this](int column, int row) {
        scrollCellIntoView(*m_output.view, *m_output.grid, {column, row});
    });
}

QWidget* GroupAssignForm::buildPage()
{
    auto* page = Form::add<QWidget>(this, "page", {});
    page->setMaximumSize(kPageMaximum);
    fillBackground(page);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    layout->setSpacing(kPageSpacing);
    const Form::Builder images(kGroupImagePrefix);
    auto addPicture = [&](const QString& name, const QString& image) {
        auto* picture = Form::add<QLabel>(page, name, {});
        picture->setPixmap(images.loadImage(image));
        picture->setMinimumWidth(0);
        picture->setFixedHeight(picture->pixmap().height());
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return picture;
    };

    // In the order of the designed form, which its tab order follows.
    m_output = addSection(page, GroupSide::Output);
    QLabel* inputLogo = addPicture(m_row.input.named("_display"), m_row.input.named("_logo"));
    m_input = addSection(page, GroupSide::Input);
    QLabel* outputLogo = addPicture(m_row.output.named("_display"), m_row.output.named("_logo"));
    QLabel* split = addPicture(m_row.split, "dcag_split_bak");
    split->setScaledContents(true);
    // As wide as the page, whatever its width.
    split->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    // The layout sets what is seen, input above output, whatever the order in which the widgets
    // were made above.
    layout->addWidget(inputLogo);
    layout->addLayout(m_input.layout);
    layout->addWidget(split);
    layout->addWidget(outputLogo);
    layout->addLayout(m_output.layout);
    layout->addStretch();
    return page;
}

GroupAssignForm::Section GroupAssignForm::addSection(QWidget* page, GroupSide side)
{
    const GroupSection built = buildGroupSection(page, m_row, side);
    const bool input = side == GroupSide::Input;
    connect(built.clearGroup, &CButtonGroup::clicked, this,
            input ? &GroupAssignForm::clearInputGrid : &GroupAssignForm::clearOutputGrid);
    // The list names what stands right of the grid frame, in order, because the view is appended
    // to the layout and these widgets are put back after it. An output row has to name a filler,
    // or the list would hold a null.
    QScrollArea* view =
        input ? wrapInScrollView(built.layout, built.gridFrame->size(), built.gridFrame, {built.clearFrame})
              : wrapInScrollView(built.layout, built.gridFrame->size(), built.gridFrame,
                                 {built.clearFrame, built.filler});
    // The output view is no wider than its grid; the filler takes the rest.
    if (built.filler)
        built.layout->setStretchFactor(view, 0);
    return {input ? &m_row.input : &m_row.output, built.layout, built.grid, view};
}

void GroupAssignForm::languageChange()
{
    setWindowTitle(m_row.caption);
    m_input.grid->setNamedAddress(m_row.input.address);
    m_output.grid->setNamedAddress(m_row.output.address);
}

void GroupAssignForm::connectTo(IMemAPI& memory)
{
    bindBeforeTree(memory);
    memory.MAPI_bindChannel(this, 0);
    for (int channel = 0; channel < m_row.inputElement.channels; ++channel)
        followCell(this, memory, m_row.inputElement.address, channel, &GroupAssignForm::updateInputGrid);
    // An entry with 0 channels follows nothing, so a row can use fewer than the three elements.
    for (const FollowedElement& element : m_row.outputElements) {
        for (int channel = 0; channel < element.channels; ++channel)
            followCell(this, memory, element.address, channel, &GroupAssignForm::updateOutputGrid);
    }
}

// The argument is ignored: a change on one channel redraws the whole grid.
void GroupAssignForm::updateInputGrid(int)
{
    m_input.grid->clearBG();
    m_input.grid->update();
}

void GroupAssignForm::updateOutputGrid(int)
{
    m_output.grid->clearBG();
    m_output.grid->update();
}

// `id` is the row counted from 0, while the question shows the group's number: with a groupStart
// of 9, id 2 asks about group 11 and clears row 2. The row's question must take exactly one int.
void GroupAssignForm::clear(const Section& section, int id)
{
    const QString question = QString::asprintf(m_row.question, id + section.row->groupStart);
    // The window may close while the question is open. The pointer is therefore copied out of
    // `section`, which is a member of this window, and tested only after the answer; nothing after
    // the call may use `this`.
    const QPointer<CGrid> grid = section.grid;
    if (NS_Utilities::askYesNo(this, kQuestionCaption, question) && grid)
        grid->clearRow(id);
}
