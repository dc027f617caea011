/*
 * Builds the cells of a library row and passes changes on to the file that owns it. A new buffer,
 * a clear or a successful cell edit ends in markFileDirty(), and the file then shares its state
 * with the other windows of its kind. Loading or clearing a document also goes through
 * setBuffer(), so the file resets its dirty flag after the rows are written, not before.
 */
#include "addons/vx9t_libtemplate_addon/CLibTemplateListItem.h"

#include "addons/vx9t_libtemplate_addon/CBaseListItemElem.h"
#include "addons/vx9t_libtemplate_addon/CLibTemplateFile.h"
#include "addons/vx9t_libtemplate_addon/LibraryKinds.h"
#include "addons/vx9t_libtemplate_addon/SceneColumns.h"
#include "utilities/Questions.h"
#include "widgets/controls/list/CListWidge.h"

#include <cstdlib>

CLibTemplateListItem::CLibTemplateListItem(int number, CListWidge* list, IMemAPI* memApi, bool dragEnabled)
    : CBaseListItem(number, list, memApi)
{
    setDragEnabled(dragEnabled);
}

void CLibTemplateListItem::markFileDirty()
{
    if (owningFile)
        owningFile->markDirty();
}

void CLibTemplateListItem::setBuffer(const QByteArray& data)
{
    CBaseListItem::setBuffer(data);
    markFileDirty();
}

QString CLibTemplateListItem::clear()
{
    // Dropping an empty row clears the target, which changes the file as much as a drop with data does.
    const QString result = CBaseListItem::clear();
    markFileDirty();
    return result;
}

void CLibTemplateListItem::setupCells(int number)
{
    if (!setLibraryNumber(number))
        return;
    const std::span table = NSLibraryCommon::sceneCells();
    // Kinds other than the scene memory take only the first kCommonCells entries of the same
    // table, so the shared cells must stay at its front.
    const size_t count = kind == NSLibraryCommon::kSceneMemory ? table.size() : NSLibraryCommon::kCommonCells;
    for (size_t column = 0; column < count; ++column)
        insertCell(int(column), NSLibraryCommon::makeCell(table[column], int(column), this, number));
    if (kind == NSLibraryCommon::kOutputChannel && number == 0)
        setDragEnabled(false);
}

QRect CLibTemplateListItem::cellRect(int column)
{
    CListWidge* list = listView();
    const int width = list->columnWidth(column);
    if (width == 0)
        return {};
    // A column scrolled to the very left edge starts at 0, and its editor must still show.
    const int start = list->columnViewportPosition(column);
    const QRect row = list->itemRect(this);
    // QRect includes both corners: start 0 and width 50 cover 1 to 50, which is 50 pixels.
    return QRect(QPoint(start + 1, row.top()), QPoint(start + width, row.bottom())).translated(list->viewport()->pos());
}

int CLibTemplateListItem::hitSubColumn(int column, const QRect& rect, const QPoint& globalPos)
{
    CListWidge* list = listView();
    const QStringList widths = list->getSubWidths(uint(column)).split(':');
    if (widths.size() < 2)
        return 0;
    int x = list->mapToGlobal(rect.topLeft()).x();
    for (int sub = 0; sub < widths.size(); ++sub) {
        // "20.0" is 20 pixels and a set of flags.
        const int width = std::atoi(widths[sub].toLatin1().constData());
        // Both bounds are exclusive: with widths 20 and 30 from x 100, 110 gives 0 and 125 gives
        // 1, while 120 matches neither and falls back to 0.
        if (x < globalPos.x() && globalPos.x() < x + width)
            return sub;
        x += width;
    }
    return 0;
}

bool CLibTemplateListItem::doubleClicked(int column, const QPoint& globalPos)
{
    const QPointer<CListWidge> list = listView();
    if (!cell(column) || !list)
        return false;
    // An invalid row is refused silently; the message is for a valid row that is locked.
    if (isReadOnly() || isProtected() || !isValid()) {
        if (isValid())
            NS_Utilities::showError(list, QObject::tr("Error"), QObject::tr("Read only or Protected"));
        return false;
    }
    // The hit counts from the first real cell of the column, so it is added to that cell's index.
    const int first = list->getRealColumn(column, 0);
    QRect rect = cellRect(column);
    CBaseListItemElem* edited = cell(first + hitSubColumn(column, rect, globalPos));
    if (!edited || !edited->edit(this, list, rect, memAPI(), globalPos))
        return false;
    markFileDirty();
    return true;
}
