#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cstdint>

// The framing that the encoder writes and the decoder checks.
namespace Console::QdfFormat {

inline constexpr char kMagic[] = {'V', 'X', 'L', 'B'};
inline constexpr int kMagicSize = 4;
inline constexpr uint16_t kEndMark = 0xFFFF;
/// Type, number and length.
inline constexpr int kRecordHead = 2 + 2 + 4;
inline constexpr int kChecksumSize = 4;
inline constexpr unsigned kMaxHeader = 0xFFFF;

/// FNV-1a over the bytes, so that a flipped byte or a swapped pair is noticed.
inline uint32_t checksum(const unsigned char* data, unsigned size)
{
    uint32_t hash = 2166136261u;
    for (unsigned index = 0; index < size; ++index)
        hash = (hash ^ data[index]) * 16777619u;
    return hash;
}

template <typename Number>
void append(QByteArray& image, Number value)
{
    char bytes[sizeof(Number)];
    qToBigEndian(value, bytes);
    image.append(bytes, sizeof(Number));
}

} // namespace Console::QdfFormat
