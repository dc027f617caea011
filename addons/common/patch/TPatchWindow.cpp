/*
 * Builds a patch window from a PatchWindowRow and keeps its grids, row header and questions in
 * step. The constructor lays out the setup panel and then the matrices, and sizes the window from
 * both; SetMemAPI later ties the grids to the console's memory. From then on the grids drive the
 * window through signals: cursor moves light a header cell or scroll a view, and a pending change
 * passes through confirmPatch, which can cancel it. The editors in m_matrices stand in the same
 * order as m_row.matrices, and the cells in m_rowCells are indexed by row. Clear and preset act on
 * the first matrix.
 */
#include "addons/common/patch/TPatchWindow.h"

#include "addons/common/FollowCell.h"
#include "addons/common/ScrollCellIntoView.h"
#include "addons/common/patch/CPatchEditor.h"
#include "addons/common/patch/PatchPortTable.h"
#include "addons/common/patch/PatchRowNames.h"
#include "addons/common/patch/PatchRows.h"
#include "interfaces/IPrefsQuery.h"
#include "memapi/CSimpleNotifier.h"
#include "memapi/MemoryAccess.h"
#include "utilities/Images.h"
#include "utilities/Questions.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/grid/CGrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

namespace {

constexpr QColor kBackground{67, 68, 78};
constexpr int kFormMargin = 11;
constexpr int kFormSpacing = 6;
constexpr int kMatrixSpacing = 10;
// Serves both as the minimum size and as the smallest size a window opens with.
constexpr QSize kOpeningSize{685, 521};
/// A window opens as large as its matrices, up to this.
constexpr QSize kLargestOpening{1280, 800};
constexpr QSize kButtonSize{52, 15};
constexpr int kButtonStates = 3;
constexpr QPoint kFirstButton{11, 8};
// Leaves a gap of 10 between buttons 52 wide: place 0 starts at x = 11, place 1 at 73 and place 2
// at 135.
constexpr int kButtonPitch = 62;
constexpr char kImagePrefix[] = "vx9t_ptch_";
constexpr char kRowLines[] = "2224";
constexpr char kPairMode[] = "00kSetupPairMode/kPairMode";
constexpr int kPairedVertically = 1;

// The factory input patch: each channel on the source of its number, the effect returns on the effect outputs.
constexpr int kFirstEffectReturn = Channels::kEffectReturns.first;
constexpr int kFirstEffectSource = 121;

// A null name gives an empty string, which is how buildMatrices tells an editor that it has no
// corner or row header picture. Otherwise "bal_blue" becomes "vx9t_ptch_bal_blue.png".
QString imageName(const char* name)
{
    return name ? kImagePrefix + QString(name) + ".png" : QString();
}

COnOffButton* addButton(QWidget* group, const char* name, const char* image, int place)
{
    auto* button = new COnOffButton(group);
    button->setObjectName(name);
    button->setGeometry({kFirstButton + QPoint(place * kButtonPitch, 0), kButtonSize});
    button->setCombinedImage(NS_Utilities::loadPixmap(imageName(image)));
    button->setnSubImages(kButtonStates);
    button->setToggleButton(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->reloadImage();
    return button;
}

} // namespace

// The row is kept by reference, so it must outlive the window. The setup group and the matrices
// have to be built before the resize, because fullSize reads both.
TPatchWindow::TPatchWindow(IGenericEditorPluginInterface* addOn, const PatchWindowRow& row)
    : TEditorExtensions(addOn), m_row(row)
{
    setWindowTitle(tr(row.caption));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBackground);
    setPalette(palette);
    setAutoFillBackground(true);
    setMinimumSize(kOpeningSize);

    auto* form = new QGridLayout(this);
    form->setContentsMargins(kFormMargin, kFormMargin, kFormMargin, kFormMargin);
    form->setSpacing(kFormSpacing);
    m_setupGroup = buildSetupGroup();
    form->addWidget(m_setupGroup, 0, 0, Qt::AlignLeft);
    auto* site = new QFrame(this);
    site->setObjectName("patchSite");
    form->addWidget(site, 1, 0);
    buildMatrices(site);
    // The opening size is smaller than the largest one in both directions, so the two limits
    // cannot conflict: a full size of 1500 by 400 opens as 1280 by 521.
    resize(fullSize().boundedTo(kLargestOpening).expandedTo(kOpeningSize));
}

