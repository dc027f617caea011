#pragma once

#include "platform/Export.h"

#include <QByteArray>

// The record coder of library files. docs/console.md gives the bytes.

/// Builds a file image: a header text and a record type, then records, each a type, a number and bytes.
class VX9T_EXPORT CQdfDataEncoder {
public:
    /// False for no record type (0) or a header that does not fit; nothing may be added then.
    bool Start(const char* header, unsigned int length, unsigned char recordType);
    /// Appends one record; `data` may be null when `length` is 0. The bytes that the record took, or 0.
    unsigned int SetData(unsigned char recordType, short number, const void* data, unsigned int length);
    /// Closes the image. It lives as long as the encoder; null when the encoder was not started.
    void* End(unsigned int* size);

private:
    QByteArray m_image;
    bool m_open = false;
};

/// Reads a file image back, record by record. The buffer must stay valid until decoding ends.
class VX9T_EXPORT CQdfDataDecoder {
public:
    /// False for an image that is not ours or is damaged; GetData then gives nothing.
    bool Start(unsigned short zero, const void* buffer, unsigned int size, unsigned int unused);
    /// The next record's bytes, not null for a record of length 0; null when no record is left or the image is damaged.
    void* GetData(unsigned short* recordType, short* number, unsigned int* length);

    bool damaged() const { return m_damaged; }
    QByteArray headerText() const { return m_header; }
    int recordType() const { return m_recordType; }

private:
    const unsigned char* m_data = nullptr;
    unsigned int m_size = 0;
    unsigned int m_position = 0;
    QByteArray m_header;
    int m_recordType = -1;
    bool m_damaged = true;
};
