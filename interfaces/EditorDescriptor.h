#pragma once

#include <QUuid>

#include <cstdint>

class IGenericEditorPluginInterface;
class QKeySequence;
class QString;

/// The bits of EditorDescriptor::flags.
enum EditorFlag : uint16_t {
    EditorSingleInstance = 0x001,  ///< Asked for again, the open window comes to the front.
    EditorSeparatorBefore = 0x002, ///< In the menu.
    EditorNotInWorkspace = 0x008,  ///< The window is executed and then deleted; it is in no layout.
    EditorNoLock = 0x010,          ///< Opened without the memory lock and the busy cursor.
    EditorHandOver = 0x020,        ///< With EditorNotInWorkspace: a caller that asks for the window runs it itself.
    EditorOpenByDefault = 0x040,   ///< Opened when there is no layout to restore.
    EditorToolWindow = 0x080,      ///< Stays above the other windows of the workspace.
    EditorKeepOnClose = 0x100,     ///< Closing only hides the window.
    EditorCloseSiblings = 0x200,   ///< The add-on's other windows are closed first.
};

/// One entry of an add-on. The add-on that makes the record owns it and its texts. Separately built libraries share
/// it, so the order and widths of the fields are fixed.
struct EditorDescriptor {
    static constexpr uint16_t kDefaultMenuPlace = 2100;
    static constexpr int32_t kAutomaticId = -1;
    static constexpr int kWindowTagLength = 8;

    QUuid addOnId;
    /// When set, this add-on creates the window, selects the item and takes the record back.
    IGenericEditorPluginInterface* delegate = nullptr;
    /// For SelectEditorItem; 0 means the index that was asked for.
    int32_t item = 0;
    QString* caption = nullptr;
    QKeySequence* shortcut = nullptr;
    /// At least two levels, separated by "[/]". Null: no menu item.
    QString* menuPath = nullptr;
    uint16_t menuGroup = kDefaultMenuPlace;
    uint16_t menuOrder = kDefaultMenuPlace;
    uint16_t flags = EditorSingleInstance;
    /// The name by which the console asks for the window.
    char windowTag[kWindowTagLength + 2] = {};
    int32_t windowTagParam = 0;
    /// Entries with the same window index share a window; 0 means the index that was asked for.
    int32_t windowIndex = 0;
    int32_t popupId = kAutomaticId;
    int32_t itemId = kAutomaticId;
};