// Widths add up while the tallest matrix sets the height. Matrices of 400 by 600 and 300 by 500
// take 10 + 400 + 300 = 710 by 600; the panel, the spacing below it and the margins on both sides
// are added to that.
QSize TPatchWindow::fullSize() const
{
    QSize matrices(kMatrixSpacing * int(m_matrices.size() - 1), 0);
    for (const CPatchEditor* matrix : m_matrices) {
        const QSize size = matrix->fullSize();
        matrices = {matrices.width() + size.width(), std::max(matrices.height(), size.height())};
    }
    return matrices + QSize(0, m_setupGroup->height() + kFormSpacing) + 2 * QSize(kFormMargin, kFormMargin);
}

QWidget* TPatchWindow::buildSetupGroup()
{
    auto* group = new QFrame(this);
    group->setObjectName("setupGroup");
    const QPixmap panel =
        NS_Utilities::loadPixmap(imageName(m_row.setupButtons ? "bak_autosetup" : "bak_output_setup"));
    QPalette palette = group->palette();
    palette.setBrush(QPalette::Window, panel);
    group->setPalette(palette);
    group->setAutoFillBackground(true);
    group->setFixedSize(panel.size());
    // Counts the buttons placed so far, so the library button comes third after the two setup
    // buttons, or first where there are none.
    int place = 0;
    if (m_row.setupButtons) {
        connect(addButton(group, "presetButton", "nsw_preset", place++), &COnOffButton::clicked, this,
                &TPatchWindow::doPreset);
        connect(addButton(group, "clearAllButton", "nsw_clearall", place++), &COnOffButton::clicked, this,
                &TPatchWindow::doClearAll);
    }
    m_libraryButton = addButton(group, "libraryButton", "nsw_library", place);
    return group;
}

// Creates one editor for each matrix of the row. The row must have at least one matrix, since the
// first grid is used unconditionally after the loop.
void TPatchWindow::buildMatrices(QWidget* site)
{
    auto* layout = new QHBoxLayout(site);
    layout->setContentsMargins({});
    layout->setSpacing(kMatrixSpacing);
    if (m_row.side == TPatchRowHeader::InputSide)
        m_header = new inputPatchRowHeader(site, m_row.rows, m_row.firstCellY);
    else
        m_header = new outputPatchRowHeader(site, m_row.rows, m_row.firstCellY);
    TPatchRowHeader* header = m_header;
    // Connected before the header is handed to the editor, so that the cells it reports from then
    // on reach m_rowCells.
    connect(header, &TPatchRowHeader::widgetCreated, this, &TPatchWindow::onRowHeaderCreate);

    for (const PatchMatrixRow& matrix : m_row.matrices) {
        const bool first = m_matrices.empty();
        const CPatchEditor::Images images{first ? imageName(m_row.corner) : QString(), imageName(matrix.columnHeader),
                                          first ? imageName(m_row.rowHeader) : QString(), imageName("bal_blue")};
        // The first editor alone receives the header, the corner and the row header picture; the
        // others stand beside it and rely on the shared scrolling to line up with its rows.
        auto* editor =
            new CPatchEditor(site, matrix.gridName, matrix.namedAddress, m_row.rows,
                             PatchColumns::count(matrix.columns), images, first ? header : nullptr, kRowLines);
        // The column count is the stretch factor, so spare width is shared in proportion: matrices
        // of 48 and 16 columns get it 3 to 1.
        layout->addWidget(editor->container(), PatchColumns::count(matrix.columns));
        CGrid* grid = editor->grid();
        connect(grid, &CGrid::cursorMoved, this, &TPatchWindow::cursorMoved);
        connect(grid, &CGrid::kbCursorMoved, this, &TPatchWindow::kbCursorMoved);
        // An insert window asks of its sends and of its returns in turn.
        const bool insert = m_row.matrices.size() > 1;
        connect(grid, &CGrid::aboutToChangeValue, this,
                !insert ? &TPatchWindow::confirmPatch
                : first ? &TPatchWindow::confirmPatchInsertOutput
                        : &TPatchWindow::confirmPatchInsertInput);
        if (!first && m_row.side == TPatchRowHeader::InputSide)
            connect(grid, &CGrid::cursorOff, this, &TPatchWindow::clearSelectedHeader);
        m_matrices.push_back(editor);
    }

    // Keys go to the first grid whenever the window has the focus; a click takes them into another one.
    CGrid* grid = m_matrices.front()->grid();
    setFocusProxy(grid);
    // A first field above the last one means that nothing is removed.
    if (m_row.removedFirst <= m_row.removedLast)
        grid->removeFieldRange(m_row.removedFirst, m_row.removedLast);
    if (const RowSwap* swap = m_row.swap)
        grid->swapChannels(swap->firstRow, swap->firstValue, swap->secondRow, swap->secondValue);
    if (m_row.disabledCells)
        grid->setDisabledRects(m_row.disabledCells);
    linkScrolling();
}

