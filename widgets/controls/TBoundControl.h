#pragma once

#include "memapi/TMemProxy.h"

/// The binding of a control that shows one cell: registration, the hop to the GUI thread, the value that each
/// operation asks for and the silence that keeps an update from being written back. A control adds showValue(), and
/// calls writeBack() whenever its value changes.
class VX9T_EXPORT TBoundControl : public TMemProxy {
public:
    void connectMemAPI() override;
    void process(const uint8_t* data, int operation, uint32_t extra) override;

protected:
    struct Traits {
        /// Reads its value inside the binding call, ahead of the first value that the binding posts.
        bool updatesAtConnect = false;
        bool followsEditState = true;
        bool takesRange = false;
        /// A later operation leaves the value as it is.
        ProxyOperation lastOperation = kCopy;
    };

    TBoundControl(QWidget* widget, Traits traits) : m_widget(widget), m_traits(traits) {}

    /// Runs silently, so that a range which clamps the value writes nothing.
    virtual void showRange(int /*min*/, int /*max*/) {}
    /// Runs silently for kValueChanged. For the other operations, writeBack() stores the value.
    virtual void showValue(int value, int operation, uint32_t extra) = 0;

private:
    QWidget* m_widget;
    Traits m_traits;
};
