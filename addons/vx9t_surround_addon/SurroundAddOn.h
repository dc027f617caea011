#pragma once

#include "addons/common/TAddOn.h"

#include <memory>

class SurroundQObject;

/// The surround editor, channel pairing, the Sync window and the synchronisation, with its "&Synchronization" menu.
class SurroundAddOn : public TAddOn {
public:
    SurroundAddOn();
    ~SurroundAddOn() override;

    /// Describing the "Offline Edit" entry also makes the menu's updater, once both services are known.
    EditorDescriptor* GetEditorInfo(int index, HRESULT* err) override;

protected:
    QWidget* createWindow(int index) override;

private:
    void followMenu();

    std::unique_ptr<SurroundQObject> m_menuUpdater;
};
