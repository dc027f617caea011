/*
 * Collects the image in one growing byte array, in the order in which it is read back: Start, then
 * SetData for each record, then End, after which a new Start is needed.
 */
#include "console/coder/QdfCoder.h"
#include "console/coder/QdfFormat.h"

using namespace Console::QdfFormat;

bool CQdfDataEncoder::Start(const char* header, unsigned int length, unsigned char recordType)
{
    m_open = false;
    m_image.clear();
    if (recordType == 0 || length > kMaxHeader || (!header && length > 0))
        return false;
    m_image.append(kMagic, kMagicSize);
    append(m_image, uint16_t(length));
    m_image.append(header, qsizetype(length));
    append(m_image, uint8_t(recordType));
    m_open = true;
    return true;
}

unsigned int CQdfDataEncoder::SetData(unsigned char recordType, short number, const void* data, unsigned int length)
{
    if (!m_open || (!data && length > 0))
        return 0;
    // A type of one byte widened to two is at most 0x00FF, so no record can be mistaken for the
    // end mark.
    append(m_image, uint16_t(recordType));
    append(m_image, int16_t(number));
    append(m_image, uint32_t(length));
    m_image.append(static_cast<const char*>(data), qsizetype(length));
    // Three bytes of data give 11 and none gives 8, which leaves 0 to mean failure.
    return kRecordHead + length;
}

void* CQdfDataEncoder::End(unsigned int* size)
{
    if (!m_open)
        return nullptr;
    m_open = false;
    append(m_image, kEndMark);
    append(m_image, checksum(reinterpret_cast<const unsigned char*>(m_image.constData()), unsigned(m_image.size())));
    if (size)
        *size = unsigned(m_image.size());
    return m_image.data();
}
