#pragma once

#include "utilities/CNumEdit.h"

#include <QWidget>

#include <optional>

class TMemProxy;

// The road of a typed number: the box in which it is typed, then the value that it stands for.

/// Opens the number box of `owner` on the number in `text`. The result goes to the owner's acceptNum(double).
/// `format` is a printf format; an empty one stands for "%.1f".
template <typename Owner>
void editNumber(Owner& owner, const QString& text, const QString& format)
{
    using NS_Utilities::CNumEdit;
    auto* editor = owner.template findChild<CNumEdit*>(QString(), Qt::FindDirectChildrenOnly);
    if (!editor) {
        editor = new CNumEdit(&owner);
        QObject::connect(editor, &CNumEdit::numberProposed, &owner, &Owner::acceptNum);
    }
    editor->doEdit(text, format.isEmpty() ? "%.1f" : format.toLatin1().constData());
}

/// The value nearest to a number in the unit of a value table; none while the proxy has no memory.
std::optional<int> typedValue(const TMemProxy& proxy, int tableId, double number);

/// The same for a control that is about to take the value: its present one becomes an undo step, if it keeps any.
std::optional<int> typedValueWithUndo(TMemProxy& proxy, int tableId, double number);
