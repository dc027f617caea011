/*
 * Decides whether a change of patch needs the user's consent, and words the question.
 * confirmChange looks up the names of the owner, both ports and the new port's present user,
 * weighs two preferences against takesSomethingAway, and asks with the wording of its PatchKind.
 * The subclasses supply the kind, the way to the owner's number and, where the common rule does
 * not fit, their own idea of what counts as a loss. The owner is a function that is called afresh
 * each time, because it can change while a question is open.
 */
#include "addons/common/PatchConfirmations.h"

#include "addons/common/CSearchablePopup.h"
#include "addons/common/Channels.h"
#include "interfaces/IPrefsQuery.h"
#include "memapi/MemoryAccess.h"
#include "utilities/Questions.h"
#include "widgets/controls/CPopup.h"

namespace NSPatchCommon {
namespace {

/// The names that a question is made of.
struct Change {
    QString channel;
    QString oldPort;
    QString newPort;
    std::optional<QString> user; ///< of the new port; none when that is free
};

QString translated(const char* text)
{
    // Free functions have no tr() of their own, so all the questions are looked up in the context
    // of TPatchConfirmation.
    return TPatchConfirmation::tr(text);
}

/// The questions of a patch that gives up the channel's present port.
QString cancelling(const Change& c, const char* portFree, const char* portInUse)
{
    // One arg() call with all the names replaces the places in a single pass, so a "%1" inside a
    // channel's name is not taken for a place. The texts given here must keep to this order: four
    // places for a free port, six for one in use.
    return !c.user ? translated(portFree).arg(c.channel, c.oldPort, c.newPort, c.channel)
                   : translated(portInUse).arg(c.channel, c.oldPort, c.newPort, *c.user, c.newPort, c.channel);
}

QString outputQuestion(const Change& c)
{
    return cancelling(
        c, "Change Patch?\n[%1] : %2 -> %3\n\nCancel the Existing %4 Output Patch.",
        "Change Patch?\n[%1] : %2 -> %3\n\n%4 Already Patched to %5\n\nCancel the Existing %6 Output Patch.");
}

QString inputQuestion(const Change& c)
{
    return translated("Change Patch?\n[%1] : %2 -> %3").arg(c.channel, c.oldPort, c.newPort);
}

QString directOutQuestion(const Change& c)
{
    return cancelling(
        c, "Change Patch?\n[DIR %1] : %2 -> %3\n\nCancel the Existing DIR %4 Patch.",
        "Change Patch?\n[DIR %1] : %2 -> %3\n\n%4 Already Patched to %5\n\nCancel the Existing DIR %6 Patch.");
}

QString insertInQuestion(const Change& c)
{
    // Here the port comes before its user, the reverse of the order in cancelling().
    return !c.user ? translated("Change Patch?\n[INS %1] : %2 -> %3").arg(c.channel, c.oldPort, c.newPort)
                   : translated("Change Patch?\n[INS %1] : %2 -> %3\n\n%4 Already Patched to %5")
                         .arg(c.channel, c.oldPort, c.newPort, c.newPort, *c.user);
}

QString insertOutQuestion(const Change& c)
{
    return cancelling(
        c, "Change Patch?\n[INS %1] : %2 -> %3\n\nCancel the Existing INS %4 Patch.",
        "Change Patch?\n[INS %1] : %2 -> %3\n\n%4 Already Patched to %5\n\nCancel the Existing INS %6 Patch.");
}

/// Names the point that the insert moves to as an input of the GEQ.
QString geqQuestion(const Change& c)
{
    // "IN " goes in after the first four characters, so "ABCD5" would read "ABCDIN 5".
    constexpr int kPointNameLength = 4;
    return !c.user
               ? translated("Change Patch?\n[%1] : %2 -> %3").arg(c.channel, c.oldPort, c.newPort)
               : translated("Change Patch?\n[%1] : %2 -> %3\n\n%4 Already Patched to %5")
                     .arg(c.channel, c.oldPort, c.newPort, *c.user, QString(c.newPort).insert(kPointNameLength, "IN "));
}

QString effectOutQuestion(const Change& c)
{
    return cancelling(c, "Change Patch?\n[%1] : %2 -> %3\n\nCancel the Existing %4 Patch.",
                      "Change Patch?\n[%1] : %2 -> %3\n\n%4 Already Patched to %5\n\nCancel the Existing %6 Patch.");
}

} // namespace

struct PatchKind {
    Table::Id portTable;
    std::span<const PortRange> ranges; ///< the ports of that table which only one source can feed
    QString (*question)(const Change&);
    /// Names what feeds the new port where the source table has no name for it.
    const char* unnamedUser = "";
};

namespace {

// The channel kinds add up to 100, so owners 0 to 99 are channels and 100 is the first special
// one.
constexpr int kFirstSpecialOwner = Channels::kOverallCount;

// Slot outputs take values 57 to 120, effect inputs 121 to 136 and two-track outputs 149 to 154.
// Values outside these, such as 137 to 148, count as free.
constexpr PortRange kOutputRanges[] = {{kSlotOutputs, 57}, {kEffectInputs, 121}, {kTwoTrackOutputs, 149}};
constexpr PortRange kDirectOutRanges[] = {{kSlotOutputs, 1}, {kTwoTrackOutputs, 65}};
constexpr PortRange kInsertInRanges[] = {{kGeqInputs, 137}};
// Each range starts right after the one before: 64 slot outputs from 1, 16 effect inputs from 65,
// 12 GEQ inputs from 81 and 6 two-track outputs from 93.
constexpr PortRange kInsertOutRanges[] = {
    {kSlotOutputs, 1}, {kEffectInputs, 65}, {kGeqInputs, 81}, {kTwoTrackOutputs, 93}};

constexpr PortRange kGeqInsertRanges[] = {
    {kInputInsertReturns, 1}, {kOutputInsertReturns, 57}, {kMonitorInsertReturns, 93}};

constexpr PatchKind kOutputPatch{Table::InputPorts, kOutputRanges, outputQuestion};
// Without ranges portUser finds no user, so the new port never counts as in use, and the question
// has no place for one.
constexpr PatchKind kInputPatch{Table::InputPorts, {}, inputQuestion};
constexpr PatchKind kDirectOutPatch{Table::DirectOutPorts, kDirectOutRanges, directOutQuestion};
constexpr PatchKind kInsertInPatch{Table::InputPorts, kInsertInRanges, insertInQuestion, "NONE"};
constexpr PatchKind kInsertOutPatch{Table::InsertSendPorts, kInsertOutRanges, insertOutQuestion};
constexpr PatchKind kGeqInsertPatch{Table::GeqSources, kGeqInsertRanges, geqQuestion, "NONE"};

// What feeds an effect output's destination: an input's patch, or an insert's return.
constexpr PortRange kEffectOutRanges[] = {
    {kInputPatches, 1}, {kInputInsertReturns, 65}, {kOutputInsertReturns, 121}, {kMonitorInsertReturns, 157}};

constexpr PatchKind kEffectInPatch{Table::EffectInputSources, {}, inputQuestion};
constexpr PatchKind kEffectOutPatch{Table::EffectOutputTargets, kEffectOutRanges, effectOutQuestion, "NONE"};

/// "FXIN 3L": the unit from 1 and the side of the popup's cell. Empty before the popup is bound to a unit.
QString effectPortName(const char* kind, const CPopup& popup)
{
    constexpr int kUnits = 8;
    if (popup.channel < 0 || popup.channel >= kUnits)
        return {};
    return QStringLiteral("%1 %2%3").arg(kind).arg(popup.channel + 1).arg(popup.parameter == 0 ? 'L' : 'R');
}

} // namespace

TPatchConfirmation::TPatchConfirmation(const PatchKind& kind, IMemAPI* memory, QObject* parent,
                                       std::function<int()> owner)
    : QObject(parent), m_memory(memory), m_owner(std::move(owner)), m_kind(kind)
{
}

// The popup is captured as a bare pointer and read at each call, so it has to live as long as
// questions can be asked.
TPatchConfirmation::TPatchConfirmation(const PatchKind& kind, IMemAPI* memory, QObject* parent, CSearchablePopup* owner)
    : TPatchConfirmation(kind, memory, parent, [owner] { return owner->currentValue(); })
{
}

HRESULT TPatchConfirmation::confirmChange(CPopup*, int oldValue, int newValue)
{
    IPrefsQuery* preferences = m_memory ? m_memory->MAPI_prefs() : nullptr;
    // Without memory or preferences the change goes through unasked. The overrides called further
    // down rely on this check when they use m_memory.
    if (!preferences)
        return S_OK;
    const int channel = textChannel();
    std::optional<QString> user = portUser(*m_memory, m_kind.ranges, newValue, channel);
    // A user with an empty name is still a user: the port stays in use and only the wording falls
    // back to the kind's substitute.
    if (user && user->isEmpty())
        user = m_kind.unnamedUser;
    const Change change{ownerName(), valueText(*m_memory, m_kind.portTable, oldValue, 0, channel),
                        valueText(*m_memory, m_kind.portTable, newValue, 0, channel), user};
    // The first preference asks about every change, the second only about one that takes something
    // away.
    const bool ask = preferences->GetPreference(PrefConfirmPatchChange).toBool() ||
                     (preferences->GetPreference(PrefConfirmPatchInUse).toBool() &&
                      takesSomethingAway(oldValue, newValue, change.user.has_value()));
    if (!ask)
        return S_OK;

    // The desk may select another channel while the question is open, and the answer was not given for that one.
    const QPointer alive(this);
    const int owner = m_owner();
    const bool yes =
        NS_Utilities::askYesNo(qobject_cast<QWidget*>(parent()), tr("Confirmation"), m_kind.question(change));
    // `alive` is tested before m_owner(), which is a member and gone if this object was destroyed
    // during the question. A yes given for another owner counts as no.
    return yesOrNo(yes && alive && m_owner() == owner);
}

bool TPatchConfirmation::takesSomethingAway(int oldValue, int, bool newPortInUse) const
{
    // Giving up a present port is a loss even when the new value is 0, so a plain disconnection
    // asks as well.
    return oldValue > 0 || newPortInUse;
}

int TPatchConfirmation::textChannel() const
{
    return m_owner();
}

int GEQPatchIConfirmUserAction::textChannel() const
{
    // Reads the owner as a signed 16-bit number: 65535 becomes -1.
    return int16_t(m_owner());
}

int EffectInPatchConfirm::textChannel() const
{
    return m_owner();
}

int EffectOutPatchConfirm::textChannel() const
{
    return m_owner();
}

QString TPatchConfirmation::ownerName() const
{
    const int owner = m_owner();
    return valueText(*m_memory, Table::ChannelLabel, owner, 0, owner);
}

OutPatchIConfirmUserAction::OutPatchIConfirmUserAction(IMemAPI* memory, QObject* parent, CSearchablePopup* owner)
    : TPatchConfirmation(kOutputPatch, memory, parent, owner)
{
}

QString OutPatchIConfirmUserAction::ownerName() const
{
    // The unsigned cast lets one comparison reject both ends: owner 100 is index 0, while owner 99
    // gives -1, which wraps to a huge number and falls through to the channel's label.
    const auto special = size_t(m_owner() - kFirstSpecialOwner);
    return special < specialPortNames.size() ? tr(specialPortNames[special]) : TPatchConfirmation::ownerName();
}

InPatchIConfirmUserAction::InPatchIConfirmUserAction(IMemAPI* memory, QObject* parent, CPopup* popup)
    : TPatchConfirmation(kInputPatch, memory, parent, [popup] { return int(popup->channel); })
{
    // Resolved once here; takesSomethingAway then reads the cell of whichever channel the popup is
    // on.
    if (memory)
        memory->MAPI_resolveAddressTable(m_inputPatch);
}

bool InPatchIConfirmUserAction::takesSomethingAway(int, int newValue, bool) const
{
    const AddressTableEntry& patch = m_inputPatch[0];
    // Goes by what the channel's cell holds now and not by the old value passed in. Choosing 0 is
    // no loss.
    return newValue != 0 && m_memory->MAPI_getValue(patch.element, patch.parameter, m_owner(), 0, nullptr) != 0;
}

DirectOutIConfirmUserAction::DirectOutIConfirmUserAction(IMemAPI* memory, QObject* parent, CSearchablePopup* owner)
    : TPatchConfirmation(kDirectOutPatch, memory, parent, owner)
{
}

InsertInIConfirmUserAction::InsertInIConfirmUserAction(IMemAPI* memory, QObject* parent, CSearchablePopup* owner)
    : TPatchConfirmation(kInsertInPatch, memory, parent, owner)
{
}

bool InsertInIConfirmUserAction::takesSomethingAway(int oldValue, int newValue, bool newPortInUse) const
{
    // Going from a port to none, or from none to a free port, is no loss here: 5 to 0 passes, 5 to
    // 7 asks.
    return (oldValue > 0 && newValue > 0) || newPortInUse;
}

InsertOutIConfirmUserAction::InsertOutIConfirmUserAction(IMemAPI* memory, QObject* parent, CSearchablePopup* owner)
    : TPatchConfirmation(kInsertOutPatch, memory, parent, owner)
{
}

GEQPatchIConfirmUserAction::GEQPatchIConfirmUserAction(IMemAPI* memory, QObject* parent, CSearchablePopup* owner)
    : TPatchConfirmation(kGeqInsertPatch, memory, parent, owner)
{
}

bool GEQPatchIConfirmUserAction::takesSomethingAway(int oldValue, int newValue, bool newPortInUse) const
{
    // Any new value but 0 counts, negative ones included, where the insert return above wants a
    // positive one.
    return (oldValue > 0 && newValue != 0) || newPortInUse;
}

QString GEQPatchIConfirmUserAction::ownerName() const
{
    // Owners count from 0 and the names from 1, so owner 0 is GEQ1.
    return tr("GEQ%1").arg(int16_t(m_owner()) + 1);
}

EffectInPatchConfirm::EffectInPatchConfirm(IMemAPI* memory, QObject* parent, CPopup* popup)
    : TPatchConfirmation(kEffectInPatch, memory, parent, [popup] { return int(popup->channel); }), m_popup(popup)
{
}

bool EffectInPatchConfirm::takesSomethingAway(int, int newValue, bool) const
{
    // Reads the popup's own cell, since the channel alone gives the unit but not which of its two
    // sides is meant.
    return newValue != 0 && readValue(*m_memory, m_popup->address()) != 0;
}

QString EffectInPatchConfirm::ownerName() const
{
    return effectPortName("FXIN", *m_popup);
}

EffectOutPatchConfirm::EffectOutPatchConfirm(IMemAPI* memory, QObject* parent, CPopup* popup)
    : TPatchConfirmation(kEffectOutPatch, memory, parent, [popup] { return int(popup->channel); }), m_popup(popup)
{
}

bool EffectOutPatchConfirm::takesSomethingAway(int oldValue, int newValue, bool newPortInUse) const
{
    // Choosing 0 takes nothing away, whatever was there: 3 to 0 passes, while the common rule
    // would ask.
    return newValue != 0 && (oldValue > 0 || newPortInUse);
}

QString EffectOutPatchConfirm::ownerName() const
{
    return effectPortName("FXOUT", *m_popup);
}

} // namespace NSPatchCommon
