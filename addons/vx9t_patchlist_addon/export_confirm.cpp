/*
 * Lays out a warning icon, a question and a row of four answer buttons, and lets the ids of the
 * button group become the result of the dialog. The caller sets the question through setQuestion,
 * runs the dialog and reads the Answer from the number it ends with. The size is fixed, so a
 * change of text has to be followed by fitToText.
 */
#include "addons/vx9t_patchlist_addon/export_confirm.h"

#include "utilities/Images.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr QSize kSmallest{534, 99};
constexpr QSize kIconSize{40, 39};
constexpr int kMargin = 11;
constexpr int kSpacing = 6;

struct AnswerButton {
    const char* name;
    const char* text;
    export_confirm::Answer answer;
};

constexpr AnswerButton kButtons[] = {
    {"y_button", "Yes", export_confirm::Yes},
    {"y2a_button", "Yes to All", export_confirm::YesToAll},
    {"n_button", "No", export_confirm::No},
    {"c_button", "Cancel", export_confirm::Cancel},
};

/// The question is not resized: it is as large as its text, and never smaller than designed.
void fitToText(QDialog& dialog)
{
    dialog.setFixedSize(dialog.sizeHint().expandedTo(kSmallest));
}

} // namespace

export_confirm::export_confirm()
{
    setObjectName("export_confirm");
    setWindowTitle(tr("File already exists"));
    auto* layout = new QGridLayout(this);
    layout->setObjectName("export_confirmLayout");
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kSpacing);

    auto* icon = new QLabel(this);
    icon->setObjectName("pixmapLabel");
    icon->setFixedSize(kIconSize);
    icon->setScaledContents(true);
    icon->setPixmap(NS_Utilities::loadPixmap("vx9t_ptch_warn.png"));
    layout->addWidget(icon, 0, 0);

    m_question = new QLabel(this);
    m_question->setObjectName("warning_text");
    // A folder or file name may hold characters such as < or &, which automatic detection could
    // take for markup.
    m_question->setTextFormat(Qt::PlainText);
    m_question->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(m_question, 0, 1);

    auto* row = new QHBoxLayout;
    auto* group = new QButtonGroup(this);
    group->setObjectName("buttonGroup");
    for (const AnswerButton& entry : kButtons) {
        auto* button = new QPushButton(tr(entry.text), this);
        button->setObjectName(entry.name);
        button->setAutoDefault(entry.answer == Yes || entry.answer == YesToAll);
        group->addButton(button, entry.answer);
        row->addWidget(button);
    }
    // The id is the Answer itself, so No ends the dialog with 3. Cancel is 0, the same as
    // QDialog::Rejected, which Escape gives.
    connect(group, &QButtonGroup::idClicked, this, &QDialog::done);
    layout->addLayout(row, 1, 0, 1, 2);
    fitToText(*this);
}

// With two strings, arg fills the markers in rising order: the folder goes to %1 and the file name
// to %3.
void export_confirm::setQuestion(const QString& folder, const QString& fileName)
{
    // In one call, so that a marker inside the folder's name stays as it is.
    m_question->setText(tr("The file %1/%3 already exists.\nDo you want to overwrite it?").arg(folder, fileName));
    fitToText(*this);
}
