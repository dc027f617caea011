#pragma once

#include "widgets/controls/CSlider.h"
#include "widgets/controls/TBoundControl.h"
#include "widgets/controls/TImageStrip.h"

/// A fader bound to one parameter, which moves by the console's fader law. It draws only its thumb: slot and scale
/// are in its own background picture or, without one, in its parent's.
class VX9T_EXPORT CFader : public CSlider, public TBoundControl {
    Q_OBJECT
    VX9T_PROXY_PROPERTIES
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(QPixmap thumbImage READ thumbImage WRITE setThumbImage)
    Q_PROPERTY(bool flipValues READ flipValues WRITE setFlipValues)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setFocusColor)
    Q_PROPERTY(bool numberToolTip READ numberToolTip WRITE setNumberToolTip)
    Q_PROPERTY(QPixmap pixmap READ pixmap WRITE setPixmap)

public:
    explicit CFader(QWidget* parent = nullptr, const char* name = nullptr);

    int nSubImages() const { return m_thumbs.rows(); }
    QPixmap thumbImage() const { return m_thumbs.image(); }
    bool flipValues() const { return m_flipValues; }
    int tableId() const override { return m_tableId; }
    QColor focusColor() const { return {}; }
    bool numberToolTip() const { return m_numberToolTip; }
    QPixmap pixmap() const { return m_background; }
    bool usesDisabledImage() const { return m_useDisabledImage; }

    QRect sliderRect() const override;
    int getSlideLength() const override { return along(sliderRect().size()); }
    int getSlideThickness() const override { return along(sliderRect().size().transposed()); }
    int available() const override { return along(size()) - getSlideLength(); }
    int applyFlipedTransformation(int value, int min, int max) const override;
    int positionFromValue(int value) const override;
    int valueFromPosition(int position) const override;

    void connectMemAPI() override;
    /// Writes and publishes the present value as if it had just been set.
    void valueChange_bridge() { valueChange(); }
    /// Repaints; a picture that is given becomes the background.
    void updateErasePixmap(const QPixmap* background = nullptr) { setPixmap(background ? *background : m_background); }
    void repaintScreenPrimitive(QPainter& painter);

signals:
    void textualValueChange(const QString& text);

public slots:
    void process(const uint8_t* data, int operation, uint32_t extra) override
    {
        TBoundControl::process(data, operation, extra);
    }
    /// The first row is the normal thumb, the last the disabled one.
    void setThumbImage(const QPixmap& image) { setThumbs({image, nSubImages()}); }
    /// Puts the maximum at the top, or on the left.
    void setFlipValues(bool flip);
    void setTableId(int tableId) { m_tableId = tableId; }
    void setFocusColor(const QColor&) {}
    /// Only stored: a fader shows no tip.
    void setNumberToolTip(bool on) { m_numberToolTip = on; }
    void setnSubImages(int rows);
    /// Shows the disabled thumb on a fader that still works.
    void useDisabledImage(bool use);
    void emit_textualValueChange();
    void acceptNum(double number);
    void setPixmap(const QPixmap& background);

protected:
    void showRange(int min, int max) override { setRange(min, max); }
    void showValue(int value, int operation, uint32_t extra) override;
    void valueChange() override;

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent*) override {}

private:
    bool followsConsoleLaw() const { return isBound() && isConnected(); }
    void setThumbs(TImageStrip thumbs);

    TImageStrip m_thumbs{{}, 1};
    QPixmap m_background;
    int m_tableId;
    bool m_flipValues = false;
    bool m_useDisabledImage = false;
    bool m_numberToolTip = false;
    bool m_awaitsFirstValue = false;
};
