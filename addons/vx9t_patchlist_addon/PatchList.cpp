/*
 * Builds the form, two titled lists side by side below a panel with two buttons, and runs the
 * import and export of the CSV files. The constructor sets a fixed geometry and fills the two row
 * vectors through the row builder's signals, so their order is the row order that later
 * relabelling relies on. Each button asks for a folder, remembers it and walks the file table by
 * index, with memAPI() supplying the memory. The dialogs run event loops in which the window may
 * be destroyed, so members are touched afterwards only when the window is known to stand.
 */
#include "addons/vx9t_patchlist_addon/PatchList.h"

#include "addons/common/patch/PatchRowHeader.h"
#include "addons/vx9t_patchlist_addon/PatchListCsv.h"
#include "addons/vx9t_patchlist_addon/PatchListRows.h"
#include "addons/vx9t_patchlist_addon/export_confirm.h"
#include "utilities/Images.h"
#include "utilities/Questions.h"
#include "utilities/Theme.h"
#include "widgets/controls/COnOffButton.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>

namespace {

constexpr QColor kBaseColour{67, 68, 78};
constexpr QColor kListColour{31, 32, 42};
constexpr QSize kBaseSize{730, 508};
// The window takes the larger of this and the size hint in each dimension: with the base of 730 by
// 508 that makes 732 by 508.
constexpr QSize kSmallestWindow{732, 507};
constexpr QPoint kButtonPanel{6, 6};
constexpr QSize kButtonSize{52, 15};
constexpr QPoint kFirstButton{8, 3};
// The 52 pixels of a button and a gap of 10, so the second button starts at 8 + 62 = 70.
constexpr int kButtonPitch = 62;
constexpr int kButtonStates = 3;
constexpr int kTitleY = 33;
constexpr int kTitleHeight = 14;
constexpr int kTitleFont = 11;
constexpr int kListY = 50;

/// The two sides as the window shows them.
struct ListLook {
    const char* frameName;
    const char* image;
    QRect place;
    const char* title;
};

// Indexed by the side, so the order must be that of patchLayout::Inputs and patchLayout::Outputs.
// The output list starts at 428, which is 6 + 410 and a gap of 12, and ends at 714, inside the
// base's 730.
constexpr ListLook kLists[] = {
    {"inputFrame", "vx9t_ptch_bak_input.png", {6, kListY, 410, 432}, "INPUT CHANNELS  \u2022  NAME  \u2022  SOURCE"},
    {"outputFrame",
     "vx9t_ptch_bak_output.png",
     {428, kListY, 286, 432},
     "OUTPUTS  \u2022  NAME  \u2022  FIRST PORT FED"},
};

void setGround(QWidget& widget, const QColor& colour, const QPixmap& image = {})
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    // The image brush takes the place of the colour just set, which remains the ground when no
    // image is given or the image is null.
    if (!image.isNull())
        palette.setBrush(QPalette::Window, image);
    widget.setPalette(palette);
    // Without this a plain child widget would show its parent's ground and not its own palette.
    widget.setAutoFillBackground(true);
}

COnOffButton* addButton(QWidget* panel, const char* name, const char* image, int place)
{
    auto* button = new COnOffButton(panel);
    button->setObjectName(name);
    button->setGeometry({kFirstButton + QPoint(place * kButtonPitch, 0), kButtonSize});
    button->setCombinedImage(NS_Utilities::loadPixmap(image));
    button->setnSubImages(kButtonStates);
    button->setToggleButton(false);
    // A click leaves the keyboard focus where it is, for instance in a name editor.
    button->setFocusPolicy(Qt::NoFocus);
    button->reloadImage();
    return button;
}

QString startFolder(const QString& first, const QString& second)
{
    return !first.isEmpty() ? first : !second.isEmpty() ? second : QDir::currentPath();
}

// The index is not checked here; the callers loop from 0 to kFileCount - 1.
QString pathOf(const QString& folder, int file)
{
    return folder + '/' + PatchListCsv::kFiles[file].name;
}

} // namespace

PatchList::PatchList()
{
    setObjectName("PatchList");
    // A window made larger than the form shows more of its ground.
    setGround(*this, kBaseColour);
    auto* layout = new QGridLayout(this);
    layout->setObjectName("PatchListLayout");
    layout->setContentsMargins({});
    layout->setSpacing(0);
    auto* base = new QFrame(this);
    base->setObjectName("Base");
    base->setFixedSize(kBaseSize);
    base->setFrameShape(QFrame::NoFrame);
    setGround(*base, kBaseColour);
    layout->addWidget(base, 0, 0);

    buildButtons(base);
    for (const int side : {patchLayout::Inputs, patchLayout::Outputs})
        buildSide(base, side);
    languageChange();
    resize(sizeHint().expandedTo(kSmallestWindow));
}

QWidget* PatchList::buildButtons(QWidget* base)
{
    auto* panel = new QFrame(base);
    panel->setObjectName("btnFrame");
    const QPixmap image = NS_Utilities::loadPixmap("vx9t_ptch_bak_btn.png");
    panel->setGeometry({kButtonPanel, image.size()});
    setGround(*panel, kBaseColour, image);
    connect(addButton(panel, "importButton", "vx9t_ptch_psw_import.png", 0), &COnOffButton::clicked, this,
            &PatchList::importEvent);
    connect(addButton(panel, "exportButton", "vx9t_ptch_psw_export.png", 1), &COnOffButton::clicked, this,
            &PatchList::exportEvent);
    return panel;
}

