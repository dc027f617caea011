#include "utilities/Questions.h"

#include "utilities/MessageBox.h"

#include <QPointer>

namespace NS_Utilities {

QMessageBox::StandardButton runMessageBox(QMessageBox::Icon icon, QWidget* parent, const QString& caption,
                                          const QString& text, QMessageBox::StandardButtons buttons,
                                          QMessageBox::StandardButton defaultButton)
{
    const auto escape = buttons & QMessageBox::Cancel ? QMessageBox::Cancel
                        : buttons & QMessageBox::No   ? QMessageBox::No
                                                      : QMessageBox::Ok;
    // On the heap, since a parent that is destroyed meanwhile deletes its children.
    const QPointer box = new QMessageBox(icon, caption, text, buttons, parent);
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(defaultButton);
    box->setEscapeButton(escape);
    box->exec();
    const auto answer = box && box->clickedButton() ? box->standardButton(box->clickedButton()) : escape;
    delete box;
    return answer;
}

bool askYesNo(QWidget* parent, const QString& caption, const QString& text)
{
    return runMessageBox(QMessageBox::Question, parent, caption, text, QMessageBox::Yes | QMessageBox::No,
                         QMessageBox::No) == QMessageBox::Yes;
}

void showWarning(QWidget* parent, const QString& caption, const QString& text)
{
    runMessageBox(QMessageBox::Warning, parent, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

void showError(QWidget* parent, const QString& caption, const QString& text)
{
    runMessageBox(QMessageBox::Critical, parent, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

} // namespace NS_Utilities
