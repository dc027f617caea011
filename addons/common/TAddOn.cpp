#include "addons/common/TAddOn.h"

#include "interfaces/IEditorExtensions.h"

#include <QKeySequence>
#include <QWidget>

TAddOn::TAddOn(const char* className, const GUID& id, std::span<const EditorEntry> entries)
    : TComObject(className), m_id(id), m_entries(entries)
{
}

HRESULT TAddOn::Initialise(IMemAPI* memory, IClientServices* services)
{
    m_memory = memory;
    m_services = services;
    return S_OK;
}

int TAddOn::GetEditorCount(HRESULT* err)
{
    setError(err, S_OK);
    return int(m_entries.size());
}

EditorDescriptor* TAddOn::GetEditorInfo(int index, HRESULT* err)
{
    const EditorEntry* row = entry(index);
    setError(err, yesOrNo(row));
    return row ? describe(*row) : nullptr;
}

HRESULT TAddOn::ReleaseEditorInfo(EditorDescriptor* record)
{
    if (!record)
        return E_FAIL;
    delete record->caption;
    delete record->shortcut;
    delete record->menuPath;
    delete record;
    return S_OK;
}

QWidget* TAddOn::CreateEditor(int index, HRESULT* err)
{
    const EditorEntry* row = entry(index);
    setError(err, yesOrNo(row));
    QWidget* window = row ? createWindow(index) : nullptr;
    if (window && !(row->flags & EditorNotInWorkspace))
        window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

IEditorExtensions* TAddOn::GetEditorExtensions(QWidget* window, HRESULT* err)
{
    setError(err, S_OK);
    return dynamic_cast<IEditorExtensions*>(window);
}

const EditorEntry* TAddOn::entry(int index) const
{
    return index >= 1 && index <= std::ssize(m_entries) ? &m_entries[index - 1] : nullptr;
}

EditorDescriptor* TAddOn::describe(const EditorEntry& entry) const
{
    auto* record = new EditorDescriptor{
        .addOnId = m_id,
        .item = entry.item,
        .caption = entry.caption ? new QString(entry.caption) : nullptr,
        .shortcut = entry.shortcut ? new QKeySequence(entry.shortcut, QKeySequence::PortableText) : nullptr,
        .menuPath = entry.menuPath ? new QString(entry.menuPath) : nullptr,
        .menuGroup = entry.menuGroup,
        .menuOrder = entry.menuOrder,
        .flags = entry.flags,
        .windowTagParam = entry.windowTagParam,
        .windowIndex = entry.windowIndex,
        .popupId = entry.popupId,
        .itemId = entry.itemId,
    };
    if (qstrlen(entry.windowTag) == EditorDescriptor::kWindowTagLength)
        qstrcpy(record->windowTag, entry.windowTag);
    return record;
}
