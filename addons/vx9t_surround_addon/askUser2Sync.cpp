/*
 * Builds the modal question that comes before a synchronisation. The constructor lays out the
 * choices from buildChoices above the OK and Cancel buttons, has languageChange fill in every
 * text, and only then fixes the size, because the texts decide how much room is needed. OK and
 * Cancel end the dialog through accept and reject. The chosen values stay in the check boxes and
 * the button group.
 */
#include "addons/vx9t_surround_addon/askUser2Sync.h"

#include "widgets/controls/CRadioButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

namespace {

constexpr int kMargin = 11;
constexpr int kSpacing = 6;
// A lower bound for each dimension on its own: a size hint of 280 by 130 would give a window of
// 313 by 130.
constexpr QSize kSmallestSize{313, 105};

} // namespace

askUser2Sync::askUser2Sync(QWidget* parent, const char* name)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(name ? name : "askUser2Sync");
    setModal(true);

    auto* layout = new QGridLayout(this);
    layout->setObjectName("askUser2SyncLayout");
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kSpacing);
    layout->addWidget(buildChoices(), 0, 0, 1, 2);
    ok_item = new QPushButton(this);
    ok_item->setObjectName("ok_item");
    ok_item->setDefault(true);
    cancel_item = new QPushButton(this);
    cancel_item->setObjectName("cancel_item");
    layout->addWidget(ok_item, 1, 0);
    layout->addWidget(cancel_item, 1, 1);
    connect(ok_item, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_item, &QPushButton::clicked, this, &QDialog::reject);

    // The widgets must exist before they can be chained, so this follows both buildChoices and the
    // buttons.
    setTabOrder(allLibs_item, console2pc_item);
    setTabOrder(console2pc_item, cancel_item);
    setTabOrder(cancel_item, ok_item);
    languageChange();
    // Runs once, after the texts are set. A later languageChange puts in new texts but leaves the
    // window at this size.
    setFixedSize(minimumSizeHint().expandedTo(kSmallestSize));
}

// Returns the frame for the caller to place. Every widget here has a parent, so Qt deletes them
// all with the dialog. The pointers kept in members do not own anything.
QWidget* askUser2Sync::buildChoices()
{
    auto* frame4 = new QFrame(this);
    frame4->setObjectName("frame4");
    frame4->setFrameStyle(QFrame::NoFrame | QFrame::Raised);
    auto* frame4Layout = new QHBoxLayout(frame4);
    frame4Layout->setContentsMargins({});
    frame4Layout->setSpacing(0);

    auto* frame8 = new QFrame(frame4);
    frame8->setObjectName("frame8");
    frame8->setFrameStyle(QFrame::NoFrame);
    frame8->setLineWidth(0);
    auto* frame8Layout = new QVBoxLayout(frame8);
    frame8Layout->setContentsMargins({});
    frame8Layout->setSpacing(kSpacing);
    allLibs_item = new QCheckBox(frame8);
    allLibs_item->setObjectName("allLibs_item");
    allLibs_item->setChecked(true);
    fastsync_item = new QCheckBox(frame8);
    fastsync_item->setObjectName("fastsync_item");
    // Shown but greyed out, and left unchecked; nothing in this class enables it.
    fastsync_item->setEnabled(false);
    frame8Layout->addWidget(allLibs_item);
    frame8Layout->addWidget(fastsync_item);
    frame4Layout->addWidget(frame8);

    auto* box = new QGroupBox(frame4);
    box->setObjectName("direction_box");
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    boxLayout->setSpacing(kSpacing);
    auto* row = new QHBoxLayout;
    boxLayout->addLayout(row);
    boxLayout->setAlignment(row, Qt::AlignTop);
    direction_item = new QButtonGroup(box);
    direction_item->setObjectName("direction_item");
    console2pc_item = new CRadioButton(box, "console2pc_item");
    pc2console_item = new CRadioButton(box, "pc2console_item");
    // Qt would number the buttons from -2 down.
    direction_item->addButton(console2pc_item, kConsoleToPc);
    // With explicit ids, checkedId() gives a Direction value directly: 0 for console to PC and 1
    // for PC to console.
    direction_item->addButton(pc2console_item, kPcToConsole);
    for (CRadioButton* button : {console2pc_item, pc2console_item}) {
        button->setFocusPolicy(Qt::StrongFocus);
        row->addWidget(button);
    }
    // The group is exclusive, so starting with one button checked means that there is a direction
    // from the outset.
    console2pc_item->setChecked(true);
    frame4Layout->addWidget(box);
    return frame4;
}

// Sets every visible text again and can be called repeatedly. The group box has no member, so it
// is found by its object name, which must stay the same as in buildChoices.
void askUser2Sync::languageChange()
{
    setWindowTitle(tr("Synchronize"));
    allLibs_item->setText(tr("All Libs"));
    fastsync_item->setText(tr("Fast Sync"));
    findChild<QGroupBox*>("direction_box")->setTitle(tr("Direction"));
    console2pc_item->setText(tr("Console -> PC"));
    pc2console_item->setText(tr("PC -> Console"));
    ok_item->setText(tr("OK"));
    cancel_item->setText(tr("Cancel"));
}
