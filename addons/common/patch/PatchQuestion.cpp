/*
 * Decides whether a proposed patch needs a question, and words it. A port table in the change
 * selects portQuestion, where the field is a port's column; without one channelQuestion reads it
 * as a column of the row's own patch. Both look first for a conflict with a GEQ and then fall back
 * to the plain question.
 */
#include "addons/common/patch/PatchQuestion.h"

#include "addons/common/patch/PatchPortTable.h"
#include "memapi/MemoryAccess.h"
#include "widgets/controls/grid/CGrid.h"
#include "widgets/models/PatchColumns.h"

#include <QCoreApplication>

namespace {

using NSPatchCommon::kGeqInputs;

/// The insert returns from GEQs begin after the sources before them.
constexpr int kFirstGeqReturn = PatchColumns::count(std::span(PatchColumns::kInsertReturns).first(4));

QString tr(const char* text)
{
    // The context is part of the lookup key, so the texts stay untranslated under a different one.
    return QCoreApplication::translate("CPatchEditor", text);
}

QString changeText(const QString& name, const QString& from, const QString& to)
{
    // One arg call puts in the three texts together, so a name that contains "%2" is not expanded
    // again.
    return tr("Change Patch?\n[%1] : %2 -> %3").arg(name, from, to);
}

QString takenText(const QString& name, const QString& from, const QString& to, const QString& what,
                  const QString& where)
{
    return tr("Change Patch?\n[%1] : %2 -> %3\n\n%4 Already Patched to %5").arg(name, from, to, what, where);
}

QString channelQuestion(IMemAPI& memory, const PatchQuestion& question, const PatchChange& change, bool always)
{
    const int old = change.grid.getValue(change.row, false);
    const QString name = valueText(memory, question.nameTable, change.row + question.nameOffset);
    const QString from = valueText(memory, Table::InputPorts, old);
    const QString to = valueText(memory, Table::InputPorts, change.proposed);
    // Counts from the first GEQ return: if that were field 80, field 83 would be GEQ input 3.
    // Fields outside the range skip the conflict check.
    const int geq = change.field - kFirstGeqReturn;
    const bool isGeq = question.check == PatchQuestion::GeqInputTaken && geq >= 0 && geq < kGeqInputs.portCount();
    // Clearing a patch (0) cannot conflict. A conflict is reported whatever `always` says.
    if (const int taken = isGeq && change.proposed != 0 ? portSource(memory, kGeqInputs, geq) : 0; taken > 0)
        return takenText(name, from, to, to, valueText(memory, kGeqInputs.sourceTable, taken));
    // Unless `always` is set, replacing one source by another is what gets asked: 5 to 7 asks, 0
    // to 7 and 5 to 0 go ahead.
    return always || (old > 0 && change.proposed != 0) ? changeText(name, from, to) : QString();
}

QString portQuestion(IMemAPI& memory, const PatchQuestion& question, const PatchChange& change, bool always)
{
    int port = 0;
    const NSPatchCommon::PortKind* kind = change.ports->kindOf(change.field, &port);
    if (!kind)
        return {};
    // The present source comes from the memory, not from the grid, whose rows are merely
    // candidates here.
    const int taken = portSource(memory, *kind, port);
    const QString name = valueText(memory, question.nameTable, change.field + question.nameOffset);
    const QString from = valueText(memory, kind->sourceTable, taken);
    const QString to = change.proposed == 0 ? QStringLiteral("NONE")
                       : question.rowName   ? question.rowName(memory, change.row)
                                            : valueText(memory, kind->sourceTable, change.proposed);
    const bool toGeq = question.check == PatchQuestion::RowReturnPatched && kind == &kGeqInputs;
    // Needs the matrix of returns; when that is null the check is skipped and the plain rule below
    // decides.
    if (const int returned =
            toGeq && change.proposed != 0 && change.returns ? change.returns->getValue(change.row, false) : 0;
        returned > 0)
        return takenText(name, from, to, valueText(memory, Table::InputPorts, returned), to);
    return always || (taken != 0 && change.proposed != 0) ? changeText(name, from, to) : QString();
}

} // namespace

QString patchQuestionText(IMemAPI& memory, const PatchQuestion& question, const PatchChange& change, bool always)
{
    return change.ports ? portQuestion(memory, question, change, always)
                        : channelQuestion(memory, question, change, always);
}
