// Reading and writing cells, their change marks, and undo.
#include "console/PelmarIMemAPI.h"
#include "console/memory/HeadAmps.h"
#include "console/memory/Rules.h"
#include "memapi/CSimpleNotifier.h"
#include "memapi/ValueTable.h"

#include <QBuffer>
#include <QDataStream>
#include <QWidget>

using namespace Console;

namespace {

// The caller evaluates `value` first, so what it reads from the store is copied out while its
// locker still holds the mutex.
template <typename Value>
Value succeedWith(Value value, HRESULT* err)
{
    setError(err, S_OK);
    return value;
}

/// The names that the window gives the control and what it lies in, such as a section, from the outside in.
QString captionOf(const QWidget* control)
{
    QStringList names;
    // A null control, as from a proxy that is no widget, skips the loop and gives an empty
    // caption. The walk ends before the window, whose name stays out. A name met twice counts
    // once: "Gain" in "EQ" in another "EQ" gives "EQ Gain".
    for (const QWidget* widget = control; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (const QString name = widget->accessibleName(); !name.isEmpty() && !names.contains(name))
            names.prepend(name);
    }
    return names.join(' ');
}

} // namespace

short PelmarIMemAPI::MAPI_elementCount(HRESULT* err)
{
    return succeedWith(Elements::kCount, err);
}

int PelmarIMemAPI::MAPI_parameterCount(short element, HRESULT* err)
{
    return succeedWith(catalogue().element(element).parameterCount(), err);
}

short PelmarIMemAPI::MAPI_channelCount(short element, HRESULT* err)
{
    return succeedWith(short(catalogue().element(element).channels), err);
}

ParameterType PelmarIMemAPI::typeOf(Cell cell, HRESULT* err)
{
    if (!values().contains(cell)) {
        setError(err, E_INVALIDARG);
        return {0, 0};
    }
    const QMutexLocker locker(mutex());
    return succeedWith(values().typeOf(cell), err);
}

int PelmarIMemAPI::MAPI_getDefaultValue(short element, short parameter, short channel, bool alternative, HRESULT* err)
{
    const ParameterType type = typeOf({element, parameter, channel}, err);
    if (alternative && type.table == Table::Level)
        return Level::kUnity;
    // Only levels have an alternative default. For other tables the call reports E_FAIL, yet still
    // returns the ordinary default.
    if (alternative)
        setError(err, E_FAIL);
    return type.defaultFor(channel);
}

int PelmarIMemAPI::MAPI_getMinValue(short element, short parameter, short channel, HRESULT* err)
{
    return typeOf({element, parameter, channel}, err).minimum;
}

int PelmarIMemAPI::MAPI_getMaxValue(short element, short parameter, short channel, HRESULT* err)
{
    return typeOf({element, parameter, channel}, err).maximum;
}

int PelmarIMemAPI::MAPI_getValue(short element, short parameter, short channel, int, HRESULT* err)
{
    const Cell cell{element, parameter, channel};
    // A missing cell reads as 0, so only `err` tells it from a cell that holds 0.
    if (!values().contains(cell)) {
        setError(err, E_INVALIDARG);
        return 0;
    }
    const QMutexLocker locker(mutex());
    return succeedWith(values()[cell], err);
}

HRESULT PelmarIMemAPI::MAPI_setValue(short element, short parameter, short channel, int value, int changeTag, int)
{
    const Cell cell{element, parameter, channel};
    if (!values().contains(cell))
        return E_INVALIDARG;
    Transaction change(m_store, Origin::Editor);
    write(change, cell, value, changeTag);
    return S_OK;
}

int PelmarIMemAPI::MAPI_changeTag(void*)
{
    return kEditTag;
}

HRESULT PelmarIMemAPI::MAPI_makePair(short element, short fromChannel, short toChannel, bool resetBoth)
{
    // Parameter 0 serves as a probe: if the element has that cell, the channel exists. Both
    // channels are checked before the transaction opens, so a refused pair changes nothing.
    if (!Elements::kPair.contains(element) || !values().contains({element, 0, fromChannel}) ||
        !values().contains({element, 0, toChannel}))
        return E_INVALIDARG;
    Transaction change(m_store, Origin::Editor);
    alignPair(change, element, fromChannel, toChannel, resetBoth);
    return S_OK;
}

int PelmarIMemAPI::MAPI_getKW612FromInpatch(short element, short parameter, short channel, bool* noPort,
                                            TSingleBaseAddress* out, HRESULT* err)
{
    const QMutexLocker locker(mutex());
    const std::optional cell = headAmpCell(values(), element, parameter, channel);
    // No port is an answer and not an error: `out` keeps what it held, and the call returns 0 with
    // S_OK.
    if (noPort)
        *noPort = !cell;
    if (cell && out)
        *out = {element, TMemChannel(cell->channel), int16_t(cell->parameter)};
    // The cell found may lie outside the stored values. It then reads as 0, although `noPort` is
    // false and `out` names it.
    return succeedWith(cell && values().contains(*cell) ? values()[*cell] : 0, err);
}

