#pragma once

#include "widgets/controls/TRangeControl.h"

#include <QTimer>
#include <QWidget>

class QStyleOptionSlider;

/// The gestures of a slider: dragging, paging, wheel and keys. A subclass may replace the style's geometry and the
/// linear law. Positions are pixels from the top or the left.
class VX9T_EXPORT CSlider : public QWidget, public TRangeControl {
    Q_OBJECT
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(int lineStep READ lineStep WRITE setLineStep)
    Q_PROPERTY(int pageStep READ pageStep WRITE setPageStep)
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(bool tracking READ tracking WRITE setTracking)
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)
    Q_PROPERTY(TickSetting tickmarks READ tickmarks WRITE setTickmarks)
    Q_PROPERTY(int tickInterval READ tickInterval WRITE setTickInterval)
    Q_PROPERTY(bool horDir READ horDir WRITE setHorDir)

public:
    enum TickSetting { NoMarks = 0, Above = 1, Left = Above, Below = 2, Right = Below, Both = 3 };
    Q_ENUM(TickSetting)

    explicit CSlider(QWidget* parent = nullptr, const char* name = nullptr);
    explicit CSlider(Qt::Orientation orientation, QWidget* parent = nullptr, const char* name = nullptr);
    CSlider(int minValue, int maxValue, int pageStep, int value, Qt::Orientation orientation, QWidget* parent = nullptr,
            const char* name = nullptr);

    void setMinValue(int min) { setRange(min, maxValue()); }
    void setMaxValue(int max) { setRange(minValue(), max); }
    void setLineStep(int step) { setSteps(step, pageStep()); }
    void setPageStep(int step) { setSteps(lineStep(), step); }
    Qt::Orientation orientation() const { return m_orientation; }
    virtual void setOrientation(Qt::Orientation orientation);
    bool tracking() const { return m_tracking; }
    /// Without tracking a drag sets the value only when it ends.
    virtual void setTracking(bool tracking) { m_tracking = tracking; }
    TickSetting tickmarks() const { return m_tickmarks; }
    virtual void setTickmarks(TickSetting marks);
    int tickInterval() const { return m_tickInterval; }
    virtual void setTickInterval(int interval);
    bool horDir() const { return m_horDir; }
    /// Reverses the wheel and exchanges Home and End.
    void setHorDir(bool on) { m_horDir = on; }

    /// The thumb.
    virtual QRect sliderRect() const;
    virtual int getSlideLength() const;
    virtual int getSlideThickness() const;
    /// The thumb's travel.
    virtual int available() const;
    /// Mirrors a value or a position within its range, if the slider runs backwards.
    virtual int applyFlipedTransformation(int value, int min, int max) const = 0;
    virtual int tableId() const = 0;
    virtual int positionFromValue(int value) const;
    virtual int valueFromPosition(int position) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void valueChanged(int value);
    void sliderPressed();
    void sliderMoved(int value);
    void sliderReleased();
    /// Around each press, for a label that shows the value meanwhile.
    void alternativeDisplayBegin();
    void alternativeDisplayEnd();

public slots:
    virtual void setValue(int value) { TRangeControl::setValue(value); }
    void addStep() { addPage(); }
    void subtractStep() { subtractPage(); }
    void addLine() { TRangeControl::addLine(); }
    void subtractLine() { TRangeControl::subtractLine(); }

protected:
    int sliderPosition() const { return m_position; }
    bool isHorizontal() const { return m_orientation == Qt::Horizontal; }
    int along(QSize size) const { return isHorizontal() ? size.width() : size.height(); }
    int along(QPoint point) const { return isHorizontal() ? point.x() : point.y(); }
    /// Puts the thumb where the value belongs. Call it when the law or the geometry has changed.
    void placeThumb() { moveThumb(positionFromValue(value())); }
    /// The value that the thumb at `position` stands for.
    int valueAtPosition(int position) const;

    void valueChange() override;
    void rangeChange() override { placeThumb(); }

    void resizeEvent(QResizeEvent*) override { placeThumb(); }
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void repeatTimeout();

private:
    enum class State { Idle, Dragging, TimingUp, TimingDown };

    QStyleOptionSlider styleOption() const;
    bool isMirrored() const { return isHorizontal() && isRightToLeft(); }
    /// A bound slider neither pages nor snaps back: either would be a jump in level.
    bool isBoundControl() const;
    bool isWithinDragDistance(QPoint pointer) const;
    void moveThumb(int position);
    void moveSlider(int position);
    void startPaging(State direction);
    void resetState();
    void abandonPress();
    void closeDisplay();

    Qt::Orientation m_orientation;
    State m_state = State::Idle;
    int m_position = 0;
    /// What the thumb stands for; ahead of value() during a drag without tracking.
    int m_sliderValue = 0;
    int m_startValue = 0;
    int m_clickOffset = 0;
    int m_openDisplays = 0;
    QTimer* m_repeatTimer = nullptr;
    TickSetting m_tickmarks = NoMarks;
    int m_tickInterval = 0;
    bool m_tracking = true;
    bool m_horDir = false;
};
