#include "addons/vx9t_libtemplate_addon/LibraryListFiller.h"

#include "addons/vx9t_libtemplate_addon/CLibTemplateListItem.h"
#include "widgets/controls/list/CListWidge.h"

void LibraryListFiller::fill(int kind)
{
    if (!memApi || !list)
        return;
    list->setContentType(kind);
    int first = 0;
    int last = 0;
    {
        // The probe joins the list when it is made, so it must be gone before the rows come.
        const std::unique_ptr<CLibTemplateListItem> probe(new CLibTemplateListItem(0, list, memApi, false));
        probe->kind = kind;
        last = probe->lastEntryNumber(kind);
        first = probe->firstEntryNumber(kind);
    }
    // Each new row goes to the top, so the last comes first.
    for (int number = last; number >= first; --number) {
        auto* row = new CLibTemplateListItem(number, list, memApi, !list->getDoCentreSel());
        row->fileEntry = false;
        row->kind = kind;
        row->setupCells(number);
        list->insertItem(row);
    }
}
