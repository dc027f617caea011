/*
 * Keeps undo and redo steps as cells with the values to write back, the newest step at the back of
 * each deque. Replaying a step moves it to the other deque with the current values in it, so one
 * function serves both directions.
 */
#include "console/memory/UndoHistory.h"

#include "console/memory/Rules.h"
#include "memapi/TParamInfo.h"

#include <QDataStream>

namespace Console {
namespace {

constexpr size_t kStepsKept = 100;

} // namespace

void UndoHistory::push(const QByteArray& records, const QString& name)
{
    Step step{.records = {}, .name = name};
    for (QDataStream stream(records); !stream.atEnd();) {
        const TParamInfoReader record(&stream);
        if (const Cell cell{record.element, record.parameter, record.channel}; catalogue().contains(cell))
            step.records.push_back({cell, record.value});
    }
    // Returning before the clear keeps the redo steps when the records name no existing cell.
    if (step.records.empty())
        return;
    m_redo.clear();
    m_undo.push_back(std::move(step));
    if (m_undo.size() > kStepsKept)
        m_undo.pop_front();
}

void UndoHistory::clear()
{
    m_undo.clear();
    m_redo.clear();
}

std::optional<QString> UndoHistory::next(bool redo) const
{
    const std::deque<Step>& steps = redo ? m_redo : m_undo;
    return steps.empty() ? std::nullopt : std::optional(steps.back().name);
}

bool UndoHistory::replay(Transaction& change, std::deque<Step>& from, std::deque<Step>& to)
{
    if (from.empty())
        return false;
    // All are read before any is written, since one write may reach another cell of the step.
    Step& replaced = to.emplace_back(from.back());
    // The copy keeps the step's name but takes today's values: if the step holds 5 for a cell now
    // at 8, undo writes 5 and redo later writes 8.
    for (Record& record : replaced.records)
        record.value = change[record.cell];
    for (const Record& record : from.back().records)
        write(change, record.cell, record.value);
    from.pop_back();
    return true;
}

} // namespace Console
