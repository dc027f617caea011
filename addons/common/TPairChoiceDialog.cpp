#include "addons/common/TPairChoiceDialog.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLayout>
#include <QPushButton>

namespace {

constexpr const char* kChoiceNames[] = {"left2right_button", "right2left_button", "resetBoth_button"};
constexpr QSize kSmallestSize{287, 137};

} // namespace

TPairChoiceDialog::TPairChoiceDialog(QWidget* parent, const char* name, const Form& form)
    : TChoiceDialog(parent, {"groupBox1", kChoiceNames, "cancel_button"}),
      left2right_button(choiceButton(kLeftToRight)), right2left_button(choiceButton(kRightToLeft)),
      resetBoth_button(choiceButton(kResetBoth)), cancel_button(cancelButton()), m_form(form)
{
    setObjectName(name ? name : form.objectName);
    if (form.layoutName)
        layout()->setObjectName(form.layoutName);
    languageChange();
    fixSize(kSmallestSize);
}

void TPairChoiceDialog::languageChange()
{
    const auto tr = [this](const char* text) { return QCoreApplication::translate(m_form.objectName, text); };
    setWindowTitle(tr(m_form.caption));
    group()->setTitle(tr(m_form.question));
    left2right_button->setText(tr("%1 -> %2"));
    right2left_button->setText(tr("%2 -> %1"));
    resetBoth_button->setText(tr("Reset Both"));
    cancel_button->setText(tr("Cancel"));
}
