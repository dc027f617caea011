#pragma once

#include "console/model/Cell.h"
#include "console/model/DocumentFormat.h"

#include <QString>

#include <optional>
#include <variant>

namespace Console {

class Store;
class Transaction;

/// Between library entries and the console's cells: what an entry of each kind takes from the cells when it is
/// stored, and gives back when it is recalled. Entries keep their cells under the names of their kind's own
/// elements; a channel entry keeps channel 0 for the channel it came from. GUI thread.
class LibraryCells {
public:
    using Records = std::vector<DocumentContent::Record>;
    /// The cells, or the reason why there are none.
    using Taken = std::variant<Records, QString>;

    explicit LibraryCells(Store& store) : m_store(store) {}

    /// The present cells of a kind, for the selected channel or unit where the kind has one.
    Taken take(int kind) const;
    /// The selected channel (in the overall numbering) or unit that the kind's cells are taken from; -1 for none.
    int selection(int kind) const;
    /// Writes the cells, to `at` in place of the present selection where it is given. With `spareSafe`, what is
    /// recall safe stays as it is. Empty, or the reason of a refusal.
    QString give(int kind, const Records& cells, bool spareSafe, std::optional<int> at = std::nullopt);
    /// Marks the kind's entry as the last one stored or recalled, and its cells as unchanged since.
    void markLast(int kind, int number);
    /// Whether the cell is of an element that an entry of that kind holds, on any channel.
    static bool isOfKind(int kind, int element);
    /// For every change of a stored cell: the first change of a kind's cells since its last store or recall sets
    /// the kind's edit flag.
    static void noteChange(Transaction& change, Cell cell);

private:
    Store& m_store;
};

} // namespace Console
