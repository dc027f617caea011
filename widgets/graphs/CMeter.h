#pragma once

#include "widgets/controls/TRangeControl.h"
#include "widgets/graphs/TBoundMeter.h"
#include "widgets/models/MeterScales.h"

/// A bar of level or gain reduction: a lit image, uncovered over an unlit one. Its value is an index into its scale.
/// With an opaque unlit image it repaints without its parent, which matters where there are many.
class VX9T_EXPORT CMeter : public TBoundMeter, public TRangeControl {
    Q_OBJECT
    Q_PROPERTY(QPixmap meterImage READ meterImage WRITE setMeterImage)
    Q_PROPERTY(QPixmap meterBgndImage READ meterBgndImage WRITE setMeterBgndImage)
    Q_PROPERTY(EMeterSelector meterSelector READ meterSelector WRITE setMeterSelector)
    Q_PROPERTY(bool peakHoldEnabled READ peakHoldEnabled WRITE setPeakHoldEnabled)

public:
    /// The two offsets only mark where the level kinds and the gain-reduction kinds start.
    enum EMeterSelector : int {
        eMtr_Normal_Offset = 0,
        eMtr_Normal,
        eMtr_Sigma, ///< a clip lamp
        eMtr_Layer,
        eMtr_SelCh,
        eMtr_CompOut,
        eMtr_Normal_Eff,
        eMtr_GR_Offset = 100,
        eMtr_GR,
        eMtr_CompGR,
        eMtr_GR_SelCh,
        eMtr_GR_Eff,
    };
    Q_ENUM(EMeterSelector)

    explicit CMeter(QWidget* parent = nullptr, const char* name = nullptr);

    const QPixmap& meterImage() const { return m_litImage; }
    const QPixmap& meterBgndImage() const { return m_unlitImage; }
    EMeterSelector meterSelector() const { return m_selector; }
    bool reductionMode() const { return m_selector > eMtr_GR_Offset; }
    bool peakHoldEnabled() const { return m_peakHoldEnabled; }
    /// The length of the bar in pixels.
    int available() const { return m_vertical ? height() : width(); }
    int meterLevelIndex(uint16_t code) const { return m_scale->indexOf(code); }

    void repaintScreenPrimitive(QPainter& painter) override;

public slots:
    /// Also fixes the meter's size.
    void setMeterImage(const QPixmap& image);
    void setMeterBgndImage(const QPixmap& image);
    void setMeterSelector(CMeter::EMeterSelector selector);
    void setPeakHoldEnabled(bool enabled);
    void resetMeter() override;

protected:
    void showReading(uint16_t level, uint16_t peak) override;
    void showOnlineState() override;
    void valueChange() override;

private:
    /// Pixels along the bar, counted from its low end.
    struct Span {
        int from = 0;
        int to = 0;
        bool operator==(const Span&) const = default;
    };

    void setupMeterTable();
    void showImages();
    int scaled(int pixels) const;
    Span litSpan() const;
    Span peakSpan() const;
    QRect rectOf(Span span) const;

    QPixmap m_litImage;
    QPixmap m_unlitImage;
    EMeterSelector m_selector = eMtr_Normal;
    const MeterScales::Scale* m_scale = &MeterScales::s_meterLevels;
    int m_peakIndex = 0;
    Span m_lit;
    Span m_peak;
    bool m_vertical = true;
    bool m_peakHoldEnabled = true;
};
