#pragma once

#include "interfaces/IGenericEditorPluginInterface.h"

#include <memory>

/// Borrows the record of one entry from an add-on, and hands it back to the add-on that it belongs to.
class TEditorRecord {
public:
    enum View { kForOpening, kForMenu };

    TEditorRecord(IGenericEditorPluginInterface& addOn, int index, View view)
        : m_record(view == kForMenu ? addOn.GetMenuEditorInfo(index, nullptr) : addOn.GetEditorInfo(index, nullptr),
                   {&addOn})
    {
        if (m_record && m_record->delegate)
            m_record.get_deleter().owner = m_record->delegate;
    }

    explicit operator bool() const { return m_record != nullptr; }
    const EditorDescriptor* operator->() const { return m_record.get(); }
    const EditorDescriptor& operator*() const { return *m_record; }
    /// The delegate, or else the add-on that was asked.
    IGenericEditorPluginInterface& owner() const { return *m_record.get_deleter().owner; }

private:
    struct HandBack {
        IGenericEditorPluginInterface* owner;
        void operator()(EditorDescriptor* record) const { owner->ReleaseEditorInfo(record); }
    };

    std::unique_ptr<EditorDescriptor, HandBack> m_record;
};
