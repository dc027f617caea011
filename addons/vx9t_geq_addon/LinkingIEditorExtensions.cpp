/*
 * Walks the user through making or breaking the link of two neighbouring GEQ units. run() derives
 * the pair from either of its units and binds one notifier to the link value of each. The first
 * unit's value then decides between a question that breaks the link and the dialog that makes one.
 * A link is the same nonzero pair number in both units, and 0 in both when it is broken.
 */
#include "addons/vx9t_geq_addon/LinkingIEditorExtensions.h"

#include "memapi/CSimpleNotifier.h"
#include "utilities/Questions.h"

#include <QPointer>

namespace {

AddressTableEntry s_geqElement[] = {{"kGEQ"}, {}};

/// What Reset Both writes to each unit before the link, in this order: parameter and value.
struct ResetWrite {
    short parameter;
    int value;
};
constexpr ResetWrite kResetWrites[] = {{2, 1}, {3, 0}, {1, 0}};

} // namespace

LinkingIEditorExtensions::LinkingIEditorExtensions(QWidget* parent, const char* name)
    : Linking(parent, name), TPairDialogExtensions(*this, "FEkGEQ/kGEQLink")
{
}

void LinkingIEditorExtensions::run(int16_t unit)
{
    IMemAPI& memory = *memApi();
    // An element of -1 counts as not yet resolved. The table is static, so later runs reuse the
    // result.
    if (s_geqElement[0].element == -1)
        memory.MAPI_resolveAddressTable(s_geqElement);
    const short element = s_geqElement[0].element;
    if (unit < 0 || unit >= memory.MAPI_channelCount(element, nullptr))
        return;

    // Clearing the lowest bit gives the even unit: 4 and 5 both lead to first 4, second 5 and pair
    // 3, shown as GEQ5 and GEQ6.
    const int first = unit & ~1;
    const int second = first + 1;
    const int pair = (first + 2) / 2;
    const QString firstName = tr("GEQ%1").arg(first + 1);
    const QString secondName = tr("GEQ%1").arg(second + 1);
    showPair(firstName, secondName);

    // exec() runs an event loop in which this object can be destroyed, so its members and
    // notifiers may be touched afterwards only while this guard holds.
    const QPointer alive(this);
    const QPointer firstLink(new CSimpleNotifier(this));
    const QPointer secondLink(new CSimpleNotifier(this));
    for (const auto& [link, channel] : {std::pair(firstLink, first), std::pair(secondLink, second)}) {
        link->setNamedAddress(m_address);
        memory.MAPI_bindProxyChannel(link, channel);
    }

    if (firstLink->getValue() != 0) {
        const bool yes = NS_Utilities::askYesNo(parentWidget(), tr("CONFIRMATION"),
                                                tr("Break Link? (%1-%2)").arg(firstName, secondName));
        if (yes && alive) {
            firstLink->setValue(0);
            secondLink->setValue(0);
        }
    } else if (exec() == QDialog::Accepted && alive) {
        memory.MAPI_flushUndoBuffers();
        if (choice() == kResetBoth) {
            // The parameter is the outer loop, so both units get one parameter before either gets
            // the next.
            for (const ResetWrite& write : kResetWrites) {
                for (const int channel : {first, second})
                    memory.MAPI_setValue(element, write.parameter, short(channel), write.value,
                                         memory.MAPI_changeTag(nullptr), 1);
            }
        }
        // The two directions write the same values and differ only in which unit gets its number
        // first, so the order must stay.
        if (choice() == kRightToLeft) {
            secondLink->setValue(pair);
            firstLink->setValue(pair);
        } else if (choice() == kLeftToRight || choice() == kResetBoth) {
            firstLink->setValue(pair);
            secondLink->setValue(pair);
        }
    }
    if (alive) {
        delete firstLink;
        delete secondLink;
    }
}
