#pragma once

#include "addons/common/TChoiceDialog.h"

/// "Make Pair?": copy the even channel's settings to the odd one, the odd one's to the even one, or reset both.
class Pairing : public TChoiceDialog {
    Q_OBJECT

public:
    enum Choice : int { kNone = 0, kLeftToRight = 1, kRightToLeft = 2, kResetBoth = 3 };

    explicit Pairing(QWidget* parent = nullptr, const char* name = nullptr);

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
