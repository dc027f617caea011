#pragma once

#include <memory>

/// Converts between a cell's raw value and its value in Hz, dB or Q. Raw values are truncated, and not limited.
class VEQParam {
public:
    enum Kind : int { kLinear, kLog, kNull, kFrequencyTable };

    /// Null for an unknown kind.
    static std::unique_ptr<VEQParam> create(int kind, int rawMin, int rawMax, float valMin, float valMax);

    VEQParam(int rawMin, int rawMax, float valMin, float valMax)
        : m_rawMin(rawMin), m_rawMax(rawMax), m_valMin(valMin), m_valMax(valMax)
    {
    }
    virtual ~VEQParam() = default;

    virtual float toValue(int raw) const = 0;
    virtual int toRaw(float value) const = 0;

    int middleRaw() const { return rawAt(0.5); }

protected:
    /// Where `raw` lies in the raw range, from 0 to 1. 0 when the range is empty.
    double fractionOf(int raw) const;
    int rawAt(double fraction) const;
    double valMin() const { return m_valMin; }
    double valMax() const { return m_valMax; }

private:
    int m_rawMin;
    int m_rawMax;
    float m_valMin;
    float m_valMax;
};
