/*
 * Carries a user's change through to the cells that depend on it. write() fits the value to the
 * cell's type and then takes one of three ways: flattening an equaliser, the patch rules, or a
 * plain set that also reaches the partner of a pair and the coupled cells. Follow-up changes use
 * the Transaction directly, not write(), so that they do not set off one another. alignPair() and
 * loadEffect() change whole groups of cells and skip those rules.
 */
#include "console/memory/Rules.h"

#include "console/memory/PatchRules.h"
#include "console/model/EffectTypes.h"

namespace Console {
namespace {

/// Whether a pair shares the cell. The two sides always keep their own pans.
bool isMirrored(Cell cell)
{
    return cell.channel < catalogue().element(cell.element).mirroring.channels &&
           catalogue().parameterOf(cell).type.table != Table::Pan;
}

bool isSharedByLinkedGeqs(int parameter)
{
    return parameter == Geq::kOn || parameter == Geq::kLimit || Geq::isGain(parameter);
}

bool bothHold(const Transaction& change, Cell cell, int value)
{
    return change[cell] == value && change[cell.partner()] == value;
}

// unit / 2 + 1 gives units 4 and 5 the same number, 3. A link holds only once both sides have it.
bool isLinkedGeq(const Transaction& change, int unit)
{
    return bothHold(change, {Elements::kGeq, Geq::kLink, unit}, unit / 2 + 1);
}

bool reachesPartner(const Transaction& change, Cell cell)
{
    if (cell.element == Elements::kGeq)
        return isSharedByLinkedGeqs(cell.parameter) && isLinkedGeq(change, cell.channel);
    return isMirrored(cell) &&
           bothHold(change, {catalogue().element(cell.element).mirroring.pairFlags, 0, cell.channel}, 1);
}

void setWithPartner(Transaction& change, Cell cell, int value)
{
    change.set(cell, value);
    if (reachesPartner(change, cell))
        change.set(cell.partner(), value);
}

bool isFlatTrigger(Cell cell)
{
    return cell.element == Elements::kGeq ? cell.parameter == Geq::kFlat
                                          : cell.parameter == Eq::kFlat && Elements::kEq.contains(cell.element);
}

// Sets each gain through setWithPartner(), so that a linked or paired channel goes flat too.
void flatten(Transaction& change, Cell trigger)
{
    const bool geq = trigger.element == Elements::kGeq;
    for (int parameter = 0; parameter < catalogue().element(trigger.element).parameterCount(); ++parameter) {
        if (geq ? Geq::isGain(parameter) : std::ranges::count(Eq::kGains, parameter) > 0)
            setWithPartner(change, trigger.withParameter(parameter), 0);
    }
    // The button that was pressed has to hear that it is off again, or it would work only once.
    change.set(trigger, 0);
    change.announce(trigger);
}

/// The unit that completes a link takes over the settings of the one that began it.
void joinGeq(Transaction& change, Cell link)
{
    for (int parameter = 0; parameter < Geq::kFirstGain + Geq::kBands; ++parameter) {
        if (const Cell cell = link.withParameter(parameter); isSharedByLinkedGeqs(parameter))
            change.set(cell, change[cell.partner()]);
    }
}

void applyCouplings(Transaction& change, Cell cell, int value)
{
    // The link value is already written, so this holds only if the other unit had it before;
    // `cell` is then the unit that joined second.
    if (cell.element == Elements::kGeq && cell.parameter == Geq::kLink && isLinkedGeq(change, cell.channel)) {
        joinGeq(change, cell);
    } else if (cell.element == Elements::kSetupDcaSafe) {
        change.set(cell.withElement(Elements::kSceneDcaSafe), value);
    } else if (cell.element == Elements::kKeySelect) {
        // Only channels in the range of the inputs have a counterpart in kInputChannel.
        if (cell.parameter == KeySelect::kChannel && value < kChannelCounts[kInput])
            change.set(cell.withParameter(KeySelect::kInputChannel), value);
        else if (cell.parameter == KeySelect::kInputChannel)
            change.set(cell.withParameter(KeySelect::kChannel), value);
    }
}

} // namespace

void write(Transaction& change, Cell cell, int value, int tag)
{
    const int accepted = change.values().typeOf(cell).accept(value);
    // Has to precede the early return below: a value that accept() turns into the stored one
    // changes nothing, yet the cell must be announced.
    if (accepted != value)
        change.announce(cell);

    // Tested before the comparison with the stored value, so a press takes effect whatever the
    // trigger holds. Writing 0 to a trigger flattens nothing.
    if (accepted != 0 && isFlatTrigger(cell)) {
        flatten(change, cell);
    } else if (accepted == change[cell]) {
        return;
    } else if (isPatch(cell)) {
        writePatch(change, cell, accepted, tag != kImportTag);
    } else {
        setWithPartner(change, cell, accepted);
        applyCouplings(change, cell, accepted);
    }
}

void alignPair(Transaction& change, int pairFlags, int from, int to, bool resetBoth)
{
    for (const Element& element : catalogue().elements()) {
        if (element.mirroring.pairFlags != pairFlags)
            continue;
        for (int parameter = 0; parameter < element.parameterCount(); ++parameter) {
            const Cell source{element.number, parameter, from};
            // Both channels have to lie in the mirrored range.
            if (!isMirrored(source) || !isMirrored(source.withChannel(to)))
                continue;
            // With resetBoth the source gets its default first, and the copy below passes it on.
            if (resetBoth)
                change.reset(source);
            change.set(source.withChannel(to), change[source]);
        }
    }
}

// Announces each cell it sets, changed or not.
void loadEffect(Transaction& change, int unit, int code)
{
    const Cell type{Elements::kEffect, Effect::kType, unit};
    change.set(type, rawEffectType(code));
    change.announce(type);
    for (int word = 0; word < Effect::kTitleWords; ++word) {
        const Cell title = type.withParameter(Effect::kTitle + word);
        change.set(title, nameWord(effectType(code).name, word));
        change.announce(title);
    }
    for (int index = 0; index < Effect::kSettings; ++index) {
        const Cell setting = type.withParameter(Effect::kFirstSetting + index);
        change.reset(setting);
        change.announce(setting);
    }
}

} // namespace Console
