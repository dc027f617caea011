#pragma once

#include "memapi/CSimpleNotifier.h"

/// A notifier that steps through a range, and that can hold a value of its own, apart from the memory.
class VX9T_EXPORT CValueRangeProxy : public CSimpleNotifier {
    Q_OBJECT

public:
    using CSimpleNotifier::CSimpleNotifier;

    int clipWithinRange(int value) const override;
    bool inActiveMode() const override { return m_active; }
    void connectMemAPI() override;

public slots:
    void enableActiveMode() { m_active = true; }
    void disableActiveMode() { m_active = false; }
    void incValue();
    void decValue();
    /// `end` is one past the last value. Without this call the range is the parameter's.
    void setRange(int min, int end);

private:
    int m_min = 0;
    int m_max = 0;
    bool m_active = true;
    bool m_rangeSet = false;
};
