/*
 * Builds a window with a FILE list and an INTERNAL DATA list side by side and one column of
 * command buttons that serves both. The constructor makes the widgets, and setupLibraryWindow then
 * fills the lists and ties them to the buttons and to each other. A command goes to the list with
 * the focus, and a change to the FILE rows marks the file as dirty. The file buttons and the
 * closing of the window go through m_libraryFile. Handlers that touch the window or a button after
 * a command first check that it still exists.
 */
#include "addons/vx9t_libtemplate_addon/CLibTemplate.h"

#include "addons/common/forms/FormBuilders.h"
#include "addons/vx9t_libtemplate_addon/LibraryColours.h"
#include "addons/vx9t_libtemplate_addon/LibraryColumns.h"
#include "utilities/Theme.h"
#include "utilities/Widgets.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/list/CListWidge.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

constexpr QSize kFirstSize{815, 538};
constexpr QSize kMinimumSize{815, 220};
using NSLibraryCommon::kListBack;
using NSLibraryCommon::kListText;
constexpr QColor kPanel{31, 32, 42};
constexpr QColor kHorizontalLines{35, 43, 102};
constexpr QColor kDisplayText{76, 148, 194};
constexpr QColor kDisplayBack{20, 30, 49};

constexpr QSize kFilePanel{182, 40};
constexpr QRect kDisplay{6, 5, 170, 10};
constexpr QPoint kFirstFileButton{6, 19};
constexpr int kFileButtonPitch = 43;
constexpr int kCaptionHeight = 20;
/// Beside INTERNAL DATA, so that both lists start at the same height as FILE's below its panel.
constexpr int kInternalTopSpace = 46;
constexpr int kCommandWidth = 53;
/// The dot font is substituted, so the display gets a pixel size that fits its 10 pixels.
constexpr int kDisplayPixels = 9;

struct ButtonRow {
    const char* name;
    const char* image;
};

// Left to right, and top to bottom.
constexpr ButtonRow kFileButtons[] = {
    {"onoffFileOpen", "psw_open"},
    {"onoffFileClose", "psw_close"},
    {"onoffFileSave", "psw_save"},
    {"onoffFileSaveAs", "psw_saveas"},
};
constexpr ButtonRow kCommandButtons[] = {
    {"onoffStore", "psw_store"}, {"onoffRecall", "psw_recall"},   {"onoffClear", "psw_clear"},
    {"onoffUndo", "psw_undo"},   {"onoffProtect", "nsw_protect"},
};
// Positions in kCommandButtons and so in m_commandButtons; the table and this enum have to change
// together.
enum CommandButton { kStore, kRecall, kClear, kUndo, kProtect };
constexpr int kFileButtonRows = 2;
constexpr int kCommandButtonRows = 4;

// A child widget does not paint its Window colour by itself, so the automatic fill has to be
// switched on too.
void fill(QWidget* widget, const QColor& colour)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, colour);
    widget->setPalette(colours);
    widget->setAutoFillBackground(true);
}

// Built at the first call rather than at program start, and shared by the buttons and the panel's
// background.
const Form::Builder& images()
{
    static const Form::Builder builder("scne_");
    return builder;
}

COnOffButton* addButton(QWidget* parent, const ButtonRow& row, int rows)
{
    auto* button = new COnOffButton(parent);
    button->setObjectName(row.name);
    images().dressButton(button, row.image, rows);
    button->setimagesSwapped(true);
    // A plain push button by default; buildCommandColumn changes this for PROTECT.
    button->setToggleButton(false);
    return button;
}

} // namespace

