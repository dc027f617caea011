#pragma once

#include "addons/common/TAddOn.h"

#include <memory>

class EFFECTMenuHelper;

/// The effect rack: entry 9 follows the console's selected unit, entries 1-8 open whatever editor the effect add-ons
/// have associated with the type that each unit runs, or else the rack's own window locked to the unit.
class EFFECTAddOn : public TAddOn {
public:
    EFFECTAddOn();
    ~EFFECTAddOn() override;

    HRESULT Initialise(IMemAPI* memory, IClientServices* services) override;
    HRESULT Notify(int event) override;
    EditorDescriptor* GetEditorInfo(int index, HRESULT* err) override;
    EditorDescriptor* GetMenuEditorInfo(int index, HRESULT* err) override;
    QWidget* CreateEditor(int index, HRESULT* err) override;
    HRESULT SelectEditorItem(QWidget* window, int item) override;

protected:
    QWidget* createWindow(int index) override;

private:
    EditorDescriptor* describe(int index, bool delegating, HRESULT* err);
    /// The associated add-on's record of a unit's entry, or none when no add-on is associated with its type.
    std::optional<EditorDescriptor*> delegated(int unit, HRESULT* err);

    std::unique_ptr<EFFECTMenuHelper> m_menuHelper;
};
