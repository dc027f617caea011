#include "addons/vx9t_surround_addon/Pairing.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

constexpr const char* kChoiceNames[] = {"left2right_button", "right2left_button", "resetBoth_button"};
constexpr QSize kSmallestSize{287, 137};

} // namespace

Pairing::Pairing(QWidget* parent, const char* name)
    : TChoiceDialog(parent, {"groupBox1", kChoiceNames, "cancel_button"}),
      left2right_button(choiceButton(kLeftToRight)), right2left_button(choiceButton(kRightToLeft)),
      resetBoth_button(choiceButton(kResetBoth)), cancel_button(cancelButton())
{
    setObjectName(name ? name : "Pairing");
    languageChange();
    fixSize(kSmallestSize);
}

void Pairing::languageChange()
{
    setWindowTitle(tr("CHANNEL PAIRING"));
    group()->setTitle(tr("Make Pair?"));
    left2right_button->setText(tr("%1 -> %2"));
    right2left_button->setText(tr("%2 -> %1"));
    resetBoth_button->setText(tr("Reset Both"));
    cancel_button->setText(tr("Cancel"));
}
