/*
 * Fills the list with event rows between two blocks of blank ones, then keeps selection and
 * validity in step with the console. fillEventList() needs `memory` and `list` set beforehand. It
 * adds the lower blanks and the events, and a timer later runs bringTopItemIntoView(), which adds
 * the upper blanks and creates the notifiers. From then on the two slots work on whatever rows the
 * list holds.
 */
#include "addons/vx9t_libtemplate_addon/CEventListMemMemApi.h"

#include "addons/vx9t_libtemplate_addon/CEventListListItem.h"
#include "memapi/CSimpleNotifier.h"
#include "widgets/controls/list/CListWidge.h"

#include <QTimer>

namespace {

constexpr int kBlankRows = 50;
// Rows compare by number, so 10000 sorts after the last event, 999, and -1 before the first, 0.
// Blank rows thus stay at the two ends.
constexpr int kBlankBelow = 10000;
constexpr int kBlankAbove = -1;
constexpr int kSetupDelay = 5; // ms

// Blank rows are of the same class as event rows, so the cast alone would let them through.
CEventListListItem* asEvent(CListWidgeItem* row)
{
    auto* event = dynamic_cast<CEventListListItem*>(row);
    return event && !event->getDummyItem() ? event : nullptr;
}

} // namespace

void CEventListMemMemApi::fillEventList(int)
{
    if (!memory || !list)
        return;
    {
        // The probe joins the list when it is made, and must not stay in it.
        const std::unique_ptr<CEventListListItem> probe(new CEventListListItem(0, list, memory));
        probe->kind = 0;
        last = probe->lastEntryNumber(0);
        first = probe->firstEntryNumber(0);
    }
    addBlankRows(kBlankBelow, kBlankRows);
    // Numbers for which the console gives no object get no row, so the list can have gaps.
    for (int number = last; number >= first; --number) {
        QObject* scene = nullptr;
        if (memory->MAPI_libraryObject(0, short(number), &scene, nullptr, false, 0) != S_OK)
            continue;
        auto* row = new CEventListListItem(number, list, memory);
        row->kind = 0;
        row->setupCells(number);
        list->insertItem(row);
    }
    // The next step measures the height of a row and of the list, so it is left to the event loop
    // instead of being called from here.
    QTimer::singleShot(kSetupDelay, this, &CEventListMemMemApi::bringTopItemIntoView);
}

void CEventListMemMemApi::addBlankRows(int number, int visible)
{
    // All fifty rows are made whatever `visible` says, and those beyond it are only hidden.
    for (int index = 0; index < kBlankRows; ++index) {
        auto* row = new CEventListListItem(number, list, memory);
        row->setDummyItem(true);
        list->insertItem(row);
        row->setHidden(index >= visible);
    }
}

void CEventListMemMemApi::bringTopItemIntoView()
{
    if (!list || !list->firstChild() || !memory)
        return;
    // The lower limit of 1 keeps a row without height from causing a division by zero. With 400
    // visible and rows of 20, `half` is 10, so 10 blanks show and 40 are hidden.
    const int rowHeight = std::max(1, list->itemRect(list->firstChild()).height());
    const int half = list->visibleHeight() / rowHeight / 2;
    addBlankRows(kBlankAbove, half);
    m_current =
        CSimpleNotifier::Create(*memory, this, "00kSetupTCEventSetting/kTCEventNow", 0, SLOT(slotCurrItem(int)));
    m_valid = CSimpleNotifier::Create(*memory, this, "00kSetupTCEventSetting/kTCEventNumValid", 0,
                                      SLOT(slotValidStartItem(int)));
}

void CEventListMemMemApi::slotCurrItem(int event)
{
    if (!list)
        return;
    // The old selection goes first, so an event without a row leaves nothing selected.
    for (CListWidgeItem* row : list->selectedRows())
        list->setSelected(row, false);
    for (CListWidgeItem* row : list->rows()) {
        if (asEvent(row) && row->number() == event) {
            list->setSelected(row, true);
            return;
        }
    }
}

void CEventListMemMemApi::slotValidStartItem(int count)
{
    if (!list)
        return;
    for (CListWidgeItem* row : list->rows()) {
        // The count is one past the last valid number: 3 makes events 0, 1 and 2 valid. Zero or a
        // negative count makes none valid.
        if (CEventListListItem* event = asEvent(row))
            event->setEventValid(count >= 0 && event->number() < count);
    }
}
