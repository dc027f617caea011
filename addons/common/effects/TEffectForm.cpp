#include "addons/common/effects/TEffectForm.h"

#include <QTimer>

TEffectForm::TEffectForm() : QWidget(nullptr) {}

void TEffectForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A minimised window is hidden and so skips the checks; whatever changed meanwhile counts now. Queued, because
    // the window may go.
    if (isLocked())
        QTimer::singleShot(0, this, &TEffectForm::effectChanged);
}