// Joins the scroll bars of every ordered pair, so whichever view is scrolled moves the others: two
// matrices make two connections, three make six.
void TPatchWindow::linkScrolling()
{
    // Only the rows are shared; an equal value ends the exchange.
    for (CPatchEditor* one : m_matrices) {
        for (CPatchEditor* other : m_matrices) {
            if (one != other)
                connect(one->scrollView()->verticalScrollBar(), &QScrollBar::valueChanged,
                        other->scrollView()->verticalScrollBar(), &QScrollBar::setValue);
        }
    }
}

// The order matters: the port tables are resolved before they are appended to the grids, and the
// header gets its memory before the cells are relabelled by pair mode. A refused interface also
// returns S_OK.
HRESULT TPatchWindow::SetMemAPI(IMemAPI* memApi)
{
    if (!takeMemAPI(memApi) || m_matrices.empty())
        return S_OK;
    for (const PatchMatrixRow& matrix : m_row.matrices) {
        if (matrix.ports)
            matrix.ports->resolve(*memApi);
    }
    m_matrices.front()->setRowHeaderMemAPI(memApi, m_row.side == TPatchRowHeader::InputSide);
    // Pairing changes the labels of input rows, so windows of the output side do not follow it.
    if (m_row.side == TPatchRowHeader::InputSide)
        followCell(this, *memApi, kPairMode, -1, &TPatchWindow::onVerticalPairModeChange);
    for (size_t index = 0; index < m_matrices.size(); ++index) {
        // A grid observes one channel of its own address by itself.
        if (!m_row.matrices[index].ports)
            m_matrices[index]->grid()->setAutoUpdates(true);
    }

    memApi->MAPI_bindChannel(this, 0);

    // The counterpart of the loop above: a matrix with a port table gets its addresses from that
    // table instead of observing by itself.
    for (size_t index = 0; index < m_matrices.size(); ++index) {
        if (const PatchPortTable* ports = m_row.matrices[index].ports)
            ports->appendTo(m_matrices[index]->grid());
    }
    // Zero leaves the grid's own threshold as it is.
    if (m_row.altThreshold)
        m_matrices.front()->grid()->setAltChannelThreshold(m_row.altThreshold);
    return S_OK;
}

// The place in m_rowCells is the row number, so the header has to report its cells from the top
// down and without gaps. The pointers are guarded and turn null when a cell is deleted.
void TPatchWindow::onRowHeaderCreate(QWidget* cell)
{
    if (cell)
        m_rowCells.emplace_back(cell);
}

// Moves along a row end at the first test, so the header is touched when the row changes. The old
// cell is put out before m_currentRow is overwritten, because clearSelectedHeader finds it by that
// number.
void TPatchWindow::cursorMoved(int, int row)
{
    if (row == m_currentRow)
        return;
    clearSelectedHeader();
    if (row >= 0 && row < int(m_rowCells.size())) {
        TPatchRowHeader::highlight(m_rowCells[row], m_header->patchRow(row), true);
        m_currentRow = row;
    }
}

void TPatchWindow::clearSelectedHeader()
{
    if (m_currentRow >= 0 && m_currentRow < int(m_rowCells.size()))
        TPatchRowHeader::highlight(m_rowCells[m_currentRow], m_header->patchRow(m_currentRow), false);
}

void TPatchWindow::kbCursorMoved(int column, int row)
{
    // Each grid scrolls its own view: the two grids of an insert window differ in width.
    const auto* grid = qobject_cast<const CGrid*>(sender());
    if (CPatchEditor* editor = editorOf(grid))
        scrollCellIntoView(*editor->scrollView(), *grid, {column, row});
}

CPatchEditor* TPatchWindow::editorOf(const CGrid* grid) const
{
    const auto found = std::ranges::find(m_matrices, grid, &CPatchEditor::grid);
    return found == m_matrices.end() ? nullptr : *found;
}

