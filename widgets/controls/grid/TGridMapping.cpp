#include "widgets/controls/grid/TGridMapping.h"

#include <QRegularExpression>

#include <algorithm>

void TGridMapping::addBitOrder(const QString& rules)
{
    static const QRegularExpression kRule(R"(^(-?\d+),(-?\d+)[^:]*:([^:]*)$)");
    for (const QString& text : rules.split(';')) {
        const QRegularExpressionMatch match = kRule.match(text);
        if (!match.hasMatch())
            continue;
        BitOrder rule{match.captured(1).toInt(), match.captured(2).toInt(), {}};
        // An item that is empty or no bit keeps its place in the list and leaves its field where it was.
        const QStringList numbers = match.captured(3).split(',');
        for (int field = 0; field < kBits; ++field) {
            bool isNumber = false;
            const int bit = numbers.value(field).toInt(&isNumber);
            rule.bits[field] = isNumber && bit >= 0 && bit < kBits ? bit : field;
        }
        m_bitOrders.push_back(rule);
    }
}

void TGridMapping::removeFieldRange(int first, int last)
{
    if (last >= first)
        m_removedFields.push_back({first, last - first + 1});
}

void TGridMapping::swapChannels(unsigned a, unsigned b, unsigned c, unsigned d)
{
    const auto exchange = [](QHash<int, int>& map, int one, int other) {
        map[one] = other;
        map[other] = one;
    };
    exchange(m_forward, int(a), int(c));
    exchange(m_backward, int(b), int(d));
}

void TGridMapping::appendFieldAddress(const Address& address, int offset, int alternateOffset)
{
    m_fieldAddresses.push_back(address);
    m_offsets[address.element] = offset;
    if (alternateOffset > 0)
        m_alternateOffsets[address.element] = alternateOffset;
}

TGridMapping::Address TGridMapping::fieldAddress(int field) const
{
    return size_t(field) < m_fieldAddresses.size() ? m_fieldAddresses[field] : Address();
}

TGridMapping::Address TGridMapping::channelAddress(const AddressList& alternatives, int channel, int channelCount)
{
    if (alternatives.size() == 1)
        return {alternatives.front().element, IMemAPI::TMemChannel(channel), alternatives.front().parameter};

    const auto entry = std::ranges::find_if(alternatives, [&](const auto& each) { return each.covers(channel); });
    if (entry == alternatives.end())
        return {};
    const int positions = std::max(channelCount - entry->rangeStart, 0);
    const int stride = positions > 0 ? std::max(entry->rangeCount / positions, 1) : 1;
    return {entry->element, IMemAPI::TMemChannel((channel - entry->rangeStart) * stride), entry->parameter};
}

int TGridMapping::fieldNumber(int index) const
{
    int removed = 0;
    for (const FieldRange& range : m_removedFields) {
        removed += range.count;
        if (range.first <= index)
            return index + removed;
    }
    return index;
}

uint32_t TGridMapping::bitOf(Assignment assignment) const
{
    const auto rule = std::ranges::find_if(m_bitOrders, [&](const BitOrder& each) {
        return assignment.channel >= each.firstChannel && assignment.channel <= each.lastChannel;
    });
    const bool mapped = rule != m_bitOrders.end() && unsigned(assignment.field) < kBits;
    const unsigned bit = mapped ? rule->bits[assignment.field] : assignment.field;
    return 1U << (groupIndexStart + bit - 1) % kBits;
}

int TGridMapping::offset(short element, int channelValue, bool noAlternate) const
{
    const int plain = m_offsets.value(element);
    return !noAlternate && channelValue >= altChannelThreshold ? m_alternateOffsets.value(element, plain) : plain;
}

int TGridMapping::codeOf(Assignment assignment) const
{
    if (!isMultiAddress())
        return assignment.field + 1;
    const int channel = m_forward.value(assignment.channel, assignment.channel);
    return channel + offset(fieldAddress(assignment.field).element, channel, false);
}

bool TGridMapping::isSet(Assignment assignment, int value) const
{
    return usesBits() ? (uint32_t(value) & bitOf(assignment)) != 0 : value == codeOf(assignment);
}

int TGridMapping::toggled(Assignment assignment, int value) const
{
    if (!usesBits())
        return isSet(assignment, value) ? 0 : codeOf(assignment);

    auto bits = uint32_t(value);
    if (assignment.field == allFieldIndex)
        bits &= 1U << unsigned(allFieldIndex) % kBits;
    else if (allFieldIndex != -1)
        bits &= ~bitOf({assignment.channel, allFieldIndex});
    return int(bits ^ bitOf(assignment));
}
