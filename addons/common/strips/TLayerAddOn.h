#pragma once

#include "addons/common/TAddOn.h"

inline constexpr uint16_t kStripMenuGroup = 300;

/// The add-on of one class of strip window. It answers for no other add-on's windows.
template <typename Window>
class TLayerAddOn : public TAddOn {
public:
    IEditorExtensions* GetEditorExtensions(QWidget* window, HRESULT* err) override
    {
        return TAddOn::GetEditorExtensions(dynamic_cast<Window*>(window), err);
    }

protected:
    using TAddOn::TAddOn;
};

/// An add-on that opens its only window whatever the index.
template <typename Window>
class TSingleLayerAddOn : public TLayerAddOn<Window> {
public:
    QWidget* CreateEditor(int, HRESULT* err) override { return TAddOn::CreateEditor(1, err); }

protected:
    using TLayerAddOn<Window>::TLayerAddOn;

    QWidget* createWindow(int index) override { return new Window(this, this->entry(index)->caption); }
};
