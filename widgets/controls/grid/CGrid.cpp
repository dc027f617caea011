/*
 * Shows and edits a matrix of channels and fields whose ticks live in the bound memory. A cell is
 * turned into an assignment and an address: in multi-address mode the address belongs to the
 * field, otherwise to the channel, whose value holds the fields as bits. The mapping object
 * interprets the value read there. A toggled cell is checked, announced, recorded for undo,
 * written and then signalled; notifications and the update timer lead back to a repaint. A slot
 * may destroy the grid, so loops that emit watch a QPointer.
 */
#include "widgets/controls/grid/CGrid.h"

#include "memapi/CSimpleNotifier.h"
#include "memapi/MemoryAccess.h"
#include "memapi/TParamInfo.h"
#include "memapi/UndoStep.h"
#include "utilities/Threads.h"

#include <QPointer>

namespace {

constexpr int kUpdateDelayMs = 10;
constexpr int kAllBits = -1;
constexpr int kNoValue = -1;

} // namespace

CGrid::CGrid(QWidget* parent, const char*) : CGridView(parent), TBoundControl(this, {})
{
    // The grid records its undo steps itself, cell by cell.
    setUndoEnable(false);
    setNumDefaultKind(0);
    m_updateTimer.setSingleShot(true);
    m_updateTimer.callOnTimeout(this, &CGrid::onUpdate);
}

// Addresses

void CGrid::setBitOrder(const QString& rules)
{
    m_bitOrder = rules.simplified().remove(' ');
    m_mapping.addBitOrder(m_bitOrder);
}

void CGrid::removeFieldRange(int first, int last)
{
    m_mapping.removeFieldRange(first, last);
}

void CGrid::swapChannels(unsigned a, unsigned b, unsigned c, unsigned d)
{
    m_mapping.swapChannels(a, b, c, d);
}

void CGrid::appendAddress(short fieldElement, short fieldParameter, short fieldChannel, int offset, int alternateOffset)
{
    if (!memAPI())
        return;
    const Address field{fieldElement, fieldChannel, fieldParameter};
    m_mapping.appendFieldAddress(field, offset, alternateOffset);
    // Registers the field's address at once; applyConnection() repeats this after a rebind.
    observe(field);
    update();
}

int CGrid::lookup_multiAddressModeOffset(short fieldElement, int channelValue, bool noAlternate) const
{
    return m_mapping.offset(fieldElement, channelValue, noAlternate);
}

QPoint CGrid::cellOf(int channelIndex, int field) const
{
    // With channels down, channel 3 and field 5 lie at column 5, row 3; otherwise at column 3, row
    // 5.
    return m_orientation == ChannelsDown ? QPoint(field, channelIndex) : QPoint(channelIndex, field);
}

TGridMapping::Assignment CGrid::assignmentOf(QPoint cell) const
{
    const QPoint across = m_orientation == ChannelsDown ? cell.transposed() : cell;
    return {across.x(), m_mapping.fieldNumber(across.y())};
}

CGrid::Address CGrid::channelAddress(int channelIndex) const
{
    return TGridMapping::channelAddress(addressList(), channelIndex, channelCount());
}

CGrid::Address CGrid::cellAddress(QPoint cell) const
{
    // Without a memory the address is invalid, so a caller that has tested it may dereference
    // memAPI().
    if (!memAPI() || !contains(cell))
        return {};
    const auto assignment = assignmentOf(cell);
    return m_mapping.isMultiAddress() ? m_mapping.fieldAddress(assignment.field) : channelAddress(assignment.channel);
}

// Reading

int CGrid::getValue(int index, bool noAlternate) const
{
    const Address source = m_mapping.isMultiAddress() ? m_mapping.fieldAddress(index) : channelAddress(index);
    if (!memAPI() || !source.isValid())
        return kNoValue;
    return m_mapping.readBack(readValue(*memAPI(), source)) - m_mapping.offset(source.element, index, noAlternate);
}

bool CGrid::isSet(QPoint cell) const
{
    const Address source = cellAddress(cell);
    return source.isValid() && m_mapping.isSet(assignmentOf(cell), readValue(*memAPI(), source));
}

void CGrid::beginPaint()
{
    // Must run before hasBall(), which indexes this list. Emptying it makes a paint read an
    // address at most once, so 48 channels by 24 fields at channel addresses take 48 reads, not
    // 1152.
    m_paintedValues.assign(m_mapping.isMultiAddress() ? m_mapping.fieldAddresses().size() : channelCount(), {});
}

bool CGrid::hasBall(QPoint cell)
{
    const Address source = cellAddress(cell);
    if (!source.isValid())
        return false;
    const auto assignment = assignmentOf(cell);
    std::optional<int>& value = m_paintedValues[m_mapping.isMultiAddress() ? assignment.field : assignment.channel];
    if (!value)
        value = readValue(*memAPI(), source);
    return m_mapping.isSet(assignment, *value);
}

// Writing. Any signal may end with the grid destroyed.

bool CGrid::canWrite() const
{
    return memAPI() && NS_Utilities::mainThreadRunning();
}

void CGrid::activate(QPoint cell)
{
    toggle(cell, Undo::Record);
}

