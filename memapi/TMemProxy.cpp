/*
 * Carries out what a parameter control does with its cell: copy, paste, reset, read, write, and
 * show or hide itself. The bulk operations all go through process(), whose implementations can use
 * valueForOperation() to get the resulting value for a cell. Changing the name or address first
 * ends the old registrations; connecting again is a separate step, taken by applyConnection() or
 * the caller.
 */
#include "memapi/TMemProxy.h"

#include "memapi/MemoryAccess.h"
#include "memapi/TParamInfo.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

void TMemProxy::disconnectMemAPI()
{
    // Only the registrations end; the address stays, so connectMemAPI() can register for the same
    // cells again.
    stopObserving();
    setConnected(false);
}

void TMemProxy::copyParameters(QDataStream& stream, unsigned extra)
{
    // The pointer is the stream's own address in disguise, not bytes to read; streamOf() turns it
    // back.
    process(reinterpret_cast<const uint8_t*>(&stream), kCopy, extra);
}

void TMemProxy::pasteParameters(const QDataStream& stream, unsigned extra)
{
    process(reinterpret_cast<const uint8_t*>(&stream), kPaste, extra);
}

void TMemProxy::reset2defaults(unsigned extra)
{
    process(nullptr, kResetToDefault, extra);
}

void TMemProxy::reset2AltDefaults(unsigned extra)
{
    process(nullptr, kResetToAltDefault, extra);
}

bool TMemProxy::getInformation(double& value, double& min, double& max, bool& ok)
{
    // On false no output is touched, `ok` included.
    if (!isBound())
        return false;
    min = minimumValue(*memAPI(), address());
    max = maximumValue(*memAPI(), address());
    value = readValue(*memAPI(), address());
    ok = true;
    return true;
}

bool TMemProxy::setInformation(const double& value)
{
    using Limits = std::numeric_limits<int>;
    if (!isBound() || std::isnan(value))
        return false;
    // NaN was refused above because clamping does not remove it. The cast drops the fraction: 2.9
    // writes 2, and 1e12 is clamped to 2147483647. Unlike writeBack(), this ignores m_silent.
    writeValue(*memAPI(), address(), int(std::clamp<double>(value, Limits::min(), Limits::max())));
    return true;
}

void TMemProxy::applyConnection(int)
{
    // A cross-cast: it succeeds only for controls that also derive from QWidget. Null skips
    // showing and hiding, but connecting still happens.
    QWidget* widget = disableAutoHide() ? nullptr : dynamic_cast<QWidget*>(this);
    if (isConnected()) {
        if (widget)
            widget->show();
        connectMemAPI();
    } else if (widget && !m_namedAddress.isEmpty()) {
        // A control without a name is left visible, as it had no address that could fail.
        widget->hide();
    }
}

void TMemProxy::setNamedAddress(const QString& name)
{
    m_namedAddress = name;
    disconnectMemAPI();
    m_addressList.clear();
    if (memAPI())
        memAPI()->MAPI_resolveNamedAddress(&m_addressList, m_namedAddress);
}

void TMemProxy::setMemAPIaddress(short newElement, short newParameter, short newChannel)
{
    // Otherwise changes of the old cell would still call process(), which would now find the new
    // address.
    disconnectMemAPI();
    element = newElement;
    parameter = newParameter;
    if (newChannel != -1)
        channel = newChannel;
}

void TMemProxy::setWidgetShowState(QWidget* widget)
{
    bool visible = true;
    bool enabled = true;
    if (!widget || !memAPI() ||
        memAPI()->MAPI_getIndParamEditState(element, parameter, channel, visible, enabled) != S_OK)
        return;
    if (widget->isEnabled() != enabled)
        widget->setEnabled(enabled);
    widget->setVisible(visible);
}

int TMemProxy::valueForOperation(const IMemAPI::TSingleBaseAddress& cell, const uint8_t* data, int operation) const
{
    IMemAPI& memory = *memAPI();
    if (operation == kResetToDefault || operation == kResetToAltDefault)
        return defaultValue(memory, cell, operation == kResetToAltDefault);

    const int value = readValue(memory, cell);
    if (operation == kCopy) {
        TParamInfoWriter({cell, value}, streamOf(data));
    } else if (operation == kPaste) {
        // A record that is invalid or not accepted falls through to the present value, so writing
        // the result back changes nothing.
        const TParamInfoReader record(streamOf(data));
        if (record.isValid() && memory.MAPI_acceptPastedParameter(cell.element, cell.parameter, record.parameter, 0))
            return record.value;
    }
    return value;
}

bool TMemProxy::writeBack(int value)
{
    if (!isBound() || m_silent > 0)
        return false;
    writeValue(*memAPI(), address(), value);
    return true;
}
