// Stands in for the add-on whose library window the LIBRARY buttons open: one entry a kind, each of which opens
// the library add-on's list of that kind. Each kind has one window, since a window's library file is the kind's.
#include "addons/common/AddOnIds.h"
#include "addons/common/TAddOn.h"
#include "interfaces/IClientServices.h"

namespace {

// The host learns the identifier only from an entry that it counts. None has a menu item.
constexpr EditorEntry kEntry{.flags = EditorSingleInstance};
constexpr EditorEntry kEntries[] = {kEntry, kEntry, kEntry, kEntry, kEntry, kEntry,
                                    kEntry, kEntry, kEntry, kEntry, kEntry};

/// By entry, from 1: the library add-on's editor of that kind.
constexpr int kLibraryEditors[std::size(kEntries)] = {
    4,  // input channel
    5,  // output channel
    8,  // gate
    9,  // comp
    6,  // input EQ
    7,  // output EQ
    2,  // input patch
    3,  // output patch
    11, // effect
    10, // GEQ
    12, // head amps
};

class LibraryStandIn final : public TAddOn {
public:
    LibraryStandIn() : TAddOn("LibraryStandIn", AddOnIds::kLibraryWindow, kEntries) {}

    /// The record of an opening hands the window to the library add-on, which makes it and takes the record back.
    /// The window is keyed by that add-on and its editor, as a saved layout keys it.
    EditorDescriptor* GetEditorInfo(int index, HRESULT* err) override
    {
        IGenericEditorPluginInterface* library = nullptr;
        const EditorEntry* row = entry(index);
        if (!row || !services() || services()->FindAddOn(AddOnIds::kLibTemplateAddOn, &library) != S_OK || !library) {
            setError(err, E_FAIL);
            return nullptr;
        }
        setError(err, S_OK);
        EditorDescriptor* record = describe(*row);
        record->addOnId = AddOnIds::kLibTemplateAddOn;
        record->delegate = library;
        record->windowIndex = kLibraryEditors[index - 1];
        record->item = record->windowIndex;
        return record;
    }
    /// The menu's records name this add-on, so that the host knows it.
    EditorDescriptor* GetMenuEditorInfo(int index, HRESULT* err) override { return TAddOn::GetEditorInfo(index, err); }

protected:
    QWidget* createWindow(int) override { return nullptr; }
};

} // namespace

VX9T_ADD_ON(LibraryStandIn)
