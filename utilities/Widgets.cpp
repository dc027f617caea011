/*
 * Helpers that look at or change widgets without keeping state of their own. The disabled look is
 * built by hiding a widget's direct children behind a label with a snapshot of them. That label is
 * found again by its object name, so nothing has to be remembered between two calls. The check for
 * the window limit and the closing of popups act on the main thread only.
 */
#include "utilities/Widgets.h"

#include "platform/system/Process.h"
#include "utilities/Images.h"
#include "utilities/Questions.h"
#include "utilities/Threads.h"

#include <QApplication>
#include <QLabel>

namespace NS_Utilities {
namespace {

// Compared with the count of USER objects, which on Windows includes menus and cursors besides
// windows. 5500 still passes, 5501 does not.
constexpr int kMostNativeWindows = 5500;
constexpr char kCoverName[] = "1976_disabled_widget_name_1965";

void showChildrenExcept(QWidget& parent, const QWidget* cover, bool visible)
{
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != cover)
            child->setVisible(visible);
    }
}

void putCoverOn(QWidget& widget, QLabel* cover)
{
    // isHidden() is false for a shown cover even while its window is off screen, so a second
    // disabling keeps the first picture.
    if (cover && !cover->isHidden())
        return;
    QPixmap picture;
    // The picture has to be taken before the children are hidden below, or they would be missing
    // from it.
    createDisabledImage(&widget, &picture);
    if (!cover) {
        cover = new QLabel(&widget);
        cover->setObjectName(kCoverName);
    }
    cover->setPixmap(picture);
    cover->setGeometry(widget.rect());
    cover->show();
    showChildrenExcept(widget, cover, false);
}

} // namespace

int modifierState()
{
    const Qt::KeyboardModifiers keys = QGuiApplication::keyboardModifiers();
    return (keys & Qt::ShiftModifier ? kShiftBit : 0) | (keys & Qt::ControlModifier ? kControlBit : 0) |
           (keys & Qt::AltModifier ? kAltBit : 0);
}

bool cancelPopupWidgets()
{
    // Popups can be stacked: closing the top one may leave another active, and the result is then
    // false.
    if (QWidget* popup = QApplication::activePopupWidget(); popup && mainThreadRunning())
        popup->close();
    return !QApplication::activePopupWidget();
}

void hideShowWidgets(bool disable, QWidget* widget, bool remove)
{
    if (!widget)
        return;
    auto* cover = widget->findChild<QLabel*>(kCoverName, Qt::FindDirectChildrenOnly);
    if (remove) {
        delete cover;
        disable ? widget->deleteLater() : widget->show();
    } else if (disable) {
        putCoverOn(*widget, cover);
    } else {
        if (cover)
            cover->hide();
        // The cover is left out, since it stays hidden for reuse by the next disabling.
        showChildrenExcept(*widget, cover, true);
    }
}

void setFontFamily(QWidget& widget, const char* family)
{
    QFont font = widget.font();
    font.setFamily(QString::fromLatin1(family));
    widget.setFont(font);
}

int numberOfWidgets(QWidget* widget)
{
    return int(widget ? 1 + widget->findChildren<QWidget*>().size() : QApplication::allWidgets().size());
}

// Takes over the window when the limit is passed: the caller's pointer is then dangling, and only
// the returned value may be used.
QWidget* checkForSystemLimit(QWidget* window, const char* caption, bool silent)
{
    if (!mainThreadRunning() || GetGuiResources(GR_USEROBJECTS) <= kMostNativeWindows)
        return window;
    delete window;
    if (!silent)
        warnOfTooManyWindows(nullptr, caption);
    return nullptr;
}

void warnOfTooManyWindows(QWidget* parent, const QString& caption)
{
    showWarning(parent, caption,
                QObject::tr("No more editor windows can be opened at this time.\n\n"
                            "Please try closing other windows, and try again."));
}

} // namespace NS_Utilities
