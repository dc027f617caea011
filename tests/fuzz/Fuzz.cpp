/*
 * Gives the fuzz targets what they share: a seed, a round counter, stored inputs and a way to
 * damage them. A target loads its corpus once, draws an input with anyInput in each round while
 * Rounds::more holds, and reports at the end. Environment variables set the seed and the length of
 * the run, and can have the corpus written first.
 */
#include "tests/fuzz/Fuzz.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>

namespace Fuzz {

quint32 seed()
{
    // Unset, unreadable, zero and negative values all come out as 1.
    return quint32(std::max(qEnvironmentVariableIntValue("VX9T_STRESS_SEED"), 1));
}

constexpr qint64 kMillisecondsPerSecond = 1000;

Rounds::Rounds(int count)
    : m_count(count * std::max(qEnvironmentVariableIntValue("VX9T_STRESS_SCALE"), 1)),
      m_milliseconds(qEnvironmentVariableIntValue("VX9T_FUZZ_SECONDS") * kMillisecondsPerSecond)
{
    m_clock.start();
}

bool Rounds::more() const
{
    // With a time limit the count plays no part, and the clock has been running since
    // construction.
    return m_milliseconds > 0 ? !m_clock.hasExpired(m_milliseconds) : m_done < m_count;
}

Rounds& Rounds::operator++()
{
    ++m_done;
    return *this;
}

void Rounds::report() const
{
    const qint64 seconds = m_clock.elapsed() / kMillisecondsPerSecond;
    testing::Test::RecordProperty("inputs", m_done);
    testing::Test::RecordProperty("seconds", int(seconds));
    std::printf("%d inputs in %lld s\n", m_done, static_cast<long long>(seconds));
}

std::vector<QByteArray> corpus(const QString& reader, const std::vector<QByteArray>& written)
{
    const QDir folder(QStringLiteral(VX9T_FUZZ_CORPUS "/") + reader);
    if (qEnvironmentVariableIsSet("VX9T_FUZZ_WRITE_CORPUS")) {
        folder.mkpath(".");
        for (size_t index = 0; index < written.size(); ++index) {
            QFile out(folder.filePath("seed-" + QString::number(index + 1)));
            EXPECT_TRUE(out.open(QIODevice::WriteOnly) && out.write(written[index]) == written[index].size());
        }
    }
    std::vector<QByteArray> files;
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        QFile in(folder.filePath(name));
        if (in.open(QIODevice::ReadOnly))
            files.push_back(in.readAll());
    }
    // An empty corpus fails the test here; the targets' loops check for failures before each
    // round, so they draw nothing from it.
    EXPECT_FALSE(files.empty()) << "no corpus in " << qPrintable(folder.path());
    return files;
}

QByteArray anyInput(Chance& chance, const std::vector<QByteArray>& corpus)
{
    QByteArray bytes = chance.among(corpus);
    if (chance.oneIn(8)) {
        const QByteArray& other = chance.among(corpus);
        // The two cuts are independent: the first 4 bytes of one file and the last 3 of another
        // give 7, so the length may shrink or grow.
        bytes = bytes.left(chance.between(0, int(bytes.size()))) + other.mid(chance.between(0, int(other.size())));
    }
    return chance.mutated(bytes);
}

} // namespace Fuzz
