#pragma once

#include "console/model/Cell.h"

#include <QByteArray>
#include <QString>

#include <deque>
#include <optional>
#include <vector>

namespace Console {

class Transaction;

/// The steps that can be undone and redone. Use it under the memory lock.
class UndoHistory {
public:
    /// Takes a run of TParamInfo records as one step. Without a record of an existing cell there is no step.
    /// `name` says what the step takes back; it may be empty.
    void push(const QByteArray& records, const QString& name = {});
    /// False when there is no step to take.
    bool undo(Transaction& change) { return replay(change, m_undo, m_redo); }
    bool redo(Transaction& change) { return replay(change, m_redo, m_undo); }
    void clear();
    /// The name of the step that undo() or redo() would take next; none when there is no step.
    std::optional<QString> next(bool redo) const;

private:
    struct Record {
        Cell cell;
        int value;
    };
    struct Step {
        std::vector<Record> records;
        QString name;
    };

    static bool replay(Transaction& change, std::deque<Step>& from, std::deque<Step>& to);

    std::deque<Step> m_undo;
    std::deque<Step> m_redo;
};

} // namespace Console
