/*
 * Maps painter names to functions: constructing a Painter adds an entry, and paint() calls the one
 * that the row names.
 */
#include "artwork/Painter.h"

#include <QHash>

namespace Artwork {
namespace {

QHash<QString, Painter::Function>& painters()
{
    // Created on first use, so Painter constants can register during static initialisation in
    // whatever order their files come.
    static QHash<QString, Painter::Function> table;
    return table;
}

} // namespace

Painter::Painter(const char* name, Function function)
{
    painters().insert(name, function);
}

QImage Painter::paint(const Row& row)
{
    const QString name = row.text("painter");
    const Function function = painters().value(name);
    if (!function)
        fail(QString("there is no painter \"%1\"").arg(name));
    return function(row);
}

} // namespace Artwork
