#pragma once

#include "addons/common/TAddOn.h"
#include "addons/common/meters/TMeterPage.h"

/// Not single-instance: each meter window opens pages of its own, where the host would otherwise hand it those of
/// another, still alive, and take them from that window.
inline constexpr uint16_t kPageFlags = 0;

/// The add-on of a meter page: one entry without a menu item, which the meter window opens as a page of the window
/// class `Window`, a TMeterPage.
template <typename Window>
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
        return dynamic_cast<Window*>(window);
    }

protected:
    QWidget* createWindow(int) override { return new Window(this, m_row); }

private:
    const MeterPageRow& m_row;
};

/// Defines the window class and the add-on class of one meter page, and the library's factory. Saved layouts and
/// openers know the page by these names and the identifier.
#define VX9T_METER_PAGE_ADD_ON(AddOn, Window, id, entries, row)                                                        \
    namespace {                                                                                                        \
    class Window final : public TMeterPage {                                                                           \
    public:                                                                                                            \
        using TMeterPage::TMeterPage;                                                                                  \
    };                                                                                                                 \
    class AddOn : public TMeterPageAddOn<Window> {                                                                     \
    public:                                                                                                            \
        AddOn() : TMeterPageAddOn(#AddOn, id, entries, row) {}                                                         \
    };                                                                                                                 \
    }                                                                                                                  \
    VX9T_ADD_ON(AddOn)
