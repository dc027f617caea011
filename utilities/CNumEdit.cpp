#include "utilities/CNumEdit.h"

#include <QApplication>
#include <QDoubleValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>

namespace NS_Utilities {
namespace {

constexpr char kBoxName[] = "private.korvel/fw/dynamic_edit_control";
constexpr int kMaxCharacters = 5;
constexpr int kMaxDecimals = 5;
constexpr double kLargestNumber = 99999.9;
constexpr QChar kEuroSign{0x20AC};
constexpr QChar kInfinitySign{0x221E};
constexpr char kSecondsUnit[] = "s";
constexpr double kMillisecondsPerSecond = 1000;

QValidator* makeValidator(QObject* parent)
{
    auto* validator = new QDoubleValidator(-kLargestNumber, kLargestNumber, kMaxDecimals, parent);
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::RejectGroupSeparator);
    validator->setLocale(plain);
    return validator;
}

} // namespace

CNumEdit::CNumEdit(QWidget* parent, const char* name) : QObject(parent)
{
    setObjectName(name);
}

QLineEdit* CNumEdit::editBox()
{
    auto* owner = qobject_cast<QWidget*>(parent());
    if (!owner)
        return nullptr;
    if (auto* box = owner->findChild<QLineEdit*>(kBoxName, Qt::FindDirectChildrenOnly))
        return box;

    auto* box = new QLineEdit(owner);
    box->setObjectName(kBoxName);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Text, owner->palette().color(owner->foregroundRole()));
    // Opaque even on a transparent owner, whose text the box must cover.
    colours.setColor(QPalette::Base, owner->palette().color(owner->backgroundRole()).rgb());
    box->setPalette(colours);
    box->setFrame(false);
    box->setMaxLength(kMaxCharacters);
    box->setGeometry(owner->rect());
    box->setFocusPolicy(Qt::ClickFocus);
    box->setAlignment(Qt::AlignCenter);
    box->setValidator(makeValidator(box));
    box->installEventFilter(this);
    connect(box, &QLineEdit::returnPressed, this, &CNumEdit::acceptInput);
    return box;
}

void CNumEdit::doEdit(const QString& text, const char* format)
{
    QLineEdit* box = editBox();
    if (!box)
        return;
    const QString number = text.left(std::ranges::find_if(text, [](QChar c) { return c.isLetter(); }) - text.begin());
    m_unitScale = text.mid(number.size()) == kSecondsUnit ? kMillisecondsPerSecond : 1;
    // Read as a number, minus infinity would show as 0.
    const bool isSymbol = number.contains(kEuroSign) || number.contains(kInfinitySign);
    box->setText(isSymbol ? number : QString::asprintf(format, number.toDouble()));
    box->selectAll();
    box->show();
    box->setFocus();
    // A click elsewhere ends the entry also where it takes no focus, as on the ground of the workspace.
    qApp->installEventFilter(this);
}

void CNumEdit::acceptInput()
{
    const QPointer box = editBox();
    // The box opens on a rounded number without its unit, which is not the value that it stands for.
    if (box && !box->isModified())
        return abortInput();
    if (box)
        emit numberProposed(box->text().toDouble() * m_unitScale);
    if (box)
        closeBox(*box);
}

void CNumEdit::abortInput()
{
    QLineEdit* box = editBox();
    if (!box || box->isHidden())
        return;
    // When a click elsewhere ends the entry, the focus stays where it went.
    if (box->hasFocus())
        box->parentWidget()->setFocus();
    closeBox(*box);
}

void CNumEdit::closeBox(QLineEdit& box)
{
    qApp->removeEventFilter(this);
    box.hide();
}

bool CNumEdit::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool wanted = type == QEvent::MouseButtonPress || type == QEvent::KeyPress || type == QEvent::FocusOut;
    const QLineEdit* box = wanted && watched->isWidgetType() ? editBox() : nullptr;
    if (!box)
        return QObject::eventFilter(watched, event);
    if (watched != box) {
        // Seen through the application while the box is open.
        if (type == QEvent::MouseButtonPress && !box->isAncestorOf(static_cast<QWidget*>(watched)))
            abortInput();
        return QObject::eventFilter(watched, event);
    }
    const bool escape = type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    if (escape || type == QEvent::FocusOut)
        abortInput();
    return escape || QObject::eventFilter(watched, event);
}

} // namespace NS_Utilities
