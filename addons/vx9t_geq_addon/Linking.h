#pragma once

#include "addons/common/TChoiceDialog.h"

/// "Make Link?": copy the first unit of a pair to the second, the second to the first, or reset both.
class Linking : public TChoiceDialog {
    Q_OBJECT

public:
    enum Choice : int { kNone = 0, kLeftToRight = 1, kRightToLeft = 2, kResetBoth = 3 };

    explicit Linking(QWidget* parent = nullptr, const char* name = nullptr);

public slots:
    virtual void setLeft2Right() { choose(kLeftToRight); }
    virtual void setRight2Left() { choose(kRightToLeft); }
    virtual void setResetBoth() { choose(kResetBoth); }

protected slots:
    virtual void languageChange();

protected:
    QPushButton* left2right_button;
    QPushButton* right2left_button;
    QPushButton* resetBoth_button;
    QPushButton* cancel_button;
};
