/*
 * Answers modal dialogs while the code that opened them is still waiting. Tests queue their
 * answers beforehand, in the order in which the dialogs will come. A timer looks for an active
 * modal dialog every millisecond, records what it shows and hands it the oldest answer. A dialog
 * without an answer fails the test, and so does an answer left over at the end.
 */
#include "tests/support/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressDialog>
#include <QTest>

#include <gtest/gtest.h>

DialogAnswers::DialogAnswers()
{
    m_poll.callOnTimeout([this] { answerOpenDialog(); });
    m_poll.start(1);
}

DialogAnswers::~DialogAnswers()
{
    EXPECT_EQ(m_answers.size(), 0U) << "An expected dialog never opened";
}

DialogAnswers& DialogAnswers::click(QMessageBox::StandardButton button)
{
    return then([button](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (box && box->button(button))
            return QTest::mouseClick(box->button(button), Qt::LeftButton);
        ADD_FAILURE() << "No such button in " << qPrintable(dialog.windowTitle());
        // Closes the wrong dialog, which would otherwise block the test.
        dialog.reject();
    });
}

DialogAnswers& DialogAnswers::chooseFile(const QString& path, int typeIndex)
{
    return then([path, typeIndex](QDialog& dialog) {
        auto* chooser = qobject_cast<QFileDialog*>(&dialog);
        EXPECT_TRUE(chooser) << "Not a file dialog: " << qPrintable(dialog.windowTitle());
        if (!chooser || path.isEmpty())
            return dialog.reject();
        // typeIndex counts from 0; past the end, value() gives an empty filter.
        chooser->selectNameFilter(chooser->nameFilters().value(typeIndex));
        chooser->findChild<QLineEdit*>("fileNameEdit")->setText(path);
        dialog.accept();
    });
}

DialogAnswers& DialogAnswers::then(std::function<void(QDialog&)> answer)
{
    m_answers.push_back(std::move(answer));
    return *this;
}

void DialogAnswers::answerOpenDialog()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // A progress dialog is neither recorded nor uses up an answer.
    if (!dialog || qobject_cast<QProgressDialog*>(dialog))
        return;
    const auto* box = qobject_cast<QMessageBox*>(dialog);
    if (box) {
        texts.append(box->text());
        captions.append(box->windowTitle());
    }
    if (const auto* chooser = qobject_cast<QFileDialog*>(dialog))
        folders.append(chooser->directory().path());
    if (m_answers.empty()) {
        ADD_FAILURE() << "Unexpected dialog: " << qPrintable(box ? box->text() : dialog->windowTitle());
        return dialog->reject();
    }
    const auto answer = std::move(m_answers.front());
    // Removed before it runs, so that one answer cannot serve two dialogs.
    m_answers.pop_front();
    answer(*dialog);
}
