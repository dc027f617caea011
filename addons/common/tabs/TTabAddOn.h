#pragma once

#include "addons/common/TAddOn.h"

namespace NSTabCommon {

/// The add-on of a tab window whose entries each open the one window on their own page: entry n shows page n - 1.
template <typename Window>
class TTabAddOn : public TAddOn {
public:
    IEditorExtensions* GetEditorExtensions(QWidget* window, HRESULT* err) override
    {
        if (err)
            *err = S_OK;
        return qobject_cast<Window*>(window);
    }

    /// An item without an entry changes nothing.
    HRESULT SelectEditorItem(QWidget* window, int item) override
    {
        auto* tabs = qobject_cast<Window*>(window);
        if (!tabs || !entry(item))
            return E_FAIL;
        tabs->showPage(item - 1);
        return S_OK;
    }

protected:
    using TAddOn::TAddOn;

    QWidget* createWindow(int index) override
    {
        auto* window = new Window(this, services());
        window->showPage(index - 1);
        return window;
    }
};

} // namespace NSTabCommon
