#pragma once

#include "addons/common/TAddOn.h"
#include "addons/common/libHelper.h"
#include "addons/common/patch/TPatchWindow.h"
#include "widgets/controls/COnOffButton.h"

/// The add-on of one patch window. Its one entry is opened by identifier, and every open makes a new window.
template <typename Window>
class TPatchAddOn : public TAddOn {
public:
    /// `entries` is the one entry, without menu path and with flags 0.
    TPatchAddOn(const char* className, const GUID& id, std::span<const EditorEntry, 1> entries, int libraryKind)
        : TAddOn(className, id, entries), m_libraryKind(libraryKind)
    {
    }

protected:
    QWidget* createWindow(int) override
    {
        auto* window = new Window(this);
        NSLibraryCommon::libHelper::create(window, services(), window->libraryButton(), m_libraryKind);
        return window;
    }

private:
    const int m_libraryKind;
};

/// Defines the window class and the add-on class of one patch window, and the library's factory. Saved layouts and
/// openers know the window by these names and the identifier.
#define VX9T_PATCH_ADD_ON(AddOn, Window, id, entries, row)                                                             \
    namespace {                                                                                                        \
    class Window : public TPatchWindow {                                                                               \
    public:                                                                                                            \
        explicit Window(IGenericEditorPluginInterface* addOn) : TPatchWindow(addOn, row) {}                            \
    };                                                                                                                 \
    class AddOn : public TPatchAddOn<Window> {                                                                         \
    public:                                                                                                            \
        AddOn() : TPatchAddOn(#AddOn, id, entries, (row).libraryKind) {}                                               \
    };                                                                                                                 \
    }                                                                                                                  \
    VX9T_ADD_ON(AddOn)
