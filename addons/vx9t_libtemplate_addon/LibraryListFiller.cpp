#include "addons/vx9t_libtemplate_addon/LibraryListFiller.h"

#include "addons/vx9t_libtemplate_addon/CLibTemplateListItem.h"
#include "widgets/controls/list/CListWidge.h"

void LibraryListFiller::fill(int kind)
{
    if (!memApi || !list)
        return;
    list->setContentType(kind);
    fillRows(*list, memApi, kind, probe(*list, memApi, kind, kind), nullptr);
}

LibraryListFiller::Range LibraryListFiller::probe(CListWidge& list, IMemAPI* memApi, int kind, int rangeProbe)
{
    // The probe joins the list when it is made, so it must be gone before the rows come.
    const std::unique_ptr<CLibTemplateListItem> row(new CLibTemplateListItem(0, &list, memApi, false));
    row->kind = kind;
    Range range;
    range.firstInFile = row->firstEntryNumberInFile(kind);
    range.last = row->lastEntryNumber(rangeProbe);
    range.first = row->firstEntryNumber(rangeProbe);
    return range;
}

void LibraryListFiller::fillRows(CListWidge& list, IMemAPI* memApi, int kind, Range rows, CLibTemplateFile* file)
{
    // Each new row goes to the top, so the last comes first.
    for (int number = rows.last; number >= rows.first; --number) {
        auto* row = new CLibTemplateListItem(number, &list, memApi, !list.getDoCentreSel());
        row->kind = kind;
        row->fileEntry = file != nullptr;
        row->setupCells(number);
        row->owningFile = file;
        list.insertItem(row);
    }
}
