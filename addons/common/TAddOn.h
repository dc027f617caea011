#pragma once

#include "interfaces/IGenericEditorPluginInterface.h"
#include "platform/com/TComObject.h"

#include <new>
#include <span>

/// A row of an add-on's table. The fields are those of EditorDescriptor; name the ones that differ from the default.
struct EditorEntry {
    const char* caption = nullptr;
    const char* shortcut = nullptr;
    const char* menuPath = nullptr;
    uint16_t menuGroup = EditorDescriptor::kDefaultMenuPlace;
    uint16_t menuOrder = EditorDescriptor::kDefaultMenuPlace;
    uint16_t flags = EditorSingleInstance;
    /// Counts only when it has exactly eight characters.
    const char* windowTag = nullptr;
    int32_t windowTagParam = 0;
    int32_t windowIndex = 0;
    int32_t item = 0;
    int32_t popupId = EditorDescriptor::kAutomaticId;
    int32_t itemId = EditorDescriptor::kAutomaticId;
};

/// The skeleton of every add-on, which adds its identifier, its table of entries and createWindow(), and names itself
/// in VX9T_ADD_ON.
class TAddOn : public TComObject<IGenericEditorPluginInterface> {
public:
    HRESULT Initialise(IMemAPI* memory, IClientServices* services) override;
    HRESULT PostConstruct() override { return S_OK; }
    HRESULT Notify(int) override { return S_OK; }
    int GetEditorCount(HRESULT* err) override;
    EditorDescriptor* GetEditorInfo(int index, HRESULT* err) override;
    EditorDescriptor* GetMenuEditorInfo(int index, HRESULT* err) override { return GetEditorInfo(index, err); }
    HRESULT ReleaseEditorInfo(EditorDescriptor* record) override;
    /// Windows of the workspace are deleted when closed; whoever executes one of the others deletes it.
    QWidget* CreateEditor(int index, HRESULT* err) override;
    IEditorExtensions* GetEditorExtensions(QWidget* window, HRESULT* err) override;
    HRESULT SelectEditorItem(QWidget*, int) override { return E_NOTIMPL; }
    void* QueryService(const QUuid&) override { return nullptr; }

    // Null until Initialise.
    IMemAPI* memory() const { return m_memory; }
    IClientServices* services() const { return m_services; }

protected:
    /// `entries` must outlive the add-on. Its first row is entry 1.
    TAddOn(const char* className, const GUID& id, std::span<const EditorEntry> entries);

    /// The window of a valid index. An entry that is a command does its work here and returns null.
    virtual QWidget* createWindow(int index) = 0;

    /// Null for an index outside the table.
    const EditorEntry* entry(int index) const;
    /// A new record, for add-ons that also answer indexes outside their table.
    EditorDescriptor* describe(const EditorEntry& entry) const;

private:
    const GUID m_id;
    const std::span<const EditorEntry> m_entries;
    IMemAPI* m_memory = nullptr;
    IClientServices* m_services = nullptr;
};

/// Defines the library's vx9t_factory.
#define VX9T_ADD_ON(AddOn)                                                                                             \
    IGenericEditorPluginInterface* vx9t_factory()                                                                      \
    {                                                                                                                  \
        IGenericEditorPluginInterface* addOn = new (std::nothrow) AddOn;                                               \
        if (addOn)                                                                                                     \
            addOn->PostConstruct();                                                                                    \
        return addOn;                                                                                                  \
    }
