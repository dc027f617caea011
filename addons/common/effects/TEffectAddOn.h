#pragma once

#include "addons/common/TAddOn.h"

#include <span>

class TEffectAddOn;

/// One kind of window of an effect add-on, with eight entries, one a unit.
struct EffectWindow {
    /// The name under which the console knows the effect type.
    const char* objectName;
    /// The code under which the rack looks the editor up.
    int effectCode;
    QWidget* (*make)(TEffectAddOn& addOn, const char* objectName);
};

/// The row that makes an effect add-on.
struct EffectFamily {
    const char* className;
    GUID id;
    /// Entry i edits unit (i - 1) mod 8 + 1 in window kind (i - 1) div 8.
    std::span<const EffectWindow> windows;
    /// "%1" stands for the entry's index, which then also names the window.
    const char* caption;
    /// Makes no window without the console's effect extension.
    bool needsConsole = false;
};

/// The add-on of the effect editors: entries in no menu, registered with the console for their unit and effect type,
/// so that the effect rack finds them.
class TEffectAddOn : public TAddOn {
public:
    explicit TEffectAddOn(const EffectFamily& family);

    HRESULT Initialise(IMemAPI* memory, IClientServices* services) override;
    EditorDescriptor* GetEditorInfo(int index, HRESULT* err) override;
    /// E_FAIL without a window, which is what the reverbs make without the console.
    QWidget* CreateEditor(int index, HRESULT* err) override;
    IEditorExtensions* GetEditorExtensions(QWidget* window, HRESULT* err) override;
    HRESULT SelectEditorItem(QWidget* window, int item) override;

protected:
    QWidget* createWindow(int index) override;
    /// A last touch to a new window.
    virtual void prepareWindow(QWidget*) {}

private:
    bool numbered() const;

    const EffectFamily& m_family;
};

/// The factory of an EffectWindow.
template <typename Window>
QWidget* makeEffectWindow(TEffectAddOn& addOn, const char* objectName)
{
    return new Window(addOn, objectName);
}
