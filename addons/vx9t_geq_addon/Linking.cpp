#include "addons/vx9t_geq_addon/Linking.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

namespace {

constexpr int kMargin = 11;
constexpr int kSpacing = 6;
constexpr QSize kSmallestSize{287, 137};
constexpr QSize kSpacer{71, 19};
constexpr int kCancelColumn = 2;

QPushButton* addButton(QGridLayout* grid, const char* name, int row, int column = 0)
{
    auto* button = new QPushButton(grid->parentWidget());
    button->setObjectName(name);
    grid->addWidget(button, row, column);
    return button;
}

} // namespace

Linking::Linking(QWidget* parent, const char* name)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(name ? name : "Linking");
    setModal(true);
    auto* layout = new QGridLayout(this);
    layout->setObjectName("LinkingLayout");
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kSpacing);
    groupBox1 = new QGroupBox(this);
    groupBox1->setObjectName("groupBox1");
    layout->addWidget(groupBox1, 0, 0);

    auto* buttons = new QGridLayout(groupBox1);
    buttons->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    buttons->setSpacing(kSpacing);
    left2right_button = addButton(buttons, "left2right_button", 0);
    right2left_button = addButton(buttons, "right2left_button", 1);
    resetBoth_button = addButton(buttons, "resetBoth_button", 2);
    buttons->addItem(new QSpacerItem(kSpacer.width(), kSpacer.height(), QSizePolicy::Expanding), 2, 1);
    cancel_button = addButton(buttons, "cancel_button", 2, kCancelColumn);

    connect(left2right_button, &QPushButton::clicked, this, &Linking::setLeft2Right);
    connect(right2left_button, &QPushButton::clicked, this, &Linking::setRight2Left);
    connect(resetBoth_button, &QPushButton::clicked, this, &Linking::setResetBoth);
    connect(cancel_button, &QPushButton::clicked, this, &QDialog::reject);
    languageChange();
    setFixedSize(minimumSizeHint().expandedTo(kSmallestSize));
}

void Linking::languageChange()
{
    setWindowTitle(tr("GEQ LINKING"));
    groupBox1->setTitle(tr("Make Link?"));
    left2right_button->setText(tr("%1 -> %2"));
    right2left_button->setText(tr("%2 -> %1"));
    resetBoth_button->setText(tr("Reset Both"));
    cancel_button->setText(tr("Cancel"));
}

void Linking::choose(Choice choice)
{
    m_choice = choice;
    accept();
}
