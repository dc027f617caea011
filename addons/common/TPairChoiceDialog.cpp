#include "addons/common/TPairChoiceDialog.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLayout>
#include <QPushButton>

namespace {

constexpr const char* kChoiceNames[] = {"left2right_button", "right2left_button", "resetBoth_button"};
constexpr QSize kSmallestSize{287, 137};
constexpr char kFirstToSecond[] = QT_TR_NOOP("%1 -> %2");
constexpr char kSecondToFirst[] = QT_TR_NOOP("%2 -> %1");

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

void TPairChoiceDialog::showPair(const QString& first, const QString& second)
{
    left2right_button->setText(translated(kFirstToSecond).arg(first, second));
    right2left_button->setText(translated(kSecondToFirst).arg(first, second));
    resetChoice();
}

void TPairChoiceDialog::languageChange()
{
    setWindowTitle(translated(m_form.caption));
    group()->setTitle(translated(m_form.question));
    left2right_button->setText(translated(kFirstToSecond));
    right2left_button->setText(translated(kSecondToFirst));
    resetBoth_button->setText(translated("Reset Both"));
    cancel_button->setText(translated("Cancel"));
}

QString TPairChoiceDialog::translated(const char* text) const
{
    return QCoreApplication::translate(m_form.objectName, text);
}
