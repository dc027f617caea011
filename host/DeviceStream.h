/*
 * Adapts a QIODevice to the stream calls Read and Write, which share one helper that turns Qt's
 * signed byte count into a count and an HRESULT.
 */
#pragma once

#include "platform/com/IPersistStream.h"
#include "platform/com/TComObject.h"

#include <QIODevice>

/// An open file or buffer as a stream. The device must outlive it.
class DeviceStream final : public TComObject<IStream> {
public:
    explicit DeviceStream(QIODevice& device) : TComObject("DeviceStream"), m_device(device) {}

    HRESULT Read(void* data, uint32_t size, uint32_t* bytesRead) override
    {
        return report(m_device.read(static_cast<char*>(data), size), size, bytesRead);
    }

    HRESULT Write(const void* data, uint32_t size, uint32_t* bytesWritten) override
    {
        return report(m_device.write(static_cast<const char*>(data), size), size, bytesWritten);
    }

private:
    static HRESULT report(qint64 moved, uint32_t wanted, uint32_t* out)
    {
        if (out)
            *out = uint32_t(std::max<qint64>(moved, 0));
        // With 8 bytes wanted, 8 moved gives S_OK, 5 gives S_FALSE, and -1 gives E_FAIL with a
        // reported count of 0.
        return moved == wanted ? S_OK : moved < 0 ? E_FAIL : S_FALSE;
    }

    QIODevice& m_device;
};
