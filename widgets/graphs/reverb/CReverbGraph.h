#pragma once

#include "widgets/graphs/TPictureGraph.h"
#include "widgets/graphs/reverb/ReverbCurves.h"
#include "widgets/models/reverb/RevShape.h"
#include "widgets/models/reverb/ReverbBox.h"

#include <optional>

class ReverbKnob;

/// The picture of one reverb, with ten knobs around it. Bind it to "FEkEffect/": its own address only tells the
/// knobs their channel. Until then it shows the preset of its reverb type.
/// Its pixmap is the box with the labels of the present zoom. Without one it paints nothing.
class VX9T_EXPORT CReverbGraph : public TPictureGraph {
    Q_OBJECT
    Q_PROPERTY(revType reverbType READ reverbType WRITE setReverbType)

public:
    enum revType : int { Large_Hall, Medium_Hall, Warm_Room, Woody_Room, Plate_1, Plate_2 };
    Q_ENUM(revType)

    explicit CReverbGraph(QWidget* parent = nullptr, const char* name = nullptr);

    void connectMemAPI() override;
    /// The knob under the mouse, or null.
    TMemProxy* realMemoryProxy(QMouseEvent* event) override;
    void repaintScreenPrimitive(QPainter& painter) override;

    // `number` is a Reverb::Parameter. These reach the picture only, never the memory.
    void SetParameter(int number, float value);
    float GetParameter(int number) const;
    /// Shows the preset of a revType.
    void setDefaults(int type);
    revType reverbType() const { return m_reverbType; }
    const RevShape* getRevShape() const { return &m_shape; }

    /// An index into ReverbBox::kZoomLengths.
    int getZoom() const { return m_zoom; }
    /// Fits the zoom to the reverb, if a change of that parameter calls for it. Reverb::kNoParameter ends a drag.
    void AutoZoom(int number);
    /// Automatic zooming waits while this is false, which it is from a press until a knob is released.
    bool IsZoomEdit() const { return m_zoomEdit; }
    void SetZoomEdit(bool allowed) { m_zoomEdit = allowed; }
    /// The parameter whose marker is shown, or Reverb::kNoParameter.
    void setEditTag(int number);

signals:
    void zoomUpdated(int zoom);

public slots:
    void setZoom(int zoom);
    void setReverbType(const revType type);
    void setAutoZoom(bool on) { m_autoZoom = on; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ReverbKnob* knobAt(QPoint position) const;
    ReverbKnob* knobOf(int number) const;
    void drawKnobs(QPainter& painter) const;
    void releaseKnob();

    RevShape m_shape;
    ReverbCurves m_curves{m_shape};
    /// Its children, from the bottom up.
    std::vector<ReverbKnob*> m_knobs;
    revType m_reverbType = Large_Hall;

    int m_zoom = ReverbBox::kWidestZoom;
    bool m_autoZoom = false;
    bool m_zoomEdit = true;
    /// The zoom to return to when the initial-delay knob is released.
    std::optional<int> m_savedZoom;
    ReverbKnob* m_grabbed = nullptr;
    int m_editTag = Reverb::kNoParameter;
};