QWidget* PatchList::buildSide(QWidget* base, int side)
{
    const ListLook& look = kLists[side];
    auto* title = new QLabel(look.title, base);
    title->setObjectName(QString(look.frameName) + "Title");
    title->setGeometry(look.place.x(), kTitleY, look.place.width(), kTitleHeight);
    title->setFont(Theme::font(kTitleFont, QFont::DemiBold));
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, Theme::kDim);
    title->setPalette(palette);

    auto* frame = new QFrame(base);
    frame->setObjectName(look.frameName);
    frame->setGeometry(look.place);
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setGround(*frame, kListColour, NS_Utilities::loadPixmap(look.image));

    // The builder goes once its rows stand; they stay in the frame.
    patchLayout rows(frame, patchLayout::Side(side));
    // Connected before createGroup(), as each row is announced while it is built and a later
    // connection would miss it. The calls are direct, so the vector is filled when createGroup()
    // returns, and the connection ends with the local builder.
    if (side == patchLayout::Inputs)
        connect(&rows, &patchLayout::inPatchCreated, this, &PatchList::inWidgetCreated);
    else
        connect(&rows, &patchLayout::outPatchCreated, this, &PatchList::outWidgetCreated);
    QWidget* group = rows.createGroup(frame);
    // Lets the picture of the frame show between the rows.
    group->setAutoFillBackground(false);
    return frame;
}

// A row's position in the vector is its number for relabelling and for the editor window, so rows
// must arrive in order and once each. A null adds no entry.
void PatchList::inWidgetCreated(QWidget* row)
{
    if (row)
        m_inputRows.push_back(row);
}

void PatchList::outWidgetCreated(QWidget* row)
{
    if (row)
        m_outputRows.push_back(row);
}

void PatchList::languageChange()
{
    setWindowTitle(tr("PatchList"));
}

// Any nonzero mode is passed on as true. Only the input rows are relabelled here, each by its
// position counted from 0.
void PatchList::handle_VerticalChange(int mode)
{
    for (int index = 0; index < int(m_inputRows.size()); ++index)
        relabelPatchRows(memAPI(), m_inputRows[index], index, mode != 0);
}

// An empty result stands for a cancel, a form without memory or a window destroyed meanwhile, and
// in that last case no member may be touched. The folder is remembered before the files are read,
// whatever comes of them. It starts the next import dialog, and the export dialog too until that
// has a folder of its own.
void PatchList::importEvent()
{
    const QString folder = chooseFolder("Import CSV Files", tr("Choose a folder where CSV files are located."),
                                        m_importFolder, m_exportFolder);
    if (!folder.isEmpty())
        importCsvFiles(m_importFolder = folder);
}

void PatchList::exportEvent()
{
    const QString folder = chooseFolder("Export CSV Files", tr("Choose a folder where CSV files are saved."),
                                        m_exportFolder, m_importFolder);
    if (!folder.isEmpty())
        exportCsvFiles(m_exportFolder = folder);
}

QString PatchList::chooseFolder(const char* name, const QString& caption, const QString& first, const QString& second)
{
    // The buttons do nothing until the window has its memory.
    if (!memAPI())
        return {};
    // Both the window and the dialog can be destroyed while exec() runs. The dialog has no parent,
    // so it does not go with the window. The folders passed in are members of the window, so they
    // are read before exec() only.
    const QPointer self(this);
    const QPointer dialog(new QFileDialog(nullptr, caption, startFolder(first, second)));
    dialog->setObjectName(name);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    const bool chosen = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return {};
    // An empty selection gives an empty string, which the callers treat as a cancel.
    const QString folder = chosen ? dialog->selectedFiles().value(0) : QString();
    dialog->deleteLater();
    return self ? folder : QString();
}

void PatchList::importCsvFiles(const QString& folder)
{
    // Each file on its own, names before patches; a file that is missing or rejected is passed over.
    for (int file = 0; file < PatchListCsv::kFileCount && memAPI(); ++file)
        PatchListCsv::readCsvFile(*memAPI(), file, pathOf(folder, file));
}

void PatchList::exportCsvFiles(const QString& folder)
{
    // After askOverwrite() the window may be gone, and the folder with it when it is the member
    // that exportEvent() passes, so neither is used again before this pointer is tested.
    const QPointer self(this);
    bool yesToAll = false;
    for (int file = 0; file < PatchListCsv::kFileCount; ++file) {
        const QString path = pathOf(folder, file);
        // Only a file that exists raises the question. With Yes for INNAME.CSV, No for STNAME.CSV
        // and Yes to All for FXNAME.CSV, the second is left as it was and the two patch files are
        // written unasked.
        if (QFileInfo::exists(path) && !yesToAll) {
            const int answer = askOverwrite(folder, file);
            if (!self || answer == export_confirm::Cancel)
                return;
            if (answer == export_confirm::No)
                continue;
            // Once true this stays true, since the condition above then keeps the loop out of this
            // block.
            yesToAll = answer == export_confirm::YesToAll;
        }
        if (writeCsvFile(file, path) < 0) {
            // Files written before stay, as they do when the user cancels.
            NS_Utilities::showError(this, tr("Error"), tr("The file %1 could not be written.").arg(path));
            return;
        }
    }
}

int PatchList::askOverwrite(const QString& folder, int file)
{
    const QPointer dialog(new export_confirm);
    dialog->setQuestion(folder, PatchListCsv::kFiles[file].name);
    const int answer = dialog->exec();
    // A dialog destroyed while open counts as Cancel, which ends the export. Nothing after exec()
    // uses the window, as it may be gone too.
    if (!dialog)
        return export_confirm::Cancel;
    dialog->deleteLater();
    return answer;
}

int PatchList::writeCsvFile(int file, const QString& path)
{
    // A form without memory gives -1 as well, so the export reports the file and stops.
    return memAPI() ? PatchListCsv::writeCsvFile(*memAPI(), file, path) : -1;
}
