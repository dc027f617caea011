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
