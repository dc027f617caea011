/*
 * Makes or breaks the pair of the channel given to run, whichever of the two it is. The pair
 * flag's present value decides which question is asked, and the answer is carried out through the
 * memory interface and both channels' flags. The flags are bound for the length of one run and
 * released when it returns.
 */
#include "addons/vx9t_surround_addon/PairingIEditorExtensions.h"

#include "memapi/CSimpleNotifier.h"
#include "memapi/IMemAPI.h"
#include "utilities/Questions.h"

#include <memory>

namespace {

constexpr int16_t kPairMode = 142;
constexpr int kPairModeBlock = 48;
/// Channels are named in the paired numbering under this pair mode.
constexpr int kPairedNumbering = 1;
constexpr int kChannelNames = 23;

/// A notifier of the pair flag of one channel, or null where the address does not resolve for it.
std::unique_ptr<CSimpleNotifier> pairFlag(IMemAPI& memory, const QString& address, int channel)
{
    // The address goes in before the binding, and the caller owns the result.
    auto flag = std::make_unique<CSimpleNotifier>();
    flag->setNamedAddress(address);
    memory.MAPI_bindProxyChannel(flag.get(), channel);
    return flag->isConnected() ? std::move(flag) : nullptr;
}

} // namespace

PairingIEditorExtensions::PairingIEditorExtensions(QWidget* parent, const char* name)
    : Pairing(parent, name), TPairDialogExtensions(*this, "FEkInputPair/kPair")
{
}

QString PairingIEditorExtensions::nameOf(int channel, bool pairedNumbering)
{
    QString name;
    const int index = m_nameOffset + channel;
    memApi()->MAPI_valueToText(index, kChannelNames, &name, nullptr, index, pairedNumbering ? 1 : 0, 0, 0);
    return name;
}

void PairingIEditorExtensions::run(int16_t channel)
{
    IMemAPI& memory = *memApi();
    if (!pairFlag(memory, m_address, channel))
        return;
    // The mode is kept per block of 48 channels: channel 50 reads entry 50 / 48 = 1.
    const bool pairedNumbering =
        memory.MAPI_getValue(kPairMode, 0, int16_t(channel / kPairModeBlock), 0, nullptr) == kPairedNumbering;
    const int a = channel - channel % 2;
    const QString nameA = nameOf(a, pairedNumbering);
    const QString nameB = nameOf(a + 1, pairedNumbering);
    showPair(nameA, nameB);

    const std::unique_ptr asked = pairFlag(memory, m_address, channel);
    const std::unique_ptr partner = pairFlag(memory, m_address, channel % 2 ? channel - 1 : channel + 1);
    if (!asked || !partner)
        return;
    // A is the even channel and B the odd one. For channel 5 the partner is 4, so flagA is the
    // partner and flagB the asked one.
    CSimpleNotifier& flagA = channel % 2 ? *partner : *asked;
    CSimpleNotifier& flagB = channel % 2 ? *asked : *partner;
    const int16_t element = asked->element;
    // Both questions wait for the user, and this dialog may be deleted meanwhile; no member may be
    // touched before this is tested.
    const QPointer alive(this);

    if (asked->getValue() == 1) {
        const QString text = QString("Break Pair? (%1-%2)").arg(nameA, nameB);
        if (!NS_Utilities::askYesNo(parentWidget(), tr("CONFIRMATION"), text) || !alive)
            return;
        flagA.setValue(0);
        flagB.setValue(0);
        memory.MAPI_breakPair(element, int16_t(flagA.channel), int16_t(flagB.channel));
        return;
    }
    if (exec() != Accepted || !alive || choice() == kNone)
        return;
    // A reset of both also runs from A to B; the last argument of MAPI_makePair tells it from a
    // copy.
    const bool fromB = choice() == kRightToLeft;
    CSimpleNotifier& from = fromB ? flagB : flagA;
    CSimpleNotifier& to = fromB ? flagA : flagB;
    memory.MAPI_makePair(element, int16_t(from.channel), int16_t(to.channel), choice() == kResetBoth);
    flagA.setValue(1);
    flagB.setValue(1);
    memory.MAPI_flushUndoBuffers();
}