CLibTemplate::CLibTemplate(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(name ? name : "CLibTemplate");
    setMinimumSize(kMinimumSize);
    fill(this, NSLibraryCommon::kWindowBack);
    NS_Utilities::setFontFamily(*this, Theme::kDotFont1);

    auto* layout = new QGridLayout(this);
    layout->setObjectName("CLibTemplateLayout");
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName("splitter5");
    // Neither list can be dragged down to nothing.
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter, 0, 0);

    // FILE has to be added first, because addSide takes the splitter's first widget for the FILE
    // side when it names the list and the caption.
    buildFilePanel(addSide(splitter, "frame82", "<b>FILE</b>", m_file));
    auto* internalSide = addSide(splitter, "frame82_2", "<b>INTERNAL DATA</b>", m_internal);
    // Row 0 is free on this side, while FILE has its panel there; the list is in row 1 on both.
    static_cast<QGridLayout*>(internalSide->layout())->addItem(new QSpacerItem(0, kInternalTopSpace), 0, 0);
    buildCommandColumn();
    // Found by its object name, which has to match the one that buildCommandColumn sets.
    layout->addWidget(findChild<QFrame*>("frame62"), 0, 1);

    // The lists differ in the colour of selected text alone.
    dressList(*m_file, NSLibraryCommon::kSelectedText);
    dressList(*m_internal, kListBack);
    languageChange();
    resize(sizeHint().expandedTo(kFirstSize));
    applyDisplayFont();
}

QFrame* CLibTemplate::addSide(QSplitter* splitter, const char* name, const QString& caption, CListWidge*& list)
{
    // A widget created with a splitter as its parent joins it at once, so widget(0) below is
    // already this frame on the first call.
    auto* side = new QFrame(splitter);
    side->setObjectName(name);
    side->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    fill(side, kPanel);
    auto* layout = new QGridLayout(side);
    layout->setObjectName(QStringLiteral("%1Layout").arg(name));
    // `list` is a reference to the caller's member, so this sets m_file or m_internal.
    list = new CListWidge(side, side == splitter->widget(0) ? "cListFile" : "cListInternal");
    layout->addWidget(list, 1, 0);
    auto* label = new QLabel(side);
    label->setObjectName(side == splitter->widget(0) ? "textLabel1" : "textLabel2");
    label->setFixedHeight(kCaptionHeight);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setText(caption);
    Form::setTextColour(label, Qt::white);
    layout->addWidget(label, 2, 0);
    return side;
}

void CLibTemplate::buildFilePanel(QFrame* side)
{
    auto* panel = new QFrame(side);
    panel->setObjectName("frame5");
    panel->setFixedSize(kFilePanel);
    // Created before the display and the buttons, since later siblings lie on top of earlier ones.
    auto* background = new QLabel(panel);
    background->setPixmap(images().loadImage("win_back_filesave"));
    background->setGeometry({{}, kFilePanel});
    static_cast<QGridLayout*>(side->layout())->addWidget(panel, 0, 0);

    m_display = new CLabelDisplay(panel, "lblDisplay");
    m_display->setGeometry(kDisplay);
    m_display->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette colours = m_display->palette();
    colours.setColor(QPalette::WindowText, kDisplayText);
    colours.setColor(QPalette::Window, kDisplayBack);
    m_display->setPalette(colours);
    m_display->setAutoFillBackground(true);

    for (size_t index = 0; index < std::size(kFileButtons); ++index) {
        m_fileButtons[index] = addButton(panel, kFileButtons[index], kFileButtonRows);
        // The buttons start at x = 6, 49, 92 and 135.
        m_fileButtons[index]->move(kFirstFileButton + QPoint(int(index) * kFileButtonPitch, 0));
    }
    // The positions follow kFileButtons: reordering that table would connect the wrong handlers.
    connect(m_fileButtons[0], &COnOffButton::clicked, this, &CLibTemplate::FileOpenEvent);
    connect(m_fileButtons[1], &COnOffButton::clicked, this, &CLibTemplate::FileCloseEvent);
    connect(m_fileButtons[2], &COnOffButton::clicked, this, &CLibTemplate::FileSaveEvent);
    connect(m_fileButtons[3], &COnOffButton::clicked, this, &CLibTemplate::FileSaveAsEvent);
}

