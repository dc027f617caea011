#include "tests/support/InstalledEditors.h"

#include "genericeditor/TEditorRecord.h"
#include "memapi/IMemAPI.h"
#include "memapi/IMemAPIxtnd.h"
#include "platform/com/ComPtr.h"
#include "tests/support/Waiting.h"

#include <QDirIterator>
#include <QLibrary>

#include <gtest/gtest.h>

namespace {

constexpr short kEffectElement = 114;
constexpr short kEffectTypeParameter = 10;
constexpr short kUnits = 8;
constexpr int kEffectCodes = 54;

/// A command has a menu item and no caption; a window that other windows open by its index, as the library buttons
/// do, has neither. A dialog waits for an answer outside the workspace.
bool isWindow(const EditorDescriptor& record)
{
    return (record.caption || !record.menuPath) && !(record.flags & EditorNotInWorkspace);
}

bool isDialog(const EditorDescriptor& record)
{
    return (record.flags & EditorNotInWorkspace) && (record.flags & EditorHandOver);
}

using Kind = bool (*)(const EditorDescriptor&);

/// The menu's records need no running host. An add-on may count fewer entries than it opens, as the library add-on
/// does so that the host builds no menu for it: beyond its count, entries without a menu item are asked for until
/// there is none. Some add-ons describe any index as their first entry, which has one. An opener of another add-on's
/// window has no record here, where it has no host to find that add-on in; the window is listed with its own add-on.
void addEditorsOf(const QFileInfo& library, Kind kind, std::vector<InstalledEditor>& editors)
{
    constexpr int kMostEntries = 64;
    const auto factory =
        reinterpret_cast<decltype(&vx9t_factory)>(QLibrary::resolve(library.filePath(), "vx9t_factory"));
    ASSERT_TRUE(factory) << qPrintable(library.fileName()) << " does not load";
    const auto addOn = ComPtr<IGenericEditorPluginInterface>::adopt(factory());
    const int counted = addOn->GetEditorCount(nullptr);
    for (int index = 1; index <= kMostEntries; ++index) {
        const TEditorRecord record(*addOn.get(), index, TEditorRecord::kForMenu);
        if (index > counted && (!record || record->menuPath))
            return;
        if (record && kind(*record))
            editors.push_back({QString("%1-%2").arg(library.baseName()).arg(index), record->addOnId, index});
    }
    ADD_FAILURE() << qPrintable(library.fileName()) << " describes more than " << kMostEntries << " entries";
}

/// The effect code + 1 that makes the unit (from 0) show this editor, or 0.
int effectOf(IMemAPI& memory, short unit, const InstalledEditor& editor, bool anyIndex)
{
    for (int code = 0; code < kEffectCodes; ++code) {
        QUuid addOn;
        int entry = 0;
        memory.MAPI_getAssociatedEditor(kEffectElement, kEffectTypeParameter, unit, code, addOn, entry);
        if (addOn == editor.addOnId && (anyIndex || entry == editor.index))
            return code + 1;
    }
    return 0;
}

void runEffect(IMemAPI& memory, int effect, short unit)
{
    dynamic_cast<IMemAPIxtnd&>(memory).MAPI_requestEffectType(effect, unit);
    settle(memory);
}

std::vector<InstalledEditor> installed(const QString& component, Kind kind)
{
    std::vector<InstalledEditor> editors;
    const QString folder = QFileInfo(component).dir().filePath("Plugins");
    for (QDirIterator files(folder, {"*.dll"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        addEditorsOf(files.nextFileInfo(), kind, editors);
    std::ranges::sort(editors, {}, &InstalledEditor::name);
    EXPECT_FALSE(editors.empty());
    return editors;
}

} // namespace

std::vector<InstalledEditor> installedEditors(const QString& component)
{
    return installed(component, isWindow);
}

std::vector<InstalledEditor> installedDialogs(const QString& component)
{
    return installed(component, isDialog);
}

void runEffectOf(IMemAPI& memory, const InstalledEditor& editor)
{
    for (short unit = 0; unit < kUnits; ++unit) {
        if (const int effect = effectOf(memory, unit, editor, false))
            return runEffect(memory, effect, unit);
    }
}

void runEveryEffectAddOn(IMemAPI& memory, const QString& component)
{
    short unit = 0;
    QList<QUuid> given;
    for (const InstalledEditor& editor : installedEditors(component)) {
        if (unit == kUnits || given.contains(editor.addOnId))
            continue;
        if (const int effect = effectOf(memory, unit, editor, true)) {
            runEffect(memory, effect, unit++);
            given.append(editor.addOnId);
        }
    }
}
