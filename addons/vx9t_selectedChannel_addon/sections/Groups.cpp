/*
 * Shows and edits which DCA and mute groups the channel belongs to. Each of the two assignments is
 * one word with a bit per button, and an AssignGroup keeps the row of buttons together with the
 * notifier for that word. A change on the console runs from the notifier through showBits to the
 * buttons; a click runs from the buttons through writeAssignment back to the notifier. The buttons
 * must be built before the notifiers are created, since the click connections are made by walking
 * the button rows.
 */
#include "addons/common/forms/CSection.h"
#include "addons/vx9t_selectedChannel_addon/ChannelAddresses.h"
#include "addons/vx9t_selectedChannel_addon/FormGrid.h"
#include "addons/vx9t_selectedChannel_addon/selectedChannel.h"
#include "utilities/Theme.h"

using namespace Form;

namespace {

/// Only the DCAs after these take outputs.
constexpr int kInputOnlyDcas = 6;

ButtonRow addAssignLine(const Builder& form, QWidget* section, const QString& prefix, int y, const char* caption,
                        const char* image)
{
    auto* group = add<QFrame>(section, prefix + "Group", {6, y, 192, 16});
    addCaption(group, prefix + "Text", {0, 0, 30, 16}, caption, Qt::AlignLeft);
    return form.addNumberedSwitches(group, prefix + "_%1", {34, 0}, image);
}

// The first button shows bit 0. A word of 5, binary 101, lights the first and third buttons and
// turns the rest off.
void showBits(const ButtonRow& buttons, int bits)
{
    for (int bit = 0; COnOffButton * button : buttons)
        button->setOn(bits >> bit++ & 1);
}

} // namespace

void selectedChannel::buildGroups()
{
    CSection* section = addSection("assignGroup", Grid::kGroups, "GROUPS", Theme::kAmber);
    m_dca.buttons = addAssignLine(*this, section, "dca", 25, "DCA", "amber_%1");
    m_mute.buttons = addAssignLine(*this, section, "mute", 49, "MUTE", "red_%1");
    // Takes the first six buttons, so the row must have at least that many. Hidden buttons keep
    // their place in the row, and so the bit numbers of the later DCAs do not shift.
    for (COnOffButton* button : std::span(m_dca.buttons).first(kInputOnlyDcas))
        showFor(kInputSide, {button});
}

// These connect clicked(), because toggled() would also report what the console shows.

void selectedChannel::createDCANotifier(IMemAPI* memory)
{
    // Calling this a second time would connect each button again, and a click would then write
    // twice.
    for (COnOffButton* button : m_dca.buttons)
        connect(button, &QAbstractButton::clicked, this, &selectedChannel::syncDCAGroup);
    m_dca.notifier = followCell(this, *memory, allKinds("DCA", "kDCAAssign"), 0, &selectedChannel::DCAMuteGroupChanged);
}

void selectedChannel::createMuteNotifier(IMemAPI* memory)
{
    for (COnOffButton* button : m_mute.buttons)
        connect(button, &QAbstractButton::clicked, this, &selectedChannel::syncMuteGroup);
    m_mute.notifier = followCell(this, *memory,
                                 Channels::byPart({"kInputMute/kMuteAssign", "kMixGroup/kMuteAssign",
                                                   "kMatrixGroup/kMuteAssign", "kStereoGroup/kMuteAssign"}),
                                 0, &selectedChannel::MuteGroupChanged);
}

void selectedChannel::DCAMuteGroupChanged(int bits)
{
    showBits(m_dca.buttons, bits);
}

void selectedChannel::MuteGroupChanged(int bits)
{
    showBits(m_mute.buttons, bits);
}

void selectedChannel::syncDCAGroup()
{
    writeAssignment(m_dca);
}

void selectedChannel::syncMuteGroup()
{
    writeAssignment(m_mute);
}

// Inverse of showBits: rebuilds the whole word from the buttons, so first and third on gives 1 | 4
// = 5. Bits above the last button are written as 0.
void selectedChannel::writeAssignment(const AssignGroup& group)
{
    // Without a memory interface or a notifier there is nowhere to write, and the click changes
    // nothing but the button.
    if (!memAPI() || !group.notifier)
        return;
    int bits = 0;
    for (int bit = 0; const COnOffButton* button : group.buttons)
        bits |= int(button->isOn()) << bit++;
    // Has to come before setValue, while the old word is still there to be saved for undo.
    memAPI()->MAPI_save4undo(group.notifier);
    // The notifier is bound to the shown channel's word.
    group.notifier->setValue(bits);
}
