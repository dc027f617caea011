#pragma once

#include "tests/stress/Chance.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <vector>

// The seeded mutation loops of the readers. docs/stress.md tells how to vary the seed and the length.
namespace Fuzz {

/// VX9T_STRESS_SEED, or 1.
quint32 seed();
/// Counts the inputs of one target: `count` of them, times VX9T_STRESS_SCALE, or with VX9T_FUZZ_SECONDS set as many
/// as that many seconds take.
class Rounds {
public:
    explicit Rounds(int count);

    bool more() const;
    int done() const { return m_done; }
    Rounds& operator++();
    /// Tells how many inputs were tried, and in how long.
    void report() const;

private:
    int m_count;
    qint64 m_milliseconds;
    int m_done = 0;
    QElapsedTimer m_clock;
};

/// The files that the program wrote for this reader, and the inputs that once found a fault, from the corpus folder
/// `reader`. With VX9T_FUZZ_WRITE_CORPUS set, `written` is stored there first, as the files "seed-N".
std::vector<QByteArray> corpus(const QString& reader, const std::vector<QByteArray>& written = {});

/// A mutated corpus file, now and then two spliced together.
QByteArray anyInput(Chance& chance, const std::vector<QByteArray>& corpus);

} // namespace Fuzz
