#pragma once

#include "widgets/controls/TBoundControl.h"
#include "widgets/models/reverb/ReverbKnobTable.h"

#include <QPixmap>

#include <optional>

class CReverbGraph;
class DecayEnvelope;
class QPainter;

/// A handle of the reverb graph, bound to one effect parameter. It stands where the picture shows what it controls.
/// It is no widget: the graph paints it and passes it the mouse. A drag only writes; the knob moves when the memory
/// reports the new value.
class VX9T_EXPORT ReverbKnob : public QObject, public TBoundControl {
    Q_OBJECT
    VX9T_PROXY_PROPERTIES

public:
    /// Keeps a reference to `info`, and becomes a child of `graph`.
    ReverbKnob(const Reverb::KnobInfo& info, CReverbGraph& graph);

    void connectMemAPI() override;

    int paramId() const { return m_info.number; }
    /// In the graph's coordinates.
    QRect rect() const;
    /// False while even its lowest value lies beyond the end of the time axis.
    bool isEnabled() const;
    QString text() const;

    void press(QPoint mouse);
    void drag(QPoint mouse);
    void release() { m_grip.reset(); }
    void paint(QPainter& painter) const;

    /// Hands a value to the graph without writing it.
    void showValue(int value);

public slots:
    void process(const uint8_t* data, int operation, uint32_t extra) override
    {
        TBoundControl::process(data, operation, extra);
    }
    /// Writes the value, unless the knob is disabled.
    void setValue(float value);

protected:
    void handleProcess(const uint8_t* data, int operation, uint32_t extra) override;
    /// Stores a value that differs from the cell's, and hands an update to the graph.
    void showValue(int raw, int operation, uint32_t extra) override;

private:
    const DecayEnvelope& envelope() const;
    float axisLength() const;
    QPoint position() const;
    QPoint positionAtTime(float ms) const;
    QPoint positionAtFrequency(float hz) const;
    float valueAt(QPoint corner, QPoint mouse) const;
    int toRaw(float value) const;
    int fromRaw(int raw) const;

    const Reverb::KnobInfo& m_info;
    CReverbGraph& m_graph;
    QPixmap m_image;
    int m_value = 0;
    Reverb::Range m_rawRange{0, 0};
    /// From the mouse to the knob's corner, while it is held.
    std::optional<QPoint> m_grip;
};
