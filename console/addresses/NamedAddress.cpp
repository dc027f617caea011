/*
 * Turns the textual names of cells into numeric addresses by way of the catalogue. The constructor
 * parses the alternatives, which semicolons part, lays their channel ranges end to end and clears
 * those that cannot serve. boundTo() then picks one for a given channel without parsing again, so
 * one object serves many bindings. resolveAddressTable() is a separate path for plain names that
 * carry no hex digits.
 */
#include "console/addresses/NamedAddress.h"

#include "console/model/Catalogue.h"

#include <QStringTokenizer>

namespace Console {
namespace {

constexpr int kHexDigits = 2;
/// An observer key has eleven bits for the channel.
constexpr int kChannelLimit = 2048;

enum Placeholder {
    kEffectReturnRight = 0xF9,
    kEffectReturnLeft,
    kStereoInputRight,
    kStereoInputLeft,
    kPartner,
    kBoundChannel,
};

bool isPlaceholder(int field)
{
    // Relies on the placeholders being an unbroken run, 0xF9 to 0xFE, with these two at its ends.
    // 0xFF lies outside and is an ordinary channel, 255.
    return field >= kEffectReturnRight && field <= kBoundChannel;
}

int substitute(int placeholder, int channel)
{
    switch (placeholder) {
    case kEffectReturnRight:
        return kFirstEffectReturn + channel + 1;
    case kEffectReturnLeft:
        return kFirstEffectReturn + channel;
    case kStereoInputRight:
        return kFirstStereoInput + channel + 1;
    case kStereoInputLeft:
        return kFirstStereoInput + channel;
    case kPartner:
        // Flips the lowest bit, so 4 and 5 give each other.
        return channel ^ 1;
    default:
        return channel;
    }
}

/// Takes two hex digits off the front. Without them it takes all and gives -1.
int takeHex(QStringView& text)
{
    // std::isxdigit() is only defined for values that fit an unsigned char, so other characters
    // are turned away first.
    const auto isHex = [](QChar digit) { return digit.unicode() < 0x80 && std::isxdigit(digit.unicode()); };
    const QStringView digits = text.left(kHexDigits);
    const bool valid = digits.size() == kHexDigits && std::ranges::all_of(digits, isHex);
    text = valid ? text.sliced(kHexDigits) : QStringView();
    return valid ? digits.toInt(nullptr, 16) : -1;
}

/// The element's name and the parameter's, which may be empty.
std::pair<QStringView, QStringView> splitAtSlash(QStringView text)
{
    const qsizetype slash = text.indexOf(u'/');
    return slash < 0 ? std::pair(text, QStringView()) : std::pair(text.first(slash), text.sliced(slash + 1));
}

void clearCell(IMemAPI::TSingleBaseAddress& address)
{
    // Assigns the base part alone; what TSingleAddress adds to it is kept.
    address = {};
}

} // namespace

NamedAddress::NamedAddress(QStringView text)
{
    int rangeStart = 0;
    for (QStringView part : text.tokenize(u';', Qt::SkipEmptyParts)) {
        const bool counted = part.data() != text.data();
        // The first alternative takes its count from the catalogue. Later ones carry it as two hex
        // digits, which must come off before parseAlternative() reads the field: after an element
        // of 32 channels, "08FEName/Param" takes the 8 channels from 32 to 39.
        const int count = counted ? std::max(takeHex(part), 0) : 0;
        m_alternatives.append(parseAlternative(part));
        IMemAPI::TSingleAddress& address = m_alternatives.back().address;
        address.rangeStart = int16_t(rangeStart);
        address.rangeCount = int16_t(counted ? count : catalogue().element(address.element).channels);
        // The cap keeps a long list of ranges within what int16_t holds.
        rangeStart = std::min(rangeStart + address.rangeCount, kChannelLimit);
    }

    // Beside an alternative that names a parameter, a bare element only says how many channels to pass over.
    const bool anyNamesParameter = std::ranges::any_of(m_alternatives, &Alternative::namesParameter);
    for (Alternative& alternative : m_alternatives) {
        if (!alternative.address.isValid() || alternative.namesParameter != anyNamesParameter)
            clearCell(alternative.address);
    }
}

NamedAddress::Alternative NamedAddress::parseAlternative(QStringView text)
{
    Alternative alternative;
    alternative.field = takeHex(text);
    auto [element, parameter] = splitAtSlash(text);
    alternative.namesParameter = !parameter.isEmpty();
    alternative.addsChannelToParameter = parameter.startsWith(u'@') || parameter.startsWith(u'#');
    if (alternative.addsChannelToParameter)
        parameter = parameter.sliced(1);

    IMemAPI::TSingleAddress& address = alternative.address;
    address.element = int16_t(catalogue().findElement(element));
    address.parameter = int16_t(alternative.namesParameter ? catalogue().findParameter(address.element, parameter) : 0);
    // A placeholder has no channel yet, so 0 stands here until boundTo() works it out.
    address.channel = int16_t(isPlaceholder(alternative.field) ? 0 : alternative.field);
    return alternative;
}

AddressList NamedAddress::alternatives() const
{
    AddressList list(m_alternatives.size());
    std::ranges::transform(m_alternatives, list.begin(), &Alternative::address);
    return list;
}

IMemAPI::TSingleAddress NamedAddress::boundTo(int channel) const
{
    if (m_alternatives.isEmpty())
        return {};
    channel = std::clamp(channel, -kChannelLimit, kChannelLimit);

    auto chosen = m_alternatives.begin();
    IMemAPI::TSingleAddress address = chosen->address;
    // The first alternative's field decides. A fixed channel stays with that alternative, while a
    // placeholder gives an index to look for in all ranges: with ranges 0 to 31 and 32 to 39,
    // index 35 picks the second and becomes its channel 3.
    if (isPlaceholder(chosen->field)) {
        const int index = substitute(chosen->field, channel);
        chosen = std::ranges::find_if(m_alternatives, [&](const auto& each) { return each.address.covers(index); });
        if (chosen == m_alternatives.end())
            return {};
        address = chosen->address;
        address.channel = int16_t(index - address.rangeStart);
    }
    if (chosen->addsChannelToParameter)
        address.parameter = int16_t(address.parameter + channel);
    // Adding the channel may lead past the element's last parameter. Channel 0 is only a probe for
    // the element and parameter.
    if (!catalogue().contains({address.element, address.parameter, 0}))
        clearCell(address);
    return address;
}

bool resolveAddressTable(AddressTableEntry* table)
{
    bool complete = true;
    for (AddressTableEntry* entry = table; entry->name; ++entry) {
        const QString name = QString::fromLatin1(entry->name);
        const auto [elementName, parameterName] = splitAtSlash(name);
        const int element = catalogue().findElement(elementName);
        const int parameter = parameterName.isEmpty() ? 0 : catalogue().findParameter(element, parameterName);
        // Both fields become -1 if either name is unknown, and the loop goes on, so that the
        // remaining entries are still filled in.
        const bool known = element >= 0 && parameter >= 0;
        entry->element = int16_t(known ? element : -1);
        entry->parameter = int16_t(known ? parameter : -1);
        complete &= known;
    }
    return complete;
}

} // namespace Console
