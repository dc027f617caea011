#pragma once

#include "tests/stress/Chance.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The seeded mutation loops of the readers. docs/stress.md tells how to vary the seed and the length.
namespace Fuzz {

/// VX9T_STRESS_SEED, or 1.
quint32 seed();
/// How many inputs to try where a short run tries `count`.
int scaled(int count);

/// The files that the program wrote for this reader, and the inputs that once found a fault, from the corpus folder
/// `reader`. With VX9T_FUZZ_WRITE_CORPUS set, `written` is stored there first, as the files "seed-N".
std::vector<QByteArray> corpus(const QString& reader, const std::vector<QByteArray>& written = {});

/// A mutated corpus file, now and then two spliced together.
QByteArray anyInput(Chance& chance, const std::vector<QByteArray>& corpus);

} // namespace Fuzz
