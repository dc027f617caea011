#pragma once

#include "addons/common/TChoiceDialog.h"

/// A question about a pair: copy the first to the second, the second to the first, or reset both.
class TPairChoiceDialog : public TChoiceDialog {
    Q_OBJECT

public:
    enum Choice : int { kNone = 0, kLeftToRight = 1, kRightToLeft = 2, kResetBoth = 3 };

public slots:
    virtual void setLeft2Right() { choose(kLeftToRight); }
    virtual void setRight2Left() { choose(kRightToLeft); }
    virtual void setResetBoth() { choose(kResetBoth); }

protected slots:
    virtual void languageChange();

protected:
    /// What tells one pair dialog from another. The texts are translated in the context of the named form.
    struct Form {
        const char* objectName;
        /// Null leaves the layout unnamed.
        const char* layoutName;
        const char* caption;
        const char* question;
    };

    TPairChoiceDialog(QWidget* parent, const char* name, const Form& form);

    /// Names the pair on the copy buttons and forgets the last choice, for every run: the host may hand out a dialog
    /// that has run before and waits for its deletion.
    void showPair(const QString& first, const QString& second);

    QPushButton* left2right_button;
    QPushButton* right2left_button;
    QPushButton* resetBoth_button;
    QPushButton* cancel_button;

private:
    QString translated(const char* text) const;

    const Form m_form;
};