void CGrid::toggle(QPoint cell, Undo undo)
{
    const Address target = cellAddress(cell);
    if (!canWrite() || !target.isValid() || isDisabled(cell))
        return;
    const auto assignment = assignmentOf(cell);
    const int newValue = m_mapping.toggled(assignment, readValue(*memAPI(), target));

    // Guards against a slot that deletes the grid. It is tested first, so the cancel flag of a
    // deleted grid is not touched. The exchange resets that flag, so one cancellation stops one
    // change.
    const QPointer alive(this);
    emit aboutToChangeValue(this, assignment.channel, assignment.field, newValue);
    if (!alive || std::exchange(m_changeCancelled, false))
        return;

    // The old value must be recorded before writeValue() replaces it. clearRow() has already
    // recorded its whole row and passes AlreadyRecorded.
    if (undo == Undo::Record)
        recordUndoStep(*memAPI(), {&target, 1});
    if (FAILED(writeValue(*memAPI(), target, newValue)))
        return;
    update();
    // Emitted last, as no member may be used once a slot has deleted the grid.
    emit patchUpdated(cell.y(), cell.x(), m_mapping.isSet(assignment, newValue));
}

void CGrid::clearRow(int row)
{
    if (!canWrite())
        return;
    // The addresses are gathered first so that the row is recorded in one go and not cell by cell.
    std::vector<Address> targets;
    for (int column = 0; column < verCount(); ++column) {
        if (const Address target = cellAddress({column, row}); target.isValid())
            targets.push_back(target);
    }
    recordUndoStep(*memAPI(), targets);

    const QPointer alive(this);
    for (int column = 0; alive && column < verCount(); ++column) {
        // isSet() reads the memory afresh, as earlier toggles may have changed a value that
        // several cells share.
        if (isSet({column, row}))
            toggle({column, row}, Undo::AlreadyRecorded);
    }
}

void CGrid::setAllChannelsForField(int field, bool set)
{
    if (!canWrite())
        return;
    std::vector<int> channels;
    std::vector<Address> targets;
    for (int index = 0; index < channelCount(); ++index) {
        const QPoint cell = cellOf(index, field);
        // Disabled cells and channels without an address are left out of both lists, which stay
        // parallel.
        if (const Address target = channelAddress(index); target.isValid() && contains(cell) && !isDisabled(cell)) {
            channels.push_back(index);
            targets.push_back(target);
        }
    }
    recordUndoStep(*memAPI(), targets);
    update();

    const QPointer alive(this);
    for (size_t i = 0; alive && i < channels.size(); ++i) {
        const uint32_t bit = m_mapping.bitOf({channels[i], field});
        // Read just before the write, so that the other bits keep whatever a slot has changed
        // meanwhile. With bits 0b0101, setting 0b0010 gives 0b0111 and clearing 0b0001 gives
        // 0b0100.
        const auto bits = uint32_t(readValue(*memAPI(), targets[i]));
        writeValue(*memAPI(), targets[i], int(set ? bits | bit : bits & ~bit));
        const QPoint cell = cellOf(channels[i], field);
        emit patchUpdated(cell.y(), cell.x(), set);
    }
}

void CGrid::setAllFieldsForChannel(int channelIndex, int value)
{
    const Address target = channelAddress(channelIndex);
    if (!canWrite() || !target.isValid())
        return;
    // One write covers the whole channel; the loop below merely reports its cells.
    writeValue(*memAPI(), target, value != 0 ? kAllBits : 0);
    update();

    const QPointer alive(this);
    for (int field = 0; alive && field < fieldCount(); ++field) {
        const QPoint cell = cellOf(channelIndex, field);
        emit patchUpdated(cell.y(), cell.x(), value != 0);
    }
}

void CGrid::clearAll()
{
    const QPointer alive(this);
    for (int index = 0; alive && index < channelCount(); ++index)
        setAllFieldsForChannel(index, 0);
}

// Binding

void CGrid::applyConnection(int unused)
{
    TMemProxy::applyConnection(unused);
    // A new binding has ended these registrations too.
    for (const Address& field : m_mapping.fieldAddresses())
        observe(field);
}

void CGrid::connectMemAPI()
{
    // The exchange empties the list before the deletions, so it holds no dangling pointers if the
    // grid ends up unbound below.
    qDeleteAll(std::exchange(m_notifiers, {}));
    TBoundControl::connectMemAPI();
    if (!isBound())
        return;
    for (int index = 0; m_autoUpdates && index < channelCount(); ++index) {
        const IMemAPI::TSingleAddress source{channelAddress(index)};
        if (!source.isValid())
            continue;
        auto* notifier = CSimpleNotifier::Create(*memAPI(), this, &source, source.channel, SLOT(onAutoUpdate()));
        // The grid may have painted a value that the notifier never saw.
        notifier->setAlwaysUpdate(true);
        m_notifiers.push_back(notifier);
    }
    update();
}

void CGrid::handleProcess(const uint8_t* data, int operation, uint32_t extra)
{
    if (operation == kValueChanged) {
        update();
    } else if (operation == kPaste) {
        if (const TParamInfoReader record(streamOf(data)); record.isValid())
            writeValue(*memAPI(), record, record.value);
        update();
    } else if (operation == kCopy) {
        // `extra` packs the column in its low 16 bits and the row above them: 0x00020005 is column
        // 5, row 2.
        if (const Address source = cellAddress({int(extra & 0xFFFF), int(extra >> 16)}); source.isValid())
            TParamInfoWriter({source, readValue(*memAPI(), source)}, streamOf(data));
    }
}

void CGrid::onAutoUpdate()
{
    // A running timer is not restarted, so a steady stream of notifications still repaints after
    // the delay, and a burst within it shares one repaint.
    if (!m_updateTimer.isActive())
        m_updateTimer.start(kUpdateDelayMs);
}

void CGrid::onUpdate()
{
    m_updateTimer.stop();
    update();
}
