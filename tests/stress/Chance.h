#pragma once

#include <QByteArray>
#include <QRandomGenerator>

#include <iterator>

/// The random choices of one thread. The same seed gives the same choices on every machine.
class Chance {
public:
    explicit Chance(quint32 seed) : m_generator(seed) {}

    /// For another thread.
    Chance fork() { return Chance(m_generator.generate()); }

    int between(int first, int last) { return int(m_generator.bounded(qint64(first), qint64(last) + 1)); }
    int below(qsizetype count) { return between(0, int(count) - 1); }
    bool oneIn(int count) { return below(count) == 0; }
    auto among(const auto& choices) { return choices[below(std::size(choices))]; }

    /// A number at which lengths, counts and coordinates tend to go wrong.
    int awkwardNumber();
    /// The bytes after a few of the accidents that befall files and cables.
    QByteArray mutated(QByteArray bytes);

private:
    void damage(QByteArray& bytes);

    QRandomGenerator m_generator;
};