void CLibTemplate::buildCommandColumn()
{
    auto* column = new QFrame(this);
    column->setObjectName("frame62");
    column->setFixedWidth(kCommandWidth);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins({});
    for (size_t index = 0; index < std::size(kCommandButtons); ++index) {
        m_commandButtons[index] = addButton(column, kCommandButtons[index], kCommandButtonRows);
        layout->addWidget(m_commandButtons[index]);
    }
    // PROTECT shows whether the selection is protected, which a push button cannot hold.
    m_commandButtons[kProtect]->setToggleButton(true);
    // Takes up the spare height, so the buttons stay together at the top.
    layout->addStretch();
    connect(m_commandButtons[kClear], &COnOffButton::clicked, this, &CLibTemplate::MainClearEvent);
    connect(m_commandButtons[kProtect], &COnOffButton::clicked, this, &CLibTemplate::MainProtectEvent);
    connect(m_commandButtons[kUndo], &COnOffButton::clicked, this, &CLibTemplate::MainUndoEvent);
    connect(m_commandButtons[kRecall], &COnOffButton::clicked, this, &CLibTemplate::MainRecallEvent);
    connect(m_commandButtons[kStore], &COnOffButton::clicked, this, &CLibTemplate::MainStoreEvent);
}

void CLibTemplate::dressList(CListWidge& list, const QColor& selectedText)
{
    // A click gives a list the focus, and the focus is what decides where a command goes.
    list.setFocusPolicy(Qt::ClickFocus);
    list.setAcceptDrops(true);
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    QFont font = list.font();
    font.setFamily(Theme::kBigFont);
    list.setFont(font);
    QPalette colours = list.palette();
    colours.setColor(QPalette::Base, kListBack);
    list.setPalette(colours);
    list.setColTitle(NSLibraryCommon::kWindowBack);
    list.setcolTitleBorder(Qt::black);
    list.setColNormText(kListText);
    // The colour of normal text becomes the background of a selected row.
    list.setColSelectBack(kListText);
    list.setColSelectText(selectedText);
    list.setHoriLines(kHorizontalLines);
}

void CLibTemplate::applyDisplayFont()
{
    QFont font = m_display->font();
    font.setFamily(Theme::kDotFont3);
    font.setPixelSize(kDisplayPixels);
    m_display->setFont(font);
}

// Sets the scene titles and sizes as a start; setupLibraryWindow replaces them with those it is
// given.
void CLibTemplate::languageChange()
{
    setWindowTitle(tr("Scene"));
    for (CListWidge* list : {m_internal, m_file}) {
        list->setColTitles(NSLibraryCommon::kSceneTitles);
        list->setColSizes(NSLibraryCommon::kSceneSizes);
    }
}

// Fills both lists for one kind of library. The filler and m_libraryFile are told the kind alone
// when they fill, so their list and memory interface are set beforehand.
void CLibTemplate::setupLibraryWindow(IMemAPI* memApi, int kind, const QString& titles, const QString& sizes,
                                      bool fixedWidth, bool protectButton)
{
    for (CListWidge* list : {m_internal, m_file}) {
        if (fixedWidth)
            list->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        list->setColTitles(titles);
        list->setColSizes(sizes);
    }
    // Set for INTERNAL DATA alone.
    m_internal->setDoRecall(true);
    m_filler.memApi = memApi;
    m_filler.list = m_internal;
    m_filler.fill(kind);
    attachButtons(*m_internal, protectButton);
    // Without protection the button is hidden, and attachButtons gives it to neither list.
    m_commandButtons[kProtect]->setHidden(!protectButton);

    m_libraryFile.attachList(m_file);
    m_libraryFile.attachMemAPI(memApi);
    m_libraryFile.attachDisplay(m_display);
    m_libraryFile.fillFileList(kind);
    attachButtons(*m_file, protectButton);
    // The link goes both ways, once both lists have been filled.
    m_internal->setOtherList(m_file);
    m_file->setOtherList(m_internal);
}

// Both lists get the same buttons, so this runs once for each.
void CLibTemplate::attachButtons(CListWidge& list, bool protectButton)
{
    list.setStore(m_commandButtons[kStore]);
    list.setRecall(m_commandButtons[kRecall]);
    list.setClear(m_commandButtons[kClear]);
    list.setUndo(m_commandButtons[kUndo]);
    if (protectButton)
        list.setProtect(m_commandButtons[kProtect]);
}

