/*
 * Moves values between library entries and the cells of the console. For take and give, the kind
 * of library and the current selection decide the place; entries keep the names of one fixed
 * channel kind per library, and these are translated to the kind at that place. When asked to,
 * give leaves out the cells that a recall safe covers. noteChange raises a kind's edited flag when
 * a cell that it holds changes, and markLast lowers it again.
 */
#include "console/library/LibraryCells.h"

#include "console/library/LibraryKinds.h"
#include "console/memory/Transaction.h"
#include "console/model/Numbers.h"

#include <QRegularExpression>

namespace Console {
namespace {

// Indexed by ChannelKind, so the order must follow that enumeration. With a "k" in front, each is
// the start of element names.
constexpr std::array kKindNames{"Input", "Mix", "Matrix", "Stereo"};

/// Where an entry's cells are on the console.
enum class Target { AllChannels, SelectedChannel, GeqUnit, EffectUnit };
// Compared only for kinds that go to the selected channel; the others ignore it.
enum class Side { Any, Inputs, Outputs };

struct KindTarget {
    Target target;
    Side side;
    ChannelKind ownKind; ///< of the names that entries keep
};

// By LibraryListKind.
constexpr KindTarget kTargets[kLibraryKinds] = {
    {Target::AllChannels, Side::Any, kInput},       {Target::AllChannels, Side::Any, kInput},
    {Target::AllChannels, Side::Any, kInput},       {Target::SelectedChannel, Side::Inputs, kInput},
    {Target::SelectedChannel, Side::Outputs, kMix}, {Target::SelectedChannel, Side::Inputs, kInput},
    {Target::SelectedChannel, Side::Outputs, kMix}, {Target::SelectedChannel, Side::Inputs, kInput},
    {Target::SelectedChannel, Side::Any, kInput},   {Target::GeqUnit, Side::Any, kInput},
    {Target::EffectUnit, Side::Any, kInput},        {Target::AllChannels, Side::Any, kInput},
};

/// A part of a channel that a bit of its recall safe mode spares.
struct SafePart {
    int bit;
    const char* pattern; ///< of the element's or the parameter's name
};
// This is bit 0 of the mode, which is why the parts below start at bit 1. For an input, mode 32 is
// bit 5 and spares the fader, while mode 33 spares the whole channel.
constexpr int kWholeChannel = 1;
constexpr SafePart kInputParts[] = {
    {1, "^kInputAttenuator$"},
    {2, "^kInput(EQ|HPF)"},
    {3, "^kInputGate$"},
    {4, "^kInputComp"},
    {5, "^kInputFader$"},
    {6, "^kInputDelay$"},
    {7, "^kMix\\d+(On|Pos|Level)$"},
};
// Left open at the front, because mix, matrix and stereo names begin differently.
constexpr SafePart kOutputParts[] = {
    {1, "EQ$"}, {2, "Comp"}, {3, "Fader$"}, {4, "Delay$"}, {5, "ToMatrix"}, {6, "ToStereo"},
};

/// Units that are recall safe by themselves: the element's channel is the unit.
struct SafeUnit {
    const char* prefix;
    const char* safe;
    /// One safe keeps every channel of the element: its channel 0.
    bool oneForAll = false;
};
// A prefix may stand in more than one row, as kDCA does; either safe is then enough to keep the
// cell.
constexpr SafeUnit kSafeUnits[] = {
    {"kDCA", "kSetupRecallSafeDCA"},  {"kDCA", "kSceneRecallSafeDCA"},
    {"kGEQ", "kSetupRecallSafeGEQ"},  {"kEffect", "kSetupRecallSafeEffect"},
    {"kKW612", "kSetupRecallSafeHA"}, {"kSceneMuteMaster", "kSetupRecallSafeMuteMaster", true},
};

struct Place {
    ChannelKind kind = kInput;
    int channel = -1; ///< -1 for every channel
    QString error;
};

int valueOf(const CellValues& values, const char* element, const char* parameter, int channel)
{
    const Catalogue& cells = catalogue();
    const int number = cells.findElement(QString::fromLatin1(element));
    const Cell cell{number, cells.findParameter(number, QString::fromLatin1(parameter)), channel};
    // What is not in the catalogue reads as 0, which isSpared takes as not safe.
    return cells.contains(cell) ? values[cell] : 0;
}

int selectionOf(int kind, const CellValues& values)
{
    switch (kTargets[kind].target) {
    case Target::AllChannels:
        return -1;
    case Target::GeqUnit:
        return valueOf(values, "kBackupKeySelect", "kKeySelectGEQ", 0);
    case Target::EffectUnit:
        return valueOf(values, "kBackupKeySelect", "kKeySelectEff", 0);
    case Target::SelectedChannel:
        break;
    }
    return valueOf(values, "kBackupKeySelect", "kKeySelectSelCh", 0);
}

Place placeOf(int kind, int selection)
{
    const KindTarget& row = kTargets[kind];
    if (row.target != Target::SelectedChannel)
        return {row.ownKind, selection, {}};
    Place place;
    // The last kind that starts at or below the selection wins, which relies on the first channels
    // rising in the order of the list. If the second kind started at 48 and the third at 64,
    // selection 50 would be channel 2 of the second.
    for (ChannelKind each : kChannelKinds) {
        if (selection >= kFirstChannels[each])
            place = {each, selection - kFirstChannels[each], {}};
    }
    const bool input = place.kind == kInput;
    if (row.side == Side::Inputs && !input)
        place.error = QObject::tr("This library is for input channels only");
    else if (row.side == Side::Outputs && input)
        place.error = QObject::tr("This library is for output channels only");
    return place;
}

/// The name of one of an entry's elements on the console, for the kind of channel that it goes to.
QString placedName(const QString& own, ChannelKind ownKind, ChannelKind kind)
{
    const QString prefix = QStringLiteral("k") + kKindNames[ownKind];
    // From input to mix, "kInputFader" becomes "kMixFader"; a name without the own prefix is kept
    // as it is.
    if (ownKind == kind || !own.startsWith(prefix))
        return own;
    return QStringLiteral("k") + kKindNames[kind] + own.mid(prefix.size());
}

/// The kind of channel of a channel element, or nothing for another element.
std::optional<ChannelKind> channelKindOf(const Element& element)
{
    // The patches are set-up data, and no channel's recall safe spares them.
    if (element.data != Data::Scene)
        return std::nullopt;
    // For inputs the channel count alone decides, and it is tested first; the output kinds need
    // the beginning of the name as well.
    if (element.channels == kChannelCounts[kInput])
        return kInput;
    for (ChannelKind each : {kMix, kMatrix, kStereo}) {
        if (element.channels == kChannelCounts[each] && element.name.startsWith(QStringLiteral("k") + kKindNames[each]))
            return each;
    }
    return std::nullopt;
}

bool matchesPart(std::span<const SafePart> parts, int mode, const Element& element, const QString& parameter)
{
    return std::ranges::any_of(parts, [&](const SafePart& part) {
        const QRegularExpression pattern(part.pattern);
        return (mode & (1 << part.bit)) &&
               (pattern.match(element.name).hasMatch() || pattern.match(parameter).hasMatch());
    });
}

/// The last number in a parameter's name counts its port from 1.
int portOf(const QString& parameter)
{
    static const QRegularExpression digits("(\\d+)$");
    const QRegularExpressionMatch match = digits.match(parameter);
    // A name that ends in 12 gives port 11, and one without a number at its end gives 0.
    return match.hasMatch() ? match.captured(1).toInt() - 1 : 0;
}

bool isSpared(const CellValues& values, Cell cell)
{
    const Element& element = catalogue().element(cell.element);
    const QString& parameter = element.parameters[size_t(cell.parameter)].name;
    if (const std::optional kind = channelKindOf(element)) {
        const QByteArray safe =
            *kind == kInput ? "kSetupRecallSafeIn" : QByteArray("kSetupRecallSafe") + kKindNames[*kind];
        // The switch governs the mode: a mode left set while the switch is off spares nothing.
        if (!valueOf(values, safe.constData(), "kRecallSafeOn", cell.channel))
            return false;
        const int mode = valueOf(values, safe.constData(), "kRecallSafeMode", cell.channel);
        return (mode & kWholeChannel) || matchesPart(*kind == kInput ? std::span<const SafePart>(kInputParts)
                                                                     : std::span<const SafePart>(kOutputParts),
                                                     mode, element, parameter);
    }
    for (const SafeUnit& unit : kSafeUnits) {
        if (!element.name.startsWith(QLatin1String(unit.prefix)))
            continue;
        const bool headAmp = QLatin1String(unit.prefix) == QLatin1String("kKW612");
        const int number = catalogue().findElement(QString::fromLatin1(unit.safe));
        // Only head amps have a safe for each port. If there are 48 safes and the element has 6
        // channels, each channel has 8 ports, and channel 2 with a parameter ending in 3 looks at
        // safe 2 * 8 + 2 = 18.
        const int ports = headAmp ? catalogue().element(number).channels / std::max(element.channels, 1) : 1;
        const int safe = unit.oneForAll ? 0 : cell.channel * ports + (headAmp ? portOf(parameter) : 0);
        if (valueOf(values, unit.safe, "kRecallSafeOn", safe))
            return true;
    }
    return false;
}

} // namespace

LibraryCells::Taken LibraryCells::take(int kind) const
{
    const CellValues& values = m_store.values();
    const Place place = placeOf(kind, selectionOf(kind, values));
    if (!place.error.isEmpty())
        return place.error;
    const Catalogue& cells = catalogue();
    Records taken;
    // The default cells serve as a template for which cells to take and how many channels of each;
    // their values are overwritten. The record keeps its own name, not the placed one, so that the
    // entry can later go to another kind of channel.
    for (DocumentContent::Record& record : defaultCells(kind)) {
        const int element = cells.findElement(placedName(record.element, kTargets[kind].ownKind, place.kind));
        Cell cell{element, cells.findParameter(element, record.parameter), std::max(place.channel, 0)};
        // A channel of another kind has only some of the parameters.
        if (!cells.contains(cell))
            continue;
        for (int& value : record.values) {
            value = values[cell];
            ++cell.channel;
        }
        taken.push_back(std::move(record));
    }
    return taken;
}

int LibraryCells::selection(int kind) const
{
    return selectionOf(kind, m_store.values());
}

QString LibraryCells::give(int kind, const Records& records, bool spareSafe, std::optional<int> at)
{
    Transaction change(m_store, Origin::Editor);
    // A given position replaces the selection but goes through the same check of sides, and a
    // refusal comes before any cell is set.
    const Place place = placeOf(kind, at.value_or(selectionOf(kind, change.values())));
    if (!place.error.isEmpty())
        return place.error;
    const Catalogue& cells = catalogue();
    for (const DocumentContent::Record& record : records) {
        const int element = cells.findElement(placedName(record.element, kTargets[kind].ownKind, place.kind));
        Cell cell{element, cells.findParameter(element, record.parameter), std::max(place.channel, 0)};
        for (const int value : record.values) {
            // Values beyond the target's last channel are dropped, as is a whole record whose
            // parameter the target lacks.
            if (!cells.contains(cell))
                break;
            // The safes are looked up by the placed cell, so they are those of the channel written
            // to, not of the one that the entry was taken from.
            if (!spareSafe || !isSpared(change.values(), cell))
                change.set(cell, value);
            ++cell.channel;
        }
    }
    return {};
}

void LibraryCells::markLast(int kind, int number)
{
    Transaction change(m_store, Origin::Editor);
    const Catalogue& cells = catalogue();
    // The library kind is the channel of these two cells. noteChange passes over a kind whose last
    // number is negative, so edits are flagged only once a number is noted here.
    change.set({Elements::kLibrary, cells.findParameter(Elements::kLibrary, u"kLibLast"), kind}, number);
    change.set({Elements::kLibrary, cells.findParameter(Elements::kLibrary, u"kLibEditFlag"), kind}, 0);
}

bool LibraryCells::isOfKind(int kind, int element)
{
    return holdsElement(kind, catalogue().element(element));
}

void LibraryCells::noteChange(Transaction& change, Cell cell)
{
    // By element number: the kinds whose entries hold it.
    static const std::vector<uint16_t> kindsOf = [] {
        // One bit for each kind: an element held by kinds 0 and 3 gets 1 + 8 = 9. The table is
        // built on the first call and has room for 16 kinds.
        std::vector<uint16_t> kinds(catalogue().elements().size());
        for (size_t element = 0; element < kinds.size(); ++element) {
            for (int kind = 0; kind < kLibraryKinds; ++kind)
                kinds[element] |= uint16_t(isOfKind(kind, int(element)) << kind);
        }
        return kinds;
    }();
    const uint16_t kinds = kindsOf[size_t(cell.element)];
    if (kinds == 0)
        return;
    static const int last = catalogue().findParameter(Elements::kLibrary, u"kLibLast");
    static const int edited = catalogue().findParameter(Elements::kLibrary, u"kLibEditFlag");
    for (int kind = 0; kind < kLibraryKinds; ++kind) {
        const Cell flag{Elements::kLibrary, edited, kind};
        // A flag that is already up is not set again, so a run of edits writes it once.
        if ((kinds & (1 << kind)) && change[{Elements::kLibrary, last, kind}] >= 0 && !change[flag])
            change.set(flag, 1);
    }
}

} // namespace Console
