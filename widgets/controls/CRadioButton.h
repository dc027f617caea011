#pragma once

#include "widgets/controls/TBoundControl.h"
#include "widgets/controls/TImageStrip.h"

#include <QRadioButton>
#include <QTimer>

#include <array>

/// Stands for one value of a parameter, onValue(): lit by that value, and storing it when chosen.
/// It is drawn from three pictures or from a strip whose rows are on, off and tracking.
class VX9T_EXPORT CRadioButton : public QRadioButton, public TBoundControl {
    Q_OBJECT
    VX9T_PROXY_PROPERTIES
    Q_PROPERTY(QPixmap offState READ offState WRITE setOffState)
    Q_PROPERTY(QPixmap trackingState READ trackingState WRITE setTrackingState)
    Q_PROPERTY(QPixmap onState READ onState WRITE setOnState)
    Q_PROPERTY(int onValue READ onValue WRITE setOnValue)
    Q_PROPERTY(int clickDelay READ clickDelay WRITE setClickDelay)
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setCombinedImage)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)

public:
    /// What stateChanged() carries. An update from the memory reports Off or, for the button's own value, NoChange.
    enum ToggleState : int { Off = 0, NoChange = 1, On = 2 };

    explicit CRadioButton(QWidget* parent = nullptr, const char* name = nullptr);

    bool isOn() const { return isChecked(); }
    QPixmap offState() const { return m_pictures[kOffRow]; }
    QPixmap trackingState() const { return m_pictures[kTrackingRow]; }
    QPixmap onState() const { return m_pictures[kOnRow]; }
    QPixmap combinedImage() const { return m_strip.image(); }
    int nSubImages() const { return m_strip.rows(); }
    int onValue() const { return m_onValue; }
    int clickDelay() const { return m_clickDelay.interval(); }

signals:
    void stateChanged(int state);

public slots:
    void process(const uint8_t* data, int operation, uint32_t extra) override;
    void setOn(bool on) { setChecked(on); }
    /// The button takes this picture's size.
    void setOffState(const QPixmap& picture);
    void setTrackingState(const QPixmap& picture) { setPicture(kTrackingRow, picture); }
    void setOnState(const QPixmap& picture) { setPicture(kOnRow, picture); }
    void setOnValue(int value) { m_onValue = value; }
    /// How many milliseconds the tracking picture stays after a release.
    void setClickDelay(int milliseconds) { m_clickDelay.setInterval(milliseconds); }
    void setCombinedImage(const QPixmap& image);
    void setnSubImages(int count);
    void handleStateChanged(int state);

protected:
    void showValue(int value, int operation, uint32_t extra) override;
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }
    /// Qt would let a click put out a radio button that has no rivals. An exclusive group comes here to put out the
    /// button that a rival has displaced.
    void nextCheckState() override { setChecked(!isChecked() || !hasCheckedRival()); }
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void clickDelayDone() { setTracking(false); }

private:
    enum Row { kOnRow, kOffRow, kTrackingRow, kRowCount };

    /// A row of a strip, greyed if the button is disabled.
    struct Face {
        TImageStrip strip;
        int row = 0;
    };

    bool hasCheckedRival() const;
    void setPicture(Row row, const QPixmap& picture);
    void updateFaces();
    void setTracking(bool tracking);

    std::array<QPixmap, kRowCount> m_pictures;
    TImageStrip m_strip{{}, 0};
    std::array<Face, kRowCount> m_faces;
    int m_onValue = 0;
    bool m_tracking = false;
    QTimer m_clickDelay;
};