// A snapshot that is compared and never parsed. Row 3 adds "3:" and its bytes, so the same data in
// another row counts as a change; a row that gives no buffer is left out.
QByteArray CLibTemplate::entriesOf(CListWidge& list)
{
    QByteArray entries;
    for (CListWidgeItem* row : list.rows()) {
        QByteArray entry;
        if (row->getBuffer(entry))
            entries += QByteArray::number(row->number()) + ':' + entry;
    }
    return entries;
}

// Runs a list's member function on the list that has the focus, and does nothing if neither has
// it.
void CLibTemplate::command(Command what)
{
    // The commands ask and show progress, in which the window may go.
    const QPointer<CLibTemplate> self = this;
    if (m_internal->hasFocus()) {
        (m_internal->*what)();
    } else if (m_file->hasFocus()) {
        // Taken before the command, to be compared with the rows after it.
        const QByteArray before = entriesOf(*m_file);
        (m_file->*what)();
        // A command that the user refused leaves the file as it was; the FILE list recalls nothing.
        if (self && entriesOf(*m_file) != before)
            m_libraryFile.markDirty();
    }
}

void CLibTemplate::MainStoreEvent()
{
    command(&CListWidge::Store);
}

void CLibTemplate::MainRecallEvent()
{
    command(&CListWidge::Recall);
}

void CLibTemplate::MainClearEvent()
{
    command(&CListWidge::Clear);
}

void CLibTemplate::MainProtectEvent()
{
    command(&CListWidge::Protect);
}

// Unlike the other commands this one falls back to INTERNAL DATA when neither list has the focus.
// Whether the FILE list has something to undo is asked before the undo runs, as the answer may
// differ afterwards.
void CLibTemplate::MainUndoEvent()
{
    const QPointer<CLibTemplate> self = this;
    const bool onFile = m_file->hasFocus() && !m_internal->hasFocus();
    // An undo on INTERNAL DATA takes back the FILE rows' last change too, which the file then has to save.
    const bool changesFile = onFile || m_file->isUndoAvailable(false);
    (onFile ? m_file : m_internal)->Undo(true);
    if (self && changesFile)
        m_libraryFile.markDirty();
}

// Runs a file command and then lets its button come up. The button is guarded because the window
// may be destroyed while the command runs; `this` is not used after the call.
void CLibTemplate::fileCommand(COnOffButton* button, void (CLibTemplateFile::*what)())
{
    const QPointer<COnOffButton> guarded = button;
    (m_libraryFile.*what)();
    if (guarded)
        guarded->setDown(false);
}

void CLibTemplate::FileOpenEvent()
{
    fileCommand(m_fileButtons[0], &CLibTemplateFile::openFile);
}

// closeFile takes an argument, so it does not fit the pointer type of fileCommand, and the same
// steps are written out here.
void CLibTemplate::FileCloseEvent()
{
    const QPointer<COnOffButton> button = m_fileButtons[1];
    m_libraryFile.closeFile(true);
    if (button)
        button->setDown(false);
}

void CLibTemplate::FileSaveEvent()
{
    fileCommand(m_fileButtons[2], &CLibTemplateFile::saveFile);
}

void CLibTemplate::FileSaveAsEvent()
{
    fileCommand(m_fileButtons[3], &CLibTemplateFile::saveFileAs);
}

// Nonzero asks to close the window, and zero closes the file alone, with false where the CLOSE
// button passes true. The result is passed straight back to the caller.
bool CLibTemplate::K_READY_FOR_CLOSE(int closing)
{
    return closing != 0 ? m_libraryFile.closeWindow() : m_libraryFile.closeFile(false);
}

// Ignoring the event keeps the window open when m_libraryFile refuses to close.
void CLibTemplate::closeEvent(QCloseEvent* event)
{
    if (m_libraryFile.closeWindow())
        event->accept();
    else
        event->ignore();
}
