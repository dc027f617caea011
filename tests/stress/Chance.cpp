/*
 * Supplies numbers from around the edges of integer widths, and damages byte strings with one to
 * four random accidents each.
 */
#include "tests/stress/Chance.h"

#include <QtEndian>

namespace {
constexpr int kMostAccidents = 4;
constexpr int kLongestRun = 48;
} // namespace

int Chance::awkwardNumber()
{
    constexpr int kEdges[] = {0, 1 << 7, 1 << 8, 1 << 15, 1 << 16, 1 << 24, 1 << 28, INT_MAX - 1};
    constexpr int kSmall = 40;
    // The largest edge is INT_MAX - 1, so adding 1 cannot overflow. Likewise -number - 1 turns
    // INT_MAX into INT_MIN, and 0 into -1.
    const int number = oneIn(3) ? below(kSmall) : among(kEdges) + between(-1, 1);
    return oneIn(4) ? -number - 1 : number;
}

QByteArray Chance::mutated(QByteArray bytes)
{
    // damage() needs at least one byte to pick a position, and a cut at 0 leaves none.
    for (int left = oneIn(2) ? 1 : between(2, kMostAccidents); left > 0 && !bytes.isEmpty(); --left)
        damage(bytes);
    return bytes;
}

void Chance::damage(QByteArray& bytes)
{
    // The head, where the marks and lengths are, gets more than its share.
    const int at = below(oneIn(8) ? std::min<qsizetype>(bytes.size(), kLongestRun) : bytes.size());
    const int run = between(1, kLongestRun);
    const qint32_be number(awkwardNumber());

    enum Accident { FlipBit, ChangeByte, ChangeNumber, RepeatRun, DropRun, CutOff, kAccidents };
    switch (below(kAccidents)) {
    case FlipBit:
        bytes[at] ^= char(1 << below(CHAR_BIT));
        break;
    case ChangeByte:
        bytes[at] = char(oneIn(2) ? awkwardNumber() : below(UCHAR_MAX + 1));
        break;
    case ChangeNumber:
        // Near the end fewer than four bytes give way to four, so the string can grow by up to
        // three.
        bytes.replace(at, std::min<qsizetype>(sizeof number, bytes.size() - at), reinterpret_cast<const char*>(&number),
                      sizeof number);
        break;
    case RepeatRun:
        bytes.insert(at, bytes.mid(below(bytes.size()), run));
        break;
    case DropRun:
        bytes.remove(at, run);
        break;
    default:
        bytes.truncate(at);
    }
}
