#pragma once

#include <QDialog>

#include <span>

class QGroupBox;
class QPushButton;

/// A question with a title, a column of choice buttons and Cancel. The choices count from 1; 0 is none.
class TChoiceDialog : public QDialog {
    Q_OBJECT

public:
    int choice() const { return m_choice; }

protected:
    /// Names the group box, the choice buttons in order, and Cancel.
    struct Names {
        const char* group;
        std::span<const char* const> choices;
        const char* cancel;
    };

    explicit TChoiceDialog(QWidget* parent, const Names& names);

    /// Once the texts are in: the size that the layout asks for, but at least `smallest`, for good.
    void fixSize(const QSize& smallest);

    QGroupBox* group() const { return m_group; }
    QPushButton* choiceButton(int choice) const { return m_choices.at(choice - 1); }
    QPushButton* cancelButton() const { return m_cancel; }
    /// Chooses and accepts.
    void choose(int choice);
    void resetChoice() { m_choice = 0; }

private:
    QGroupBox* m_group;
    QList<QPushButton*> m_choices;
    QPushButton* m_cancel;
    int m_choice = 0;
};
