#pragma once

#include "addons/common/TAddOn.h"
#include "addons/common/meters/TMeterPage.h"

/// Not single-instance: each meter window opens pages of its own, where the host would otherwise hand it those of
/// another, still alive, and take them from that window.
inline constexpr uint16_t kPageFlags = 0;

/// The add-on of a meter page: one entry without a menu item, which the meter window opens as a page.
class TMeterPageAddOn : public TAddOn {
public:
    TMeterPageAddOn(const char* className, const GUID& id, std::span<const EditorEntry> entries,
                    const MeterPageRow& row)
        : TAddOn(className, id, entries), m_row(row)
    {
    }

    IEditorExtensions* GetEditorExtensions(QWidget* window, HRESULT* err) override
    {
        if (err)
            *err = S_OK;
        auto* page = dynamic_cast<TMeterPage*>(window);
        return page && page->objectName() == QLatin1StringView(m_row.objectName) ? page : nullptr;
    }

protected:
    QWidget* createWindow(int) override { return new TMeterPage(this, m_row); }

private:
    const MeterPageRow& m_row;
};
