#pragma once

#include "memapi/ValueTable.h"
#include "widgets/controls/TBoundControl.h"
#include "widgets/controls/TRangeControl.h"

#include <QWidget>

#include <optional>

/// A value shown only as its text, in the palette's WindowText on its Window colour. It is changed by dragging up and
/// down, by the wheel and the keys, or by typing after a double click.
class VX9T_EXPORT CTextSlider : public QWidget, public TRangeControl, public TBoundControl {
    Q_OBJECT
    VX9T_PROXY_PROPERTIES
    Q_PROPERTY(bool tracking READ tracking WRITE setTracking)
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(int lineStep READ lineStep WRITE setLineStep)
    Q_PROPERTY(int pageStep READ pageStep WRITE setPageStep)
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(QString valueLabel READ valueLabel WRITE setValueLabel)
    Q_PROPERTY(int rangeDiv READ rangeDiv WRITE setRangeDiv)
    Q_PROPERTY(QString formatLabel READ formatLabel WRITE setFormatLabel)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)
    Q_PROPERTY(bool useTableId READ useTableId WRITE setUseTableId)
    Q_PROPERTY(bool editable READ editable WRITE setEditable)
    Q_PROPERTY(QString editFormat READ editFormat WRITE setEditFormat)
    Q_PROPERTY(bool clickStepping READ clickStepping WRITE setClickStepping)
    Q_PROPERTY(int matchValue READ matchValue WRITE setMatchValue)
    Q_PROPERTY(QString matchLabel READ matchLabel WRITE setMatchLabel)
    Q_PROPERTY(bool enableFocusRect READ focusRectEnabled WRITE setEnableFocusRect)
    Q_PROPERTY(bool greyOnDisable READ isGreyOnDisable WRITE setGreyOnDisable)

public:
    /// Makes the text of a value; false keeps the present text.
    using LookupFunc = bool (*)(QString& out, int value);

    explicit CTextSlider(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});
    CTextSlider(int minValue, int maxValue, int pageStep, int value, QWidget* parent = nullptr,
                const char* name = nullptr);

    QString valueText() const { return m_valueText; }
    bool tracking() const { return m_tracking; }
    QString valueLabel() const { return m_valueLabel; }
    int rangeDiv() const { return m_rangeDiv; }
    QString formatLabel() const { return m_formatLabel; }
    int tableId() const { return m_tableId; }
    bool useTableId() const { return m_useTableId; }
    bool editable() const { return m_editable; }
    QString editFormat() const { return m_editFormat; }
    bool clickStepping() const { return m_clickStepping; }
    int matchValue() const { return m_matchValue; }
    QString matchLabel() const { return m_matchLabel; }
    bool focusRectEnabled() const { return m_enableFocusRect; }
    bool isGreyOnDisable() const { return m_greyOnDisable; }

    void setMinValue(int min) { setRange(min, maxValue()); }
    void setMaxValue(int max) { setRange(std::min(minValue(), max), max); }
    void setLineStep(int step) { setSteps(step, pageStep()); }
    void setPageStep(int step) { setSteps(lineStep(), step); }
    /// A click on the upper or lower half then steps one line up or down.
    void setClickStepping(bool on);
    /// The function, when there is one, is the only source of the text.
    void setLookupFunc(LookupFunc function) { m_lookup = function; }

    /// Reads the parameter and makes the text again, for a text that depends on more than the value.
    void forceUpdate();
    virtual void repaintScreen(const QRect* area = nullptr) { update(area ? *area : rect()); }
    void updateErasePixmap(const QPixmap* = nullptr) { update(); }
    void repaintScreenPrimitive(QPainter& painter);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    /// After a write this carries what the memory then holds.
    void valueChanged(int value);
    void dialPressed();
    void dialMoved(int value);
    void dialReleased();

public slots:
    void process(const uint8_t* data, int operation, uint32_t extra) override;
    virtual void setValue(int value) { TRangeControl::setValue(value); }
    void addLine() { TRangeControl::addLine(); }
    void subtractLine() { TRangeControl::subtractLine(); }
    // Where the value counts samples, a page step counts tenths of a millisecond; elsewhere it counts values.
    void addPage() { stepPage(pageStep()); }
    void subtractPage() { stepPage(-pageStep()); }
    /// Takes a number in the unit of the text.
    void acceptNum(double number);

    /// Without tracking, a drag changes the value only when it ends.
    virtual void setTracking(bool on) { m_tracking = on; }
    void setEditable(bool editable) { m_editable = editable; }
    void setEditFormat(const QString& format) { m_editFormat = format; }
    void setGreyOnDisable(bool on) { m_greyOnDisable = on; }
    void setEnableFocusRect(bool on) { m_enableFocusRect = on; }

    // These show at the next value or forceUpdate().
    void setValueText(QString text) { m_valueText = std::move(text); }
    void setTableId(int tableId) { m_tableId = tableId; }
    void setUseTableId(bool on) { m_useTableId = on; }
    void setMatchValue(int value) { m_matchValue = value; }
    void setMatchLabel(const QString& label) { m_matchLabel = label; }
    /// Without a table, formatLabel + valueLabel is the printf format of value / rangeDiv.
    void setFormatLabel(const QString& format) { m_formatLabel = format; }
    void setValueLabel(const QString& unit) { m_valueLabel = unit; }
    /// 0 or less stands for the sampling rate.
    void setRangeDiv(int divisor) { m_rangeDiv = divisor; }

protected:
    /// Leaves `out` as it is when there is nothing to make a text from.
    void stringForValue(int value, QString& out) const;

    void showRange(int min, int max) override { setRange(min, max); }
    void showValue(int value, int operation, uint32_t extra) override;
    void valueChange() override;

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Drag {
        int baseValue;
        int pressY;
        int lastY;
        bool fine;
    };

    void refreshText();
    /// Whether the value is a number of samples, which the text shows on the sampling rate's scale.
    bool countsSamples() const;
    void stepPage(int step);
    int draggedValue(const Drag& drag, int y) const;
    void showArrow(bool up);

    QString m_valueText;
    LookupFunc m_lookup = nullptr;
    QString m_valueLabel;
    QString m_formatLabel = QStringLiteral("%0.1f");
    QString m_matchLabel;
    QString m_editFormat;
    int m_rangeDiv = 10;
    int m_tableId = Table::ReleaseTime;
    int m_matchValue = 0;
    bool m_useTableId = false;
    bool m_editable = false;
    bool m_enableFocusRect = false;
    bool m_greyOnDisable = false;
    bool m_clickStepping = false;
    bool m_tracking = true;

    std::optional<Drag> m_drag;
    std::optional<bool> m_arrowPointsUp;
};
