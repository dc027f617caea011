/*
 * Keeps one table row per library kind and answers lookups by kind number. The name lookup goes
 * through the row lookup, so both share one range check.
 */
#include "addons/vx9t_libtemplate_addon/LibraryKinds.h"

#include <QCoreApplication>

namespace NSLibraryCommon {
namespace {

// By LibraryListKind. The numbers and words are those of library files.
const LibraryKindRow kKinds[kKindCount] = {
    {QT_TRANSLATE_NOOP("Library", "Scene Memory"), 16, {241, 242, 243, 244}, "Scene"},
    {QT_TRANSLATE_NOOP("Library", "Input Patch Library"), 55, {}, "Input Patch"},
    {QT_TRANSLATE_NOOP("Library", "Output Patch Library"), 56, {}, "Output Patch"},
    {QT_TRANSLATE_NOOP("Library", "Input Channel Library"), 53, {}, "Input Channel"},
    {QT_TRANSLATE_NOOP("Library", "Output Channel Library"), 61, {}, "Output Channel"},
    {QT_TRANSLATE_NOOP("Library", "Input EQ Library"), 49, {}, "Input EQ"},
    {QT_TRANSLATE_NOOP("Library", "Output EQ Library"), 60, {}, "Output EQ"},
    {QT_TRANSLATE_NOOP("Library", "Gate Library"), 50, {}, "Gate"},
    {QT_TRANSLATE_NOOP("Library", "Comp Library"), 51, {}, "COMP"},
    {QT_TRANSLATE_NOOP("Library", "GEQ Library"), 54, {}, "GEQ"},
    {QT_TRANSLATE_NOOP("Library", "Effect Library"), 52, {}, "Effect"},
    {QT_TRANSLATE_NOOP("Library", "HA Library"), 59, {}, "HA"},
};

} // namespace

// The kind is the index itself, so the table must keep the order of the enum. 11 gives the HA row,
// while 12, the count, and -1 give null.
const LibraryKindRow* kindRow(int kind)
{
    return kind >= 0 && kind < kKindCount ? &kKinds[kind] : nullptr;
}

QString kindName(int kind)
{
    const LibraryKindRow* row = kindRow(kind);
    // The table holds untranslated text, and the translation in force is looked up at each call,
    // under the context that marked it.
    return row ? QCoreApplication::translate("Library", row->name) : QString();
}

} // namespace NSLibraryCommon
