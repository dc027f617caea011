#include "addons/qr3b_fastsync_addon/FastSync.h"
#include "tests/fuzz/Fuzz.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Bytes = std::vector<uint8_t>;

// A group of a control word and sixteen copies, 34 bytes, gives at most 288: no stream grows more than ninefold.
constexpr size_t kMostGrowth = 9;
constexpr size_t kCompressRoom = 34;

Bytes bytesOf(const QByteArray& bytes)
{
    return {bytes.begin(), bytes.end()};
}

/// Heap blocks of exactly the room the callers promise, so that the sanitizer sees a byte written beyond it.
std::optional<Bytes> compressed(const Bytes& source, FastSync::HashTable table)
{
    const auto room = std::make_unique<uint8_t[]>(source.size() + kCompressRoom);
    const std::optional size = FastSync::compress(source, room.get(), table);
    if (!size)
        return std::nullopt;
    EXPECT_LT(*size, source.size());
    return Bytes(room.get(), room.get() + *size);
}

std::optional<Bytes> decompressed(const Bytes& stream)
{
    const size_t room = std::max<size_t>(stream.size() * kMostGrowth, 1);
    const auto block = std::make_unique<uint8_t[]>(room);
    const std::optional size = FastSync::decompress(stream, block.get());
    if (!size)
        return std::nullopt;
    EXPECT_LE(*size, room);
    return Bytes(block.get(), block.get() + std::min(*size, room));
}

/// What travels compressed: the program's files, which repeat much, texts that once compressed badly, and a run of
/// chance.
std::vector<QByteArray> plainTexts(Chance& chance)
{
    std::vector<QByteArray> texts;
    for (const char* reader : {"library", "names", "fastsync-texts"}) {
        for (const QByteArray& file : Fuzz::corpus(reader))
            texts.push_back(file);
    }
    QByteArray noise;
    for (int index = 0; index < 5000; ++index)
        noise += char(chance.below(chance.oneIn(3) ? 4 : 256));
    texts.push_back(noise);
    return texts;
}

} // namespace

TEST(FastSyncFuzz, EveryTextComesBackAndEveryDamagedStreamIsRefusedOrStaysInItsRoom)
{
    Chance chance(Fuzz::seed());
    const std::vector<QByteArray> texts = plainTexts(chance);
    std::vector<QByteArray> streams;
    std::vector<uint32_t> table(FastSync::kHashEntries, 0);
    for (const QByteArray& text : texts) {
        if (const std::optional stream = compressed(bytesOf(text), FastSync::HashTable(table))) {
            EXPECT_EQ(decompressed(*stream), bytesOf(text));
            streams.emplace_back(reinterpret_cast<const char*>(stream->data()), qsizetype(stream->size()));
        }
    }
    // A compressor that gave up on every text would leave each round trip here and below unchecked.
    ASSERT_FALSE(streams.empty()) << "No text was compressed";
    const std::vector<QByteArray> corpus = Fuzz::corpus("fastsync", streams);
    ASSERT_FALSE(corpus.empty());

    Fuzz::Rounds rounds(120000);
    for (; rounds.more() && !testing::Test::HasFailure(); ++rounds) {
        SCOPED_TRACE("round " + std::to_string(rounds.done()));
        // A table left by an earlier call, as the codec keeps it, must not lead a copy astray.
        const Bytes text = bytesOf(Fuzz::anyInput(chance, texts));
        if (const std::optional stream = compressed(text, FastSync::HashTable(table))) {
            EXPECT_EQ(decompressed(*stream), text);
        }
        decompressed(bytesOf(Fuzz::anyInput(chance, corpus)));
    }
    rounds.report();
}
