#include "utilities/Questions.h"

#include "utilities/MessageBox.h"

#include <QGridLayout>
#include <QPointer>

namespace NS_Utilities {
namespace {

/// The window manager's icon and buttons beside the caption, in text heights.
constexpr int kTitleBarFurniture = 8;

/// The box is otherwise as wide as its text, and a short text would leave the caption cut off in the title bar.
void makeRoomForCaption(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    box.ensurePolished();
    QFont font = box.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(box.windowTitle()) + kTitleBarFurniture * metrics.height();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

} // namespace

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
    makeRoomForCaption(*box);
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
