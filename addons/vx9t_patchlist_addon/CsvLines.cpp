#include "addons/vx9t_patchlist_addon/CsvLines.h"

#include "addons/vx9t_patchlist_addon/PatchCodes.h"
#include "memapi/IMemAPI.h"

#include <span>

namespace {

using PatchCodes::kCodeLength;

constexpr char kCrLf[] = "\r\n";
constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kTab = '\t';
constexpr char kBlank = ' ';
constexpr char kSeparator = ',';
constexpr char kNameMark = '_';
/// The change tag of an import, which the console takes as it is.
constexpr int kImportTag = 0x1FFF;
constexpr int kImportFlag = 1;
constexpr int kNameParameter = 0;
/// The longest source text that the import reads; a longer one ends it.
constexpr int kLongestSource = 31;
const QByteArray kNoCode(PatchCodes::kCodeLength, ' ');

int read(IMemAPI& memory, int element, int parameter, int channel)
{
    return memory.MAPI_getValue(short(element), short(parameter), short(channel), 0, nullptr);
}

void write(IMemAPI& memory, int element, int parameter, int channel, int value)
{
    memory.MAPI_setValue(short(element), short(parameter), short(channel), value, kImportTag, kImportFlag);
}

/// The line of a name file that is being read.
struct NameLine {
    enum State { LineStart, Number, Name, Skip };

    State state = LineStart;
    int digits = 0;
    int number = 0;
    QByteArray name;
};

/// One step of the reader of name lines. True when a name is complete.
bool readNameByte(NameLine& line, char byte, int count)
{
    switch (line.state) {
    case NameLine::LineStart:
        if (byte != kCr) {
            line = {};
            line.state = byte == kNameMark ? NameLine::Number : byte == kBlank ? NameLine::LineStart : NameLine::Skip;
        }
        return false;
    case NameLine::Number:
        if (byte == kCr) {
            line.state = NameLine::LineStart;
        } else if (line.digits < 2 && byte >= '0' && byte <= '9') {
            line.number = line.number * 10 + (byte - '0');
            ++line.digits;
        } else if (line.digits == 2 && byte == kSeparator) {
            line.state = line.number >= 1 && line.number <= count ? NameLine::Name : NameLine::Skip;
        } else if (line.digits < 2 || byte != kBlank) {
            line.state = NameLine::Skip;
        }
        return false;
    case NameLine::Name:
        if (byte == kCr) {
            line.state = NameLine::LineStart;
            return !line.name.isEmpty();
        }
        if (line.name.size() < kCodeLength)
            line.name += uint8_t(byte) < 32 || uint8_t(byte) > 127 ? kBlank : byte;
        return false;
    case NameLine::Skip:
        if (byte == kCr)
            line.state = NameLine::LineStart;
        return false;
    }
    return false;
}

/// The four characters of a name in one value, the first in the top byte.
int packName(QByteArray name)
{
    name = name.leftJustified(kCodeLength, kBlank);
    uint32_t value = 0;
    for (const char character : name)
        value = value << 8 | uint8_t(character);
    return int(value);
}

void appendName(QByteArray& image, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        image += char(value >> shift & 0xFF);
}

std::span<const PatchCodes::PatchCodeGroup> groups(int first, int count)
{
    return std::span(PatchCodes::kGroups).subspan(first, count);
}

/// Where the line that begins at `position` ends, after its CR and an LF that follows it; -1 without a CR.
qsizetype nextLine(QByteArrayView lines, qsizetype position)
{
    const qsizetype end = lines.indexOf(kCr, position);
    if (end < 0)
        return -1;
    return end + 1 < lines.size() && lines[end + 1] == kLf ? end + 2 : end + 1;
}

/// Whether every line names the connection point that it stands for, in order, and ends in a CR.
bool holdsItsPorts(QByteArrayView lines, std::span<const PatchCodes::PatchCodeGroup> fileGroups)
{
    qsizetype position = 0;
    for (const auto& group : fileGroups) {
        for (const QByteArray& port : PatchCodes::codes(group.ports)) {
            const QByteArrayView line = lines.sliced(std::min(position, lines.size()));
            if (!line.startsWith(port) || line.size() <= kCodeLength || line[kCodeLength] != kSeparator)
                return false;
            position = nextLine(lines, position);
            if (position < 0)
                return false;
        }
    }
    return true;
}

/// The value whose source code `code` is, among those that the connection point takes, or -1.
int valueOf(IMemAPI& memory, const PatchCodes::PatchCodeGroup& group, int parameter, QByteArrayView code)
{
    const auto& sources = PatchCodes::codes(group.sources);
    const int highest =
        std::min(memory.MAPI_getMaxValue(short(group.element), short(parameter), 0, nullptr), int(sources.size()) - 1);
    for (int value = 0; value <= highest; ++value) {
        if (sources[value] == code)
            return value;
    }
    return -1;
}

} // namespace

void writeNameLines(IMemAPI& memory, int first, int count, QByteArray& image)
{
    for (int number = 1; number <= count; ++number) {
        image += kNameMark + QByteArray::number(number).rightJustified(2, '0') + kSeparator;
        appendName(image, uint32_t(read(memory, PatchCodes::kInputName, kNameParameter, first + number - 1)));
        image += kCrLf;
    }
}

int readNameLines(IMemAPI& memory, int first, int count, QByteArrayView lines)
{
    NameLine line;
    bool written = false;
    auto take = [&] {
        write(memory, PatchCodes::kInputName, kNameParameter, first + line.number - 1, packName(line.name));
        written = true;
    };
    for (const char byte : lines) {
        if (byte != kTab && byte != kLf && readNameByte(line, byte, count))
            take();
    }
    // The end of the data ends a name as a CR does.
    if (line.state == NameLine::Name && !line.name.isEmpty())
        take();
    return written ? 0 : -1;
}

void writePatchLines(IMemAPI& memory, int first, int count, QByteArray& image)
{
    for (const auto& group : groups(first, count)) {
        const auto& ports = PatchCodes::codes(group.ports);
        const auto& sources = PatchCodes::codes(group.sources);
        for (int line = 0; line < group.lines(); ++line) {
            const int value = read(memory, group.element, group.firstParameter + line % group.parameters(),
                                   line / group.parameters());
            const bool hasCode = value >= 0 && value < int(sources.size());
            image += ports[line] + kSeparator + (hasCode ? sources[value] : kNoCode) + kCrLf;
        }
    }
}

int readPatchLines(IMemAPI& memory, int first, int count, QByteArrayView lines)
{
    if (!holdsItsPorts(lines, groups(first, count)))
        return -1;
    qsizetype position = 0;
    for (const auto& group : groups(first, count)) {
        for (int line = 0; line < group.lines(); ++line) {
            const qsizetype start = position + kCodeLength + 1;
            const qsizetype end = lines.indexOf(kCr, start);
            if (end - start > kLongestSource)
                return -1;
            // A longer text is compared by its first four bytes.
            const QByteArray code = lines.sliced(start, std::min<qsizetype>(end - start, kCodeLength))
                                        .toByteArray()
                                        .leftJustified(kCodeLength, kBlank);
            const int parameter = group.firstParameter + line % group.parameters();
            if (const int value = valueOf(memory, group, parameter, code); value >= 0)
                write(memory, group.element, parameter, line / group.parameters(), value);
            position = nextLine(lines, position);
        }
    }
    return 0;
}
