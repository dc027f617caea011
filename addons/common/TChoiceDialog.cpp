#include "addons/common/TChoiceDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSpacerItem>

namespace {

constexpr int kMargin = 11;
constexpr int kSpacing = 6;
constexpr QSize kSpacer{71, 19};
constexpr int kCancelColumn = 2;

} // namespace

TChoiceDialog::TChoiceDialog(QWidget* parent, const Names& names)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setModal(true);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kSpacing);
    m_group = new QGroupBox(this);
    m_group->setObjectName(names.group);
    layout->addWidget(m_group, 0, 0);

    auto* column = new QVBoxLayout(m_group);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(kSpacing);
    auto* buttons = new QGridLayout;
    column->addLayout(buttons);
    column->setAlignment(buttons, Qt::AlignTop);
    m_cancel = new QPushButton(m_group);
    m_cancel->setObjectName(names.cancel);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    QWidget* previous = m_cancel;
    for (int row = 0; const char* name : names.choices) {
        auto* button = new QPushButton(m_group);
        button->setObjectName(name);
        m_choices.append(button);
        buttons->addWidget(button, row, 0);
        if (row > 0)
            buttons->addItem(new QSpacerItem(kSpacer.width(), kSpacer.height(), QSizePolicy::Expanding), row, 1);
        connect(button, &QPushButton::clicked, this, [this, choice = ++row] { choose(choice); });
        setTabOrder(previous, button);
        previous = button;
    }
    buttons->addWidget(m_cancel, int(m_choices.size()) - 1, kCancelColumn);
}

void TChoiceDialog::fixSize(const QSize& smallest)
{
    setFixedSize(minimumSizeHint().expandedTo(smallest));
}

void TChoiceDialog::choose(int choice)
{
    m_choice = choice;
    accept();
}
