#include "addons/vx9t_geq_addon/Linking.h"

#include <QGroupBox>
#include <QLayout>
#include <QPushButton>

namespace {

constexpr const char* kChoiceNames[] = {"left2right_button", "right2left_button", "resetBoth_button"};
constexpr QSize kSmallestSize{287, 137};

} // namespace

Linking::Linking(QWidget* parent, const char* name)
    : TChoiceDialog(parent, {"groupBox1", kChoiceNames, "cancel_button"}),
      left2right_button(choiceButton(kLeftToRight)), right2left_button(choiceButton(kRightToLeft)),
      resetBoth_button(choiceButton(kResetBoth)), cancel_button(cancelButton())
{
    setObjectName(name ? name : "Linking");
    layout()->setObjectName("LinkingLayout");
    languageChange();
    fixSize(kSmallestSize);
}

void Linking::languageChange()
{
    setWindowTitle(tr("GEQ LINKING"));
    group()->setTitle(tr("Make Link?"));
    left2right_button->setText(tr("%1 -> %2"));
    right2left_button->setText(tr("%2 -> %1"));
    resetBoth_button->setText(tr("Reset Both"));
    cancel_button->setText(tr("Cancel"));
}
