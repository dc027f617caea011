/*
 * Packs bytes into groups of literals and short back references, and unpacks them again. Each
 * group starts with a control word of two bytes, low byte first, whose bits tell from the lowest
 * up whether an item is a copy (1) or a literal (0). compress() finds copies through a hash table
 * holding the last position seen for each hash of three bytes, and the Writer lays out the stream.
 * decompress() needs no table, since a copy refers to output it has already written.
 */
#include "addons/qr3b_fastsync_addon/FastSync.h"

namespace FastSync {
namespace {

constexpr uint32_t kHashFactor = 40543;
constexpr size_t kControlBytes = 2;
constexpr size_t kCopyBytes = 2;
constexpr size_t kGroupInput = kGroupItems * kMaxCopy;

// Reads three bytes from the given place, so compress() calls it only while at least kMaxCopy
// bytes remain.
uint32_t hashAt(const uint8_t* bytes)
{
    const uint32_t key = (uint32_t(bytes[0]) << 8) ^ (uint32_t(bytes[1]) << 4) ^ bytes[2];
    return ((kHashFactor * key) >> 4) & (kHashEntries - 1);
}

/// Builds the stream item by item, and keeps the place of the control word that describes them.
class Writer {
public:
    explicit Writer(uint8_t* destination) : m_start(destination), m_next(destination) { openGroup(); }

    size_t written() const { return size_t(m_next - m_start); }

    void literal(uint8_t byte)
    {
        *m_next++ = byte;
        endItem(false);
    }

    // The offset's upper four bits share a byte with the length above kMinCopy. Offset 0x123 with
    // length kMinCopy + 2 gives the bytes 0x12 and 0x23.
    void copy(uint32_t offset, size_t length)
    {
        *m_next++ = uint8_t((offset >> 4 & 0xF0) | (length - kMinCopy));
        *m_next++ = uint8_t(offset & 0xFF);
        endItem(true);
    }

    /// Fills the open control word's unused bits, or takes it back when it describes nothing.
    size_t finish()
    {
        // A control word with nothing after it would make decompress() fail, as it expects at
        // least one more byte.
        if (m_items == 0) {
            m_next -= kControlBytes;
        } else {
            // After 5 items this sets bits 5 to 15, or 0xFFE0. The decoder does not act on them,
            // because its input ends first.
            m_control |= uint16_t(0xFFFF << m_items);
            storeControl();
        }
        return written();
    }

private:
    void openGroup()
    {
        // The word's place is reserved now and filled by storeControl(), when the kinds of its
        // items are known.
        m_controlAt = m_next;
        m_next += kControlBytes;
        m_control = 0;
        m_items = 0;
    }

    void endItem(bool isCopy)
    {
        if (isCopy)
            m_control |= uint16_t(1 << m_items);
        if (++m_items == kGroupItems) {
            storeControl();
            openGroup();
        }
    }

    void storeControl()
    {
        m_controlAt[0] = uint8_t(m_control & 0xFF);
        m_controlAt[1] = uint8_t(m_control >> 8);
    }

    uint8_t* const m_start;
    uint8_t* m_next;
    uint8_t* m_controlAt = nullptr;
    uint16_t m_control = 0;
    int m_items = 0;
};

/// The length of the copy that the table offers at `position`, 0 for none. Only a place 1 to 4095 bytes back counts.
size_t matchAt(std::span<const uint8_t> source, size_t position, uint32_t candidate)
{
    // The subtraction is unsigned, so a candidate just ahead, such as 12 at position 10, wraps to
    // 4294967294 and is refused as too far.
    const uint32_t offset = uint32_t(position) - candidate;
    if (offset == 0 || offset > kMaxOffset)
        return 0;
    size_t length = 0;
    // Different bytes can share a hash, so the match is confirmed byte by byte.
    while (length < kMaxCopy && source[candidate + length] == source[position + length])
        ++length;
    return length >= kMinCopy ? length : 0;
}

} // namespace

std::optional<size_t> compress(std::span<const uint8_t> source, uint8_t* destination, HashTable table)
{
    Writer out(destination);
    size_t position = 0;
    const size_t end = source.size();
    while (position < end) {
        // Checked only between batches, so the destination needs spare room beyond the input's
        // length for what a batch adds.
        if (out.written() > end)
            return std::nullopt;
        const size_t left = end - position;
        // A whole group runs without further checks only if even copies of the greatest length
        // cannot pass the end; otherwise items go one by one.
        int items = left >= kGroupInput ? kGroupItems : 1;
        for (; items > 0; --items) {
            if (end - position < kMaxCopy) {
                out.literal(source[position++]);
                continue;
            }
            uint32_t& entry = table[hashAt(&source[position])];
            const size_t length = matchAt(source, position, entry);
            // Taken before the entry is overwritten with this position, after which the offset
            // would be 0.
            const uint32_t offset = uint32_t(position) - entry;
            entry = uint32_t(position);
            if (length == 0) {
                out.literal(source[position++]);
            } else {
                out.copy(offset, length);
                position += length;
            }
        }
    }
    // The last group may still bring the stream to the input's length.
    if (const size_t written = out.finish(); written < end)
        return written;
    return std::nullopt;
}

// The caller provides room for the whole output, as the destination's size is not known here.
// After a failure, the part already unpacked remains in it.
std::optional<size_t> decompress(std::span<const uint8_t> source, uint8_t* destination)
{
    size_t in = 0;
    size_t out = 0;
    uint32_t control = 0;
    int bitsLeft = 0;
    while (in < source.size()) {
        if (bitsLeft == 0) {
            if (source.size() - in < kControlBytes + 1)
                return std::nullopt;
            control = source[in] | uint32_t(source[in + 1]) << 8;
            in += kControlBytes;
            bitsLeft = kGroupItems;
        }
        if (control & 1) {
            if (source.size() - in < kCopyBytes)
                return std::nullopt;
            const size_t offset = size_t(source[in] & 0xF0) << 4 | source[in + 1];
            const size_t length = (source[in] & 0x0F) + size_t(kMinCopy);
            in += kCopyBytes;
            // A copy may only reach back into bytes already written: with 5 bytes out, offsets 1
            // to 5 are valid.
            if (offset == 0 || offset > out)
                return std::nullopt;
            // The copy may overlap what it writes, so it goes byte by byte.
            for (size_t i = 0; i < length; ++i, ++out)
                destination[out] = destination[out - offset];
        } else {
            destination[out++] = source[in++];
        }
        // Brings the next item's bit to the lowest place, in the order in which the Writer set
        // them.
        control >>= 1;
        --bitsLeft;
    }
    return out;
}

} // namespace FastSync
