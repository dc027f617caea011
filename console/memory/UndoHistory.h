#pragma once

#include "console/model/Cell.h"

#include <QByteArray>

#include <deque>
#include <vector>

namespace Console {

class Transaction;

/// The steps that can be undone and redone. Use it under the memory lock.
class UndoHistory {
public:
    /// Takes a run of TParamInfo records as one step. Without a record of an existing cell there is no step.
    void push(const QByteArray& records);
    /// False when there is no step to take.
    bool undo(Transaction& change) { return replay(change, m_undo, m_redo); }
    bool redo(Transaction& change) { return replay(change, m_redo, m_undo); }
    void clear();

private:
    struct Record {
        Cell cell;
        int value;
    };
    using Step = std::vector<Record>;

    static bool replay(Transaction& change, std::deque<Step>& from, std::deque<Step>& to);

    std::deque<Step> m_undo;
    std::deque<Step> m_redo;
};

} // namespace Console
