/*
 * Lists the host's MIDI ports, keeps the selected one of each direction open and carries MIDI data
 * between them and the component. A listing fills each side's maps from port GUID to id and text;
 * a selection looks its GUID up there and stores the id that sendSysEx() checks. The mutex covers
 * the maps and the changes to a selection, while the id is atomic so that sending needs no lock.
 * Each listing sets the id back to 0, so a selection has to follow it.
 */
#include "genericeditor/TInputOutput.h"

#include "genericeditor/CompIMPInitialise.h"
#include "genericeditor/Module.h"
#include "memapi/IMemAPI.h"
#include "platform/com/TaskMemory.h"
#include "utilities/Threads.h"

#include <span>

namespace {

/// Gives the host time to finish changing its list.
constexpr int kEnumerationDelayMs = 50;
constexpr uint8_t kStartOfExclusive = 0xF0;

// Shared by all instances: a number is not used twice, but those of one port need not be
// consecutive.
std::atomic<uint64_t> s_nextSequence = 0;

} // namespace

TInputOutput::TInputOutput(CompIMPInitialise& component, IUnknown* hostObject, int index)
    : m_component(component), m_index(index), m_output(static_cast<IMPEventOutput*>(hostObject)),
      m_portEnumerator(ComPtr<IMPMidiPorts>::query(component.hostSite().get())),
      m_portControl(ComPtr<IMPMidiIO>::query(component.hostSite().get()))
{
    enumeratePorts();
}

TInputOutput::~TInputOutput()
{
    for (const Direction direction : {kOutput, kInput}) {
        if (const SelectedPort& selected = m_sides[direction].selected; selected.open)
            control(IMPMidiIO::kClose, selected.guid, m_index);
    }
}

int TInputOutput::readMIDI(int length, const void* data, bool complete, bool continued)
{
    // All or nothing: any result other than S_OK counts as no bytes taken.
    return m_component.memory()->MAPI_readMIDIFromPort(m_index, data, length, complete, continued) == S_OK ? length : 0;
}

bool TInputOutput::sendSysEx(int length, const uint8_t* data)
{
    // Read once, so that the check and the record agree even if a new listing resets the id in
    // between.
    const int32_t portId = m_sides[kOutput].selected.id;
    if (!m_output || portId == 0 || !data || length < 1)
        return false;
    if (data[0] != kStartOfExclusive)
        return true;
    // The record leaves the start byte out, and must not be empty.
    if (length == 1)
        return false;
    // The three bytes F0 01 F7 go out as 01 F7 with a length of 2. The record points into the
    // caller's buffer.
    MidiEventRecord record{.type = MidiEventRecord::kSystemExclusive,
                           .portId = portId,
                           .sequence = s_nextSequence++,
                           .outgoing = 1,
                           .length = length - 1,
                           .data = data + 1};
    return m_output->SendEvents(&record, 1) == S_OK;
}

QUuid TInputOutput::selectedPortId(int direction)
{
    const std::lock_guard lock(m_mutex);
    return direction == kInput || direction == kOutput ? m_sides[direction].selected.guid : QUuid();
}

int TInputOutput::selectPorts(const QUuid ids[2], int proxyIndex)
{
    const std::lock_guard lock(m_mutex);
    for (const Direction direction : {kOutput, kInput})
        select(m_sides[direction], ids[direction], proxyIndex);
    return 0;
}

void TInputOutput::select(Side& side, const QUuid& port, int proxyIndex)
{
    // A closed port is opened if it is listed, an open one is closed if the new one is not listed,
    // and changed if the GUID differs. The GUID is stored even for an unlisted port, whose id
    // becomes 0 and so stops sendSysEx().
    SelectedPort& selected = side.selected;
    const bool found = side.ids.contains(port);
    if (!selected.open) {
        selected.open = found && control(IMPMidiIO::kOpen, port, proxyIndex);
    } else if (!found) {
        control(IMPMidiIO::kClose, selected.guid, proxyIndex);
        selected.open = false;
    } else if (port != selected.guid) {
        control(IMPMidiIO::kChange, port, proxyIndex);
    }
    selected.guid = port;
    selected.id = side.ids.value(port);
}

bool TInputOutput::control(IMPMidiIO::Operation operation, const QUuid& port, int proxyIndex)
{
    // Callers count proxies from 1, ControlPort() from 0: proxy 1 is passed as 0.
    return !m_portControl || SUCCEEDED(m_portControl->ControlPort(operation, &port, nullptr, &Module::kComponentClass,
                                                                  &m_component, proxyIndex - 1));
}

void TInputOutput::enumeratePorts()
{
    if (!m_portEnumerator)
        return;
    for (const Direction direction : {kInput, kOutput}) {
        NS_Utilities::milisecondDelay(kEnumerationDelayMs);
        enumerate(direction);
    }
}

void TInputOutput::enumerate(Direction direction)
{
    PortList list;
    m_portEnumerator->EnumeratePorts(direction == kOutput, &list);
    const TaskPtr<PortRecord> records(list.records);

    // Taken only after the host has answered, so that its call does not hold up other threads.
    const std::lock_guard lock(m_mutex);
    Side& side = m_sides[direction];
    // The GUID and the open flag stay, because select() needs them to decide between opening,
    // changing and closing.
    side.selected.id = 0;
    side.ids.clear();
    side.texts.clear();
    for (const PortRecord& record : std::span(list.records, list.count)) {
        const TaskPtr<char16_t> name(record.name);
        side.ids[record.guid] = record.id;
        // Port 3 named Desk becomes "3;Desk". The id keeps ports of the same name apart when
        // portIdByName() searches by text.
        side.texts[record.guid] = QStringLiteral("%1;%2").arg(QString::number(record.id), QStringView(name.get()));
    }
}

QUuid TInputOutput::portIdByName(const QString& text, bool output)
{
    const std::lock_guard lock(m_mutex);
    // Searches the values; a text that is not listed gives a null QUuid.
    return m_sides[output].texts.key(text);
}

QString TInputOutput::portName(const QUuid& port)
{
    const std::lock_guard lock(m_mutex);
    return m_sides[kInput].texts.value(port, m_sides[kOutput].texts.value(port, "<unknown port name>"));
}

int TInputOutput::portCount(bool output)
{
    const std::lock_guard lock(m_mutex);
    return int(m_sides[output].texts.size());
}
