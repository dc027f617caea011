/*
 * Packs the cells' current values into one buffer and pushes it as an undo object, so call it
 * before changing the cells.
 */
#include "memapi/UndoStep.h"

#include "memapi/MemoryAccess.h"
#include "memapi/TParamInfo.h"

#include <QBuffer>
#include <QDataStream>

void recordUndoStep(IMemAPI& memory, std::span<const IMemAPI::TSingleBaseAddress> cells)
{
    if (cells.empty())
        return;
    QByteArray records;
    QDataStream stream(&records, QIODevice::WriteOnly);
    for (const auto& cell : cells)
        TParamInfoWriter({cell, readValue(memory, cell)}, &stream);

    // The buffer is handed over unopened and is not deleted here.
    auto* buffer = new QBuffer;
    buffer->setData(records);
    memory.MAPI_pushUndoObject(buffer);
}
