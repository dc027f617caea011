#include "widgets/controls/CNameEditor.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QValidator>

#include <algorithm>
#include <string_view>

namespace {

/// Letters, digits, white space and the punctuation that the desk's display can show. Checked character by character:
/// a regular expression would be compiled again for every one of the many name fields.
class NameCharacters final : public QValidator {
public:
    using QValidator::QValidator;

    /// One for all name fields, gone with the application.
    static NameCharacters* shared()
    {
        static QPointer<NameCharacters> validator;
        if (!validator)
            validator = new NameCharacters(QCoreApplication::instance());
        return validator;
    }

    State validate(QString& input, int&) const override
    {
        return std::all_of(input.cbegin(), input.cend(), allowed) ? Acceptable : Invalid;
    }

private:
    static bool allowed(QChar character)
    {
        static constexpr std::u16string_view kPunctuation = u" \t\n\v\f\r/!$%&*+,-.:;<=>?@^_'`()[]\"#\\";
        const char16_t code = character.unicode();
        return (code >= u'A' && code <= u'Z') || (code >= u'a' && code <= u'z') || (code >= u'0' && code <= u'9') ||
               kPunctuation.find(code) != std::u16string_view::npos;
    }
};

QString trimmed(const QString& text, CNameEditor::TrancateMode mode)
{
    const QString core = text.trimmed();
    switch (mode) {
    case CNameEditor::kTrancateLeading:
        return text.mid(text.indexOf(core));
    case CNameEditor::kTrancateTrailing:
        return core.isEmpty() ? text : text.left(text.indexOf(core) + core.size());
    case CNameEditor::kTrancateBoth:
        return core;
    default:
        return text;
    }
}

} // namespace

CNameEditor::CNameEditor(QWidget* parent, const char* name) : QLineEdit(parent)
{
    setObjectName(name);
    setValidator(NameCharacters::shared());
}

void CNameEditor::forceAbort()
{
    m_editing = false;
    emit abortEdit();
}

void CNameEditor::finishEditing()
{
    m_editing = false;
    emit acceptEdit();
}

void CNameEditor::setText(const QString& text)
{
    const QString shown = trimmed(text, m_trancateMode);
    // A field is often given the name that it shows already: laying that out again would only cost time, and lose the
    // caret and the selection.
    if (shown != QLineEdit::text() || isModified())
        QLineEdit::setText(shown);
}

void CNameEditor::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (m_editing && (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        const QPointer alive(this);
        key == Qt::Key_Escape ? forceAbort() : finishEditing();
        if (!alive)
            return;
        clearFocus();
        if (parentWidget())
            parentWidget()->setFocus();
    }
    QLineEdit::keyPressEvent(event);
}

void CNameEditor::focusInEvent(QFocusEvent* event)
{
    m_editing = true;
    QLineEdit::focusInEvent(event);
}

void CNameEditor::focusOutEvent(QFocusEvent* event)
{
    const QPointer alive(this);
    if (m_editing)
        finishEditing();
    if (alive)
        QLineEdit::focusOutEvent(event);
}
