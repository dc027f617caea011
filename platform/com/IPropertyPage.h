#pragma once

#include "platform/com/IUnknown.h"
#include "platform/system/Window.h"

/// The texts are task memory, which the caller frees.
struct PROPPAGEINFO {
    uint32_t cb = 0;
    char16_t* pszTitle = nullptr;
    SIZE size;
    char16_t* pszDocString = nullptr;
    char16_t* pszHelpFile = nullptr;
    uint32_t dwHelpContext = 0;
};

/// A counted array of identifiers in task memory, which the caller frees.
struct CAUUID {
    uint32_t cElems = 0;
    GUID* pElems = nullptr;
};

/// The user interface of an object, shown inside a window of its host's.
class VX9T_EXPORT IPropertyPage : public IUnknown {
public:
    static constexpr GUID iid{0xB196B28D, 0xBAB4, 0x101A, 0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07};

    virtual HRESULT SetPageSite(IUnknown* site) = 0;
    virtual HRESULT Activate(HWND parent, const RECT* rect, bool modal) = 0;
    virtual HRESULT Deactivate() = 0;
    virtual HRESULT GetPageInfo(PROPPAGEINFO* info) = 0;
    virtual HRESULT SetObjects(uint32_t count, IUnknown** objects) = 0;
    /// `command` is a ShowCommand.
    virtual HRESULT Show(unsigned command) = 0;
    virtual HRESULT Move(const RECT* rect) = 0;
    virtual HRESULT IsPageDirty() = 0;
    virtual HRESULT Apply() = 0;
    virtual HRESULT Help(const char16_t* folder) = 0;
    virtual HRESULT TranslateAccelerator(MSG* message) = 0;

protected:
    ~IPropertyPage() = default;
};

/// Names the classes of an object's pages.
class VX9T_EXPORT ISpecifyPropertyPages : public IUnknown {
public:
    static constexpr GUID iid{0xB196B28B, 0xBAB4, 0x101A, 0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07};

    virtual HRESULT GetPages(CAUUID* pages) = 0;

protected:
    ~ISpecifyPropertyPages() = default;
};