// Any mode other than 1 is treated as not vertical, and all the cells are labelled anew on each
// change.
void TPatchWindow::onVerticalPairModeChange(int mode)
{
    for (int index = 0; index < int(m_rowCells.size()); ++index)
        relabelPatchRows(memApi(), m_rowCells[index], index, mode == kPairedVertically);
}

// Which slot was called makes no difference to the question: confirmPatch picks the rule by the
// grid it is given.
void TPatchWindow::confirmPatchInsertOutput(CGrid* grid, int row, int port, int proposed)
{
    confirmPatch(grid, row, port, proposed);
}

void TPatchWindow::confirmPatchInsertInput(CGrid* grid, int row, int field, int proposed)
{
    confirmPatch(grid, row, field, proposed);
}

// Runs while the grid is about to change a value. With both preferences off, or with nothing to
// ask, it returns without touching the grid's cancel flag, and no dialog appears.
void TPatchWindow::confirmPatch(CGrid* grid, int row, int field, int proposed)
{
    IMemAPI* memory = memApi();
    IPrefsQuery* preferences = memory ? memory->MAPI_prefs() : nullptr;
    CPatchEditor* editor = editorOf(grid);
    if (!grid || !preferences || !editor)
        return;
    // The first preference asks about every change and makes the second one irrelevant. It is also
    // passed on to patchQuestionText, which may still answer with an empty text.
    const bool always = preferences->GetPreference(PrefConfirmPatchChange).toBool();
    if (!always && !preferences->GetPreference(PrefConfirmPatchInUse).toBool())
        return;
    // The position of the editor doubles as the index of its description, because buildMatrices
    // adds one editor for each matrix in the same order.
    const auto index = std::ranges::find(m_matrices, editor) - m_matrices.begin();
    const PatchMatrixRow& matrix = m_row.matrices[index];
    // In a window of several matrices the last one holds the returns; a single matrix has none to
    // compare with.
    const CGrid* returns = m_matrices.size() > 1 ? m_matrices.back()->grid() : nullptr;
    const QString text =
        patchQuestionText(*memory, matrix.question, {*grid, matrix.ports, returns, row, field, proposed}, always);
    if (text.isEmpty())
        return;

    // The window or the grid can be destroyed while the question is open. The guarded pointers
    // then become null, and the answer is dropped.
    const QPointer self(this);
    const QPointer watched(grid);
    const bool yes = NS_Utilities::askYesNo(this, tr("Confirmation"), text);
    // Yes is written as well as No, so an earlier cancellation does not linger.
    if (self && watched)
        watched->setChangeOperationCancelled(!yes);
}

void TPatchWindow::doClearAll()
{
    const QPointer self(this);
    if (!NS_Utilities::askYesNo(this, QStringLiteral("Confirmation"), QStringLiteral("Clear All Input Patches?")))
        return;
    // The window is tested again after the dialog, before any member is read.
    if (self && !m_matrices.empty())
        m_matrices.front()->grid()->clearAll();
}

void TPatchWindow::doPreset()
{
    const QPointer self(this);
    const bool yes = NS_Utilities::askYesNo(this, QStringLiteral("Confirmation"),
                                            QStringLiteral("Load Factory Presets to All Input Patches?"));
    if (!yes || !self || !memApi())
        return;
    // Shared by all patch windows and kept between calls, so the address is resolved once. An
    // element of -1 means unresolved; if it stays so, nothing is written and the next press tries
    // again.
    static AddressTableEntry inputPatch[] = {{"kPatchInInput/kPatchIn"}, {}};
    if (inputPatch[0].element == -1)
        memApi()->MAPI_resolveAddressTable(inputPatch);
    if (inputPatch[0].element == -1)
        return;
    for (int channel = 0; channel < PatchRows::kInputs; ++channel) {
        // Channels count from 0 and sources from 1, so channel 0 gets source 1 and channel 9
        // source 10, as long as they lie below the effect returns. The first effect return gets
        // 121, the next 122.
        const int value =
            channel < kFirstEffectReturn ? channel + 1 : channel - kFirstEffectReturn + kFirstEffectSource;
        writeValue(*memApi(),
                   {.element = inputPatch[0].element,
                    .channel = IMemAPI::TMemChannel(channel),
                    .parameter = inputPatch[0].parameter},
                   value);
    }
    // The values were written to memory and not through the grid, so it is asked to repaint.
    m_matrices.front()->grid()->update();
}
