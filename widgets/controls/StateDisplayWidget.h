#pragma once

#include "widgets/controls/TBoundControl.h"
#include "widgets/controls/TImageStrip.h"

#include <QFrame>

#include <limits>

/// A lamp or an indicator: shows the row of a strip that a parameter's value selects, and takes that row's size.
class VX9T_EXPORT StateDisplayWidget : public QFrame, public TBoundControl {
    Q_OBJECT
    VX9T_PROXY_PROPERTIES
    Q_PROPERTY(bool booleanLogic READ booleanLogic WRITE setBooleanLogic)
    Q_PROPERTY(int cmpValue READ cmpValue WRITE setCmpValue)
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setCombinedImage)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)

public:
    explicit StateDisplayWidget(QWidget* parent = nullptr, const char* name = nullptr);

    int value() const { return m_value; }
    bool booleanLogic() const { return m_booleanLogic; }
    int cmpValue() const { return m_cmpValue; }
    const QPixmap& combinedImage() const { return m_strip.image(); }
    int nSubImages() const { return m_strip.rows(); }

    void updateErasePixmap(const QPixmap* = nullptr) { update(); }
    void repaintScreenPrimitive(QPainter& painter);

signals:
    /// Carries the overall index of the channel that is shown.
    void clicked(int channelIndex);

public slots:
    void process(const uint8_t* data, int operation, uint32_t extra) override;
    /// Only shows the value.
    void setValue(int value);
    /// Only writes the value; it is shown when the memory reports it.
    void setValueFromData(int value);
    /// Shows row 1 while the value equals cmpValue(), and row 0 otherwise.
    void setBooleanLogic(bool on);
    void setCmpValue(int value);
    void setCombinedImage(const QPixmap& image) { setStrip({image, nSubImages()}); }
    void setnSubImages(int count) { setStrip({combinedImage(), count}); }

protected:
    int pixmapId(int value) const;

    void showValue(int value, int, uint32_t) override { setValue(value); }
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static constexpr int kNoValue = -std::numeric_limits<int>::max();

    void setStrip(TImageStrip strip);

    TImageStrip m_strip{{}, 1};
    int m_value = kNoValue;
    int m_cmpValue = 0;
    bool m_booleanLogic = false;
    bool m_pressed = false;
};
