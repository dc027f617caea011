#pragma once

#include "memapi/IMemAPI.h"

#include <QHash>

#include <array>
#include <vector>

/// How the console stores "this channel has that field". There are three forms:
///
///     form           address         set when                   toggled value
///     bit mask       the channel's   it has the field's bit     value xor bit
///     field number   the channel's   value = field + 1          that, or 0
///     multi-address  the field's     value = channel + offset   that, or 0
///
/// The last is in force as soon as a field has an address of its own.
class TGridMapping {
public:
    using Address = IMemAPI::TSingleBaseAddress;

    /// A cell of the grid. `field` is the field's number, which counts the removed fields too.
    struct Assignment {
        int channel;
        int field;
    };

    bool valueAsBitMask = true;
    /// The bit of field 0, counted from 1.
    int groupIndexStart = 1;
    /// The field that excludes all others, or -1.
    int allFieldIndex = -1;
    /// Channels from this one on use their element's alternate offset.
    uint16_t altChannelThreshold = UINT16_MAX;

    /// Appends rules such as "0,63:0,1,3,2": for channels 0 to 63, the bit that each field stands for.
    void addBitOrder(const QString& rules);
    void removeFieldRange(int first, int last);
    /// Exchanges channels a and c in what is written, and values b and d in what is read back.
    void swapChannels(unsigned a, unsigned b, unsigned c, unsigned d);
    void appendFieldAddress(const Address& address, int offset, int alternateOffset);

    bool isMultiAddress() const { return !m_fieldAddresses.empty(); }
    const std::vector<Address>& fieldAddresses() const { return m_fieldAddresses; }
    // Not valid where there is none.
    Address fieldAddress(int field) const;
    /// An alternative with more channels than the grid has left for it is spread: two columns reach 0 and 2 of four.
    static Address channelAddress(const AddressList& alternatives, int channel, int channelCount);

    /// The number of the field that the grid shows at `index`.
    int fieldNumber(int index) const;
    uint32_t bitOf(Assignment assignment) const;
    int offset(short element, int channelValue, bool noAlternate) const;
    int readBack(int value) const { return m_backward.value(value, value); }

    bool isSet(Assignment assignment, int value) const;
    int toggled(Assignment assignment, int value) const;

private:
    static constexpr int kBits = 32;

    struct BitOrder {
        int firstChannel;
        int lastChannel;
        std::array<int, kBits> bits;
    };
    struct FieldRange {
        int first;
        int count;
    };

    bool usesBits() const { return valueAsBitMask && !isMultiAddress(); }
    /// The one value that stands for the assignment, in the forms without bits.
    int codeOf(Assignment assignment) const;

    std::vector<BitOrder> m_bitOrders;
    std::vector<FieldRange> m_removedFields;
    std::vector<Address> m_fieldAddresses;
    QHash<short, int> m_offsets;
    QHash<short, int> m_alternateOffsets;
    QHash<int, int> m_forward;
    QHash<int, int> m_backward;
};
