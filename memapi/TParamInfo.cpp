/*
 * Reads and writes cell records in a data stream, with the same field order on both sides.
 */
#include "memapi/TParamInfo.h"

#include "memapi/TMemProxy.h"

#include <QDataStream>

TParamInfoReader::TParamInfoReader(QDataStream* stream)
{
    if (stream)
        read(*stream);
}

void TParamInfoReader::read(QDataStream& stream)
{
    stream >> channel >> element >> parameter >> value;
    // A partly read record is discarded whole. The device is tested separately because a stream
    // without one still reports Ok.
    if (stream.status() != QDataStream::Ok || !stream.device())
        static_cast<TParamInfo&>(*this) = {};
}

// The braces follow the address's order of element, channel, parameter, whereas the stream begins
// with the channel.
TParamInfoWriter::TParamInfoWriter(const TMemProxy& proxy, int cellValue, QDataStream* stream, short otherParameter)
    : TParamInfoWriter(
          {{proxy.element, proxy.channel, otherParameter < 0 ? proxy.parameter : otherParameter}, cellValue}, stream)
{
}

TParamInfoWriter::TParamInfoWriter(const TParamInfo& info, QDataStream* stream) : TParamInfo(info)
{
    if (stream)
        write(*stream);
}

void TParamInfoWriter::write(QDataStream& stream) const
{
    stream << channel << element << parameter << value;
}
