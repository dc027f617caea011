#pragma once

#include "platform/Export.h"

#include <cstdint>

/// A value within a range, with steps: the model of the sliders and the meters.
class VX9T_EXPORT TRangeControl {
public:
    virtual ~TRangeControl() = default;

    int value() const { return m_value; }
    /// The value before the last change.
    int prevValue() const { return m_previousValue; }
    int minValue() const { return m_min; }
    int maxValue() const { return m_max; }
    int lineStep() const { return m_lineStep; }
    int pageStep() const { return m_pageStep; }
    int bound(int64_t value) const;

    void setValue(int value);
    /// A maximum below the minimum becomes the minimum.
    void setRange(int min, int max);
    void setSteps(int line, int page);
    void addLine() { setValue(bound(int64_t(m_value) + m_lineStep)); }
    void subtractLine() { setValue(bound(int64_t(m_value) - m_lineStep)); }
    void addPage() { setValue(bound(int64_t(m_value) + m_pageStep)); }
    void subtractPage() { setValue(bound(int64_t(m_value) - m_pageStep)); }

    // The linear law over `span` pixels, with the minimum at 0.
    int positionFromValue(int value, int span) const;
    int valueFromPosition(int position, int span) const;

protected:
    /// Sets the value without calling valueChange().
    void directSetValue(int value);
    /// Sets the range without calling rangeChange(), and leaves the value for the caller to set.
    void directSetRange(int min, int max);

    // These run only on a real change; a range that clamps the value is one.
    virtual void valueChange() {}
    virtual void rangeChange() {}

private:
    int m_min = 0;
    int m_max = 99;
    int m_lineStep = 1;
    int m_pageStep = 10;
    int m_value = 0;
    int m_previousValue = 0;
};
