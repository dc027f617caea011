/*
 * Gives the cells of a library row their default access to the entry. The text and value methods
 * all pass through read() and write(), which fetch the object from the row each time and use the
 * property name that the cell was made with. Derived cells override what they show or edit.
 */
#include "addons/vx9t_libtemplate_addon/CBaseListItemElem.h"

#include "addons/vx9t_libtemplate_addon/CBaseListItem.h"

CBaseListItemElem::CBaseListItemElem(int column, CBaseListItem* row, const QString& propertyName)
    : column(column), row(row), propertyName(propertyName)
{
}

QObject* CBaseListItemElem::entry() const
{
    return row ? row->libraryObject() : nullptr;
}

QVariant CBaseListItemElem::read(const QString& name) const
{
    // An empty name ends here without the console being asked, so a cell may do without a
    // property.
    QObject* object = name.isEmpty() ? nullptr : entry();
    return object ? object->property(name.toLatin1().constData()) : QVariant();
}

bool CBaseListItemElem::write(const QString& name, const QVariant& value) const
{
    // An undeclared name would quietly become a dynamic property, and report failure.
    QObject* object = name.isEmpty() ? nullptr : entry();
    return object && object->setProperty(name.toLatin1().constData(), value);
}

// On false, `out` is left as it was, which is how text() comes to return an empty string for a
// missing entry.
bool CBaseListItemElem::readText(QString& out)
{
    const QVariant stored = read(propertyName);
    if (!stored.isValid())
        return false;
    out = stored.toString();
    return true;
}

bool CBaseListItemElem::readValue(int& out)
{
    const QVariant stored = read(propertyName);
    if (!stored.isValid())
        return false;
    // A stored value that is no number becomes 0, and the read still counts as successful.
    out = stored.toInt();
    return true;
}

bool CBaseListItemElem::writeText(const QString& text)
{
    return write(propertyName, text);
}

bool CBaseListItemElem::writeValue(const int& v)
{
    return write(propertyName, v);
}

QString CBaseListItemElem::text(int)
{
    QString out;
    readText(out);
    return out;
}

QPixmap CBaseListItemElem::pixmap(bool)
{
    return image;
}
