#pragma once

#include "widgets/controls/CDialTip.h"
#include "widgets/controls/TBoundControl.h"
#include "widgets/controls/TCircularTrace.h"
#include "widgets/controls/TImageStrip.h"

#include <QDial>
#include <QPointer>

#include <atomic>

/// A knob bound to one parameter, drawn from a strip with one row for each position. It publishes the value's text.
class VX9T_EXPORT CDial : public QDial, public TBoundControl {
    Q_OBJECT
    VX9T_PROXY_PROPERTIES
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setCombinedImage)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(int nImageCategories READ nImageCategories WRITE setnImageCategories)
    Q_PROPERTY(bool disableAutoHide READ disableAutoHide WRITE setDisableAutoHide)
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setFocusColor)
    Q_PROPERTY(bool numberToolTip READ numberToolTip WRITE setNumberToolTip)
    Q_PROPERTY(int disabledImageIndex READ disabledImageIndex WRITE setdisabledImageIndex)
    Q_PROPERTY(bool transparent READ transparent WRITE setTransparent)
    Q_PROPERTY(bool inverted READ inverted WRITE setInverted)

public:
    explicit CDial(QWidget* parent = nullptr, const char* name = nullptr);
    ~CDial() override;

    /// Makes every dial follow drags to the right and upwards, instead of round its centre.
    static void setVerticalMode(bool vertical) { s_verticalMode = vertical; }
    static bool verticalMode() { return s_verticalMode; }
    static int translateValue(int value, const int* table, int offset) { return table ? table[value + offset] : value; }

    QPixmap combinedImage() const { return m_strip.image(); }
    int tableId() const { return m_tableId; }
    int nSubImages() const { return m_strip.rows(); }
    int nImageCategories() const { return m_strip.columns(); }
    bool disableAutoHide() const override { return m_disableAutoHide; }
    QColor focusColor() const { return {}; }
    bool numberToolTip() const { return !m_tip.isNull(); }
    int disabledImageIndex() const { return m_disabledImageIndex; }
    bool transparent() const { return m_transparent; }
    bool inverted() const { return m_inverted; }
    /// The strip's row for the present value; -1 when the strip has no row for values.
    int currentIndex() const;

    void connectMemAPI() override;
    /// Publishes the value and its text, after writing it if `write` is set.
    void emitValueChanges(bool write);
    /// The same, but nothing off the GUI thread.
    void triggerEmitValueChanged(bool write);

    QSize sizeHint() const override;
    void updateErasePixmap(const QPixmap* = nullptr) { update(); }
    void repaintScreenPrimitive(QPainter& painter);

signals:
    /// Whether the value is the minimum.
    void altAddressMode(bool atMinimum);
    void memoryAPIValueChange(int value);
    void textualValueChange(const QString& text);
    /// In place of the text, where the value table gives a picture.
    void pixmapValueChange(const QPixmap& picture);
    void dialPressed();
    void dialMoved(int value);
    void dialReleased();

public slots:
    void setInverted(bool inverted);
    void addLine() { stepBy(singleStep()); }
    void subtractLine() { stepBy(-singleStep()); }
    void addPage() { stepBy(pageStep()); }
    void subtractPage() { stepBy(-pageStep()); }
    void process(const uint8_t* data, int operation, uint32_t extra) override
    {
        TBoundControl::process(data, operation, extra);
    }
    /// For a parameter on which this dial's text depends.
    void handle_changeAltNamedValue(int) { emitValueChanges(false); }
    void setCombinedImage(const QPixmap& image) { setStrip({image, nSubImages(), nImageCategories()}); }
    void setTableId(int tableId) { m_tableId = tableId; }
    void setnSubImages(int rows) { setStrip({combinedImage(), rows, nImageCategories()}); }
    void setnImageCategories(int columns);
    void setFocusColor(const QColor&) {}
    void setNumberToolTip(bool on);
    /// Makes the dial read as a switch: "ON", or "OFF" when turned fully down.
    void changeAltAddressMode(bool on);
    void setDisableAutoHide(bool disable) { m_disableAutoHide = disable; }
    /// The first or the last row; -1 greys the knob instead.
    void setdisabledImageIndex(int row);
    /// Cuts the widget to the outline of the knob.
    void setTransparent(bool transparent);
    void acceptNum(double number);
    /// Makes the text anew at every update, for tables whose texts depend on other parameters.
    void setfxValueTransform(bool on) { m_fxValueTransform = on; }
    void setCurrentImage(int category);

protected:
    virtual void repaintScreen(const QRect* area);
    /// Writes the value and returns what the memory made of it.
    virtual int changeMemApiValue();

    bool receive(const uint8_t* data, int operation, uint32_t extra) override;
    void showRange(int min, int max) override { setRange(min, max); }
    void showValue(int value, int operation, uint32_t extra) override;
    void sliderChange(SliderChange change) override;

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Drag { None, Pressed, Tracking };

    int64_t span() const { return int64_t(maximum()) - minimum(); }
    void setBoundedValue(int64_t value);
    void stepBy(int steps);
    void followPointer(const QMouseEvent& event);
    void publishText(int value);
    void setStrip(TImageStrip strip);
    void reloadImage();
    void updateMask();

    static inline bool s_verticalMode = false;

    TImageStrip m_strip{{}, 1};
    TImageStrip m_greyStrip;
    int m_category = 0;
    int m_disabledImageIndex = -1;
    int m_tableId = 0;
    bool m_inverted = false;
    bool m_transparent = false;
    bool m_disableAutoHide = false;
    bool m_fxValueTransform = false;
    bool m_showsOnOff = false;
    bool m_refreshPending = false;
    /// Set off the GUI thread, by a call of process() that asks for the value signals.
    std::atomic<bool> m_emissionRequested = false;

    Drag m_drag = Drag::None;
    TCircularTrace m_trace;
    QPoint m_lastPointer;
    QPointer<CDialTip> m_tip;
};