HRESULT PelmarIMemAPI::MAPI_setKW612FromInpatch(short element, short parameter, short channel, int value)
{
    // Held from the lookup to the end of the write, so that the value goes to the cell that the
    // patch points to at that moment.
    const QMutexLocker locker(mutex());
    const std::optional cell = headAmpCell(values(), element, parameter, channel);
    return cell ? MAPI_setValue(element, short(cell->parameter), short(cell->channel), value, kEditTag, 1) : E_FAIL;
}

int PelmarIMemAPI::MAPI_sampleRate(HRESULT* err)
{
    const QMutexLocker locker(mutex());
    // The cell holds an index into kSampleRates, and the caller gets the rate found there.
    return succeedWith(kSampleRates[values()[kSampleRateCell]], err);
}

CSimpleNotifier* PelmarIMemAPI::MAPI_fsNotifier(HRESULT* err)
{
    // Made at the first call and shared by later ones. The QPointer turns null if the notifier is
    // destroyed, and the next call makes another.
    if (!m_sampleRateNotifier) {
        m_sampleRateNotifier = CSimpleNotifier::Create(*this, MAPI_qself(), "00kSetupSampleRate", 0, nullptr);
        // Listeners answer a new rate with writes, so the first value must not look like a change.
        m_sampleRateNotifier->getValue();
    }
    return succeedWith(m_sampleRateNotifier.get(), err);
}

MemAPITask* PelmarIMemAPI::MAPI_memAPITask(HRESULT* err)
{
    return succeedWith(&m_worker, err);
}

unsigned PelmarIMemAPI::MAPI_observeMask(HRESULT* err)
{
    return succeedWith(kObserveMark, err);
}

unsigned PelmarIMemAPI::MAPI_commitMask(HRESULT* err)
{
    return succeedWith(kCommitMark, err);
}

HRESULT PelmarIMemAPI::MAPI_elementChanged(short element, unsigned mask)
{
    const QMutexLocker locker(mutex());
    return yesOrNo(m_store.hasMarks(element, mask));
}

HRESULT PelmarIMemAPI::MAPI_cellChanged(short element, short parameter, short channel, unsigned mask, int)
{
    const QMutexLocker locker(mutex());
    return yesOrNo(m_store.takeMarks({element, parameter, channel}, mask));
}

HRESULT PelmarIMemAPI::MAPI_readCell(int* out, short element, short parameter, short channel)
{
    // Stays E_POINTER if `out` is null. Otherwise MAPI_getValue() replaces it on both of its
    // paths, and a missing cell leaves 0 in `*out`.
    HRESULT result = E_POINTER;
    if (out)
        *out = MAPI_getValue(element, parameter, channel, 0, &result);
    return result;
}

HRESULT PelmarIMemAPI::MAPI_performUndoRedo(bool redo)
{
    Transaction change(m_store, Origin::Editor);
    return yesOrNo(redo ? m_history.redo(change) : m_history.undo(change));
}

HRESULT PelmarIMemAPI::MAPI_save4undo(TMemProxy* proxy)
{
    if (!proxy)
        return E_POINTER;
    QByteArray records;
    QDataStream stream(&records, QIODevice::WriteOnly);
    proxy->copyParameters(stream, 0);
    // Worked out before the lock, since stepName() calls methods that take it themselves. The
    // mutex is then held for the push alone.
    const QString name = stepName(*proxy);
    const QMutexLocker locker(mutex());
    m_history.push(records, name);
    return S_OK;
}

QString PelmarIMemAPI::stepName(const TMemProxy& proxy)
{
    const QString caption = captionOf(dynamic_cast<const QWidget*>(&proxy));
    if (caption.isEmpty())
        return {};
    // As the strips name their channels.
    QString channel;
    // The proxy's channel counts from the start of its range, so the two are added: channel 3 in a
    // range from 32 is 35. For ChannelLabel the flag argument carries the pair mode, which selects
    // the numbering. If no text comes back, the caption stands alone.
    MAPI_valueToText(0, Table::ChannelLabel, &channel, nullptr, proxy.channel + proxy.rangeStart,
                     MAPI_getValue(kPairModeCell.element, kPairModeCell.parameter, kPairModeCell.channel, 0, nullptr),
                     -1, -1);
    return channel.isEmpty() ? caption : caption + ' ' + channel;
}

HRESULT PelmarIMemAPI::MAPI_reservedA(bool redo, QString* name)
{
    const QMutexLocker locker(mutex());
    // A step may have an empty name, as stepName() gives for a control without caption. Whether
    // there is a step decides the answer, not its text.
    const std::optional step = m_history.next(redo);
    if (step && name)
        *name = *step;
    return yesOrNo(step.has_value());
}

HRESULT PelmarIMemAPI::MAPI_pushUndoObject(QBuffer* buffer)
{
    // Takes ownership at once, so the buffer is deleted on return, and the caller must not touch
    // it again.
    const std::unique_ptr<QBuffer> records(buffer);
    if (!records)
        return E_POINTER;
    const QMutexLocker locker(mutex());
    m_history.push(records->data());
    return S_OK;
}

HRESULT PelmarIMemAPI::MAPI_flushUndoBuffers()
{
    const QMutexLocker locker(mutex());
    m_history.clear();
    return S_OK;
}

bool PelmarIMemAPI::MAPI_acceptPastedParameter(short, short parameter, short pastedParameter, int)
{
    // The elements play no part: a value is accepted only for the same parameter number.
    return parameter == pastedParameter;
}
