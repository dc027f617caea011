#include "widgets/controls/CNameEditor.h"

#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpressionValidator>

namespace {

const QRegularExpression& nameCharacters()
{
    static const QRegularExpression expression(R"([A-Za-z0-9\s/!$%&*+,\-.:;<=>?@^_'`()\[\]"#\\]*)");
    return expression;
}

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
    setValidator(new QRegularExpressionValidator(nameCharacters(), this));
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
    QLineEdit::setText(trimmed(text, m_trancateMode));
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
