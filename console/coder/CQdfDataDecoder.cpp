/*
 * Reads a file image in place: Start checks the whole framing once, and GetData then steps from
 * record to record without checking bounds again. No record is handed out unless Start has got
 * through its last check, and a new Start begins afresh.
 */
#include "console/coder/QdfCoder.h"
#include "console/coder/QdfFormat.h"

using namespace Console::QdfFormat;

namespace {

/// Walks the records from `position` to the end mark; the position just after it, or 0 for a damaged image.
unsigned endOfRecords(const unsigned char* data, unsigned size, unsigned position)
{
    while (position + 2 <= size) {
        if (qFromBigEndian<uint16_t>(data + position) == kEndMark)
            return position + 2;
        if (size - position < kRecordHead)
            return 0;
        const uint32_t length = qFromBigEndian<uint32_t>(data + position + 4);
        // The length is compared with what is left instead of being added to the position, since a
        // value near 0xFFFFFFFF would wrap round and seem to fit.
        if (length > size - position - kRecordHead)
            return 0;
        position += kRecordHead + length;
    }
    return 0;
}

} // namespace

bool CQdfDataDecoder::Start(unsigned short, const void* buffer, unsigned int size, unsigned int)
{
    m_data = static_cast<const unsigned char*>(buffer);
    m_size = size;
    m_damaged = true;
    m_header.clear();
    m_recordType = -1;
    // An image with no header text and no records takes 4 + 2 + 1 + 2 + 4 = 13 bytes.
    constexpr unsigned kLeast = kMagicSize + 2 + 1 + 2 + kChecksumSize;
    if (!m_data || size < kLeast || memcmp(m_data, kMagic, kMagicSize) != 0)
        return false;
    const unsigned headerLength = qFromBigEndian<uint16_t>(m_data + kMagicSize);
    const unsigned first = kMagicSize + 2 + headerLength + 1;
    if (first > size)
        return false;
    const unsigned end = endOfRecords(m_data, size, first);
    // The checksum must be the last thing in the buffer, so extra bytes after it are refused too.
    if (end == 0 || end + kChecksumSize != size || qFromBigEndian<uint32_t>(m_data + end) != checksum(m_data, end))
        return false;
    m_header = QByteArray(reinterpret_cast<const char*>(m_data) + kMagicSize + 2, headerLength);
    m_recordType = m_data[first - 1];
    m_position = first;
    m_damaged = false;
    return true;
}

void* CQdfDataDecoder::GetData(unsigned short* recordType, short* number, unsigned int* length)
{
    // Start has walked the records, so they are whole up to the end mark.
    if (m_damaged || qFromBigEndian<uint16_t>(m_data + m_position) == kEndMark)
        return nullptr;
    const unsigned char* head = m_data + m_position;
    const uint32_t size = qFromBigEndian<uint32_t>(head + 4);
    if (recordType)
        *recordType = qFromBigEndian<uint16_t>(head);
    if (number)
        *number = qFromBigEndian<int16_t>(head + 2);
    if (length)
        *length = size;
    // The position never moves past the end mark, so calls after the last record keep giving null.
    m_position += kRecordHead + size;
    return const_cast<unsigned char*>(head + kRecordHead);
}
