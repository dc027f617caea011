#pragma once

#include "platform/com/IPropertyPage.h"
#include "platform/com/TComObject.h"

#include <QPointer>

#include <memory>
#include <mutex>

class CForeignWindowWrapper;
class CompIMPInitialise;

/// Shows the component's workspace and menus inside a window of the host's. Calls from other threads hop to the GUI
/// thread, each with the component that the page had when it was made.
class CompIPropertyPage final : public TComObject<IPropertyPage> {
public:
    static constexpr char kClassName[] = "CompIPropertyPage";

    explicit CompIPropertyPage(IUnknown* outer);

    HRESULT SetPageSite(IUnknown*) override { return S_OK; }
    HRESULT Activate(HWND parent, const RECT* rect, bool modal) override;
    /// Undoes SetObjects as well as Activate.
    HRESULT Deactivate() override;
    HRESULT GetPageInfo(PROPPAGEINFO* info) override;
    HRESULT SetObjects(uint32_t count, IUnknown** objects) override;
    HRESULT Show(unsigned command) override;
    HRESULT Move(const RECT* rect) override;
    HRESULT IsPageDirty() override { return S_OK; }
    HRESULT Apply() override { return S_OK; }
    HRESULT Help(const char16_t*) override { return S_OK; }
    HRESULT TranslateAccelerator(MSG*) override { return E_NOTIMPL; }

private:
    using WeakComponent = std::weak_ptr<CompIMPInitialise>;

    template <auto Operation, typename... Arguments>
    class TParams;

    ~CompIPropertyPage() override;
    void finalRelease() override;

    WeakComponent component();
    WeakComponent exchangeComponent(WeakComponent component);

    // The halves that run on the GUI thread. The component is null when there is none, or no longer one.
    HRESULT activate(CompIMPInitialise* component, QPointer<QWidget> parent, RECT rect);
    HRESULT show(CompIMPInitialise* component, unsigned command);
    HRESULT move(CompIMPInitialise* component, RECT rect);
    HRESULT removeUI(CompIMPInitialise* component);

    std::mutex m_componentMutex;
    WeakComponent m_component;
    QPointer<CForeignWindowWrapper> m_window;
    bool m_removing = false;
};
