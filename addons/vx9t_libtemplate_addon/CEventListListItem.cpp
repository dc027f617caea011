/*
 * Builds and updates the cells of an event row. The row carries two numbers: its number cell keeps
 * the event's, while libraryNumber starts with the same value and is moved by linkScene() to the
 * scene, from whose entry the title is then read. Two conditions decide what is enabled, the event
 * being valid and a scene being linked, and they may arrive in either order.
 */
#include "addons/vx9t_libtemplate_addon/CEventListListItem.h"

#include "addons/vx9t_libtemplate_addon/CItemElemId.h"
#include "addons/vx9t_libtemplate_addon/CItemElemNonLibId.h"
#include "addons/vx9t_libtemplate_addon/CItemElemNonLibTrigger.h"
#include "addons/vx9t_libtemplate_addon/CItemElemSring.h"
#include "widgets/controls/list/CListWidge.h"

namespace {

// The constants tell the cells which table and which parameter of the event element they show.
constexpr int kEventTable = 236;
constexpr int kTimeParameter = 0;
constexpr int kSceneParameter = 1;

} // namespace

QPixmap CEventListListItem::cellPixmap(int column, bool selected)
{
    CBaseListItemElem* shown = cell(column);
    return shown && !shown->hasText(0) ? shown->pixmap(selected) : QPixmap();
}

void CEventListListItem::setupCells(int number)
{
    m_setupNumber = number;
    libraryNumber = number;
    auto* id = new CItemElemId(kNumber, this, number, {}, "%03d");
    insertCell(kNumber, id);
    id->setValue(number);
    CBaseListItemElem* cells[] = {
        new CItemElemNonLibTrigger(kTrigger, this, "FEkSetupTCEvent/kTCEventTime", kEventTable, kTimeParameter, number),
        new CItemElemNonLibId(kScene, this, "FEkSetupTCEvent/kTCEventSceneNumber", kEventTable, kSceneParameter,
                              number),
        new CItemElemSring(kTitle, this, "lib_title"),
    };
    // The cells other than the number start disabled to match m_valid, which is false at first.
    // setEventValid() acts only on a change, so it would not put a different start right.
    for (CBaseListItemElem* each : cells) {
        each->setEnabled(false);
        insertCell(each->column, each);
    }
}

void CEventListListItem::setEventValid(bool valid)
{
    if (valid != m_valid) {
        m_valid = valid;
        for (int column : {kNumber, kTrigger, kScene, kTitle}) {
            if (CBaseListItemElem* each = cell(column))
                each->setEnabled(column == kNumber || valid);
        }
        // A valid event that recalls no scene still shows none.
        if (valid && libraryNumber == -1)
            enableScene(false);
    }
    // The repaint is done even without a change of validity.
    if (CListWidge* list = listView())
        list->repaintItem(this);
}

void CEventListListItem::linkScene(int scene)
{
    if (getDummyItem())
        return;
    // The title cell reads through the row, so moving the row to the scene is enough to change the
    // title. With -1 the kept object is dropped and the title has nothing to read.
    setLibraryNumber(scene);
    if (scene == -1)
        enableScene(false);
    else if (m_valid)
        enableScene(true);
    if (CListWidge* list = listView())
        list->repaintItem(this);
}

void CEventListListItem::enableScene(bool on)
{
    for (int column : {kScene, kTitle}) {
        if (CBaseListItemElem* each = cell(column))
            each->setEnabled(on);
    }
}
