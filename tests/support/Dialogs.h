#pragma once

#include <QMessageBox>
#include <QTimer>

#include <deque>
#include <functional>

/// Plays the user for the modal dialogs that open while it lives, giving the queued answers in order. A dialog that
/// finds no answer, and an answer that finds no dialog, fail the test.
class DialogAnswers {
public:
    DialogAnswers();
    ~DialogAnswers();

    /// Clicks that button of the next message box.
    DialogAnswers& click(QMessageBox::StandardButton button);
    /// Types the path into the next file dialog, under the file type of that index; an empty path cancels.
    DialogAnswers& chooseFile(const QString& path, int typeIndex = 0);
    /// Does anything else to the next dialog; `answer` must close it.
    DialogAnswers& then(std::function<void(QDialog&)> answer);

    /// Of the message boxes answered so far.
    QStringList texts;
    QStringList captions;
    /// Where the file dialogs answered so far started.
    QStringList folders;

private:
    void answerOpenDialog();

    QTimer m_poll;
    std::deque<std::function<void(QDialog&)>> m_answers;
};
