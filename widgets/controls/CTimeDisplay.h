#pragma once

#include "memapi/CSimpleNotifier.h"
#include "widgets/controls/TBoundControl.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <atomic>

/// Shows the console's time code. It observes no cell: it asks the memory for the counter, and repaints on the
/// memory's service signal when that has changed.
class VX9T_EXPORT CTimeDisplay : public QWidget, public TBoundControl {
    Q_OBJECT
    VX9T_PROXY_PROPERTIES
    Q_PROPERTY(int updateFrequency READ updateFrequency WRITE setUpdateFrequency)

public:
    /// The four bytes that process() receives.
    struct alignas(uint32_t) TTimeCounterInfo {
        uint8_t hours = 0;
        uint8_t minutes = 0;
        uint8_t seconds = 0;
        uint8_t frames = 0;

        bool operator==(const TTimeCounterInfo&) const = default;
    };

    explicit CTimeDisplay(QWidget* parent = nullptr, const char* name = nullptr);

    /// The most repaints in a second.
    int updateFrequency() const { return m_updateFrequency < 1 ? kDefaultFrequency : m_updateFrequency; }
    /// What was painted last.
    QString text() const { return m_text; }

    void connectMemAPI() override;
    void disconnectMemAPI() override;
    QSize sizeHint() const override;

public slots:
    /// Any thread.
    void process(const uint8_t* data, int operation, uint32_t extra) override
    {
        TBoundControl::process(data, operation, extra);
    }
    void setUpdateFrequency(int frequency) { m_updateFrequency = frequency; }
    void updateIfNeeded();
    void postTimecodeRequest();
    /// Takes a value of the frame-rate setting.
    void setTimeCodeFormat(int format);

protected:
    /// Takes the counter; the display has no cell of its own to be bound to.
    bool receive(const uint8_t* data, int operation, uint32_t extra) override;
    bool isFollowing() const override { return true; }
    void handleProcess(const uint8_t*, int, uint32_t) override { updateIfNeeded(); }
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    static constexpr int kDefaultFrequency = 20;

    void followServiceSignal(bool on);
    int textOffset() const;

    std::atomic<TTimeCounterInfo> m_counter;
    std::atomic<bool> m_dirty = false;
    int m_updateFrequency = kDefaultFrequency;
    int m_timeCodeFormat = 0;
    QString m_text = QStringLiteral("00:00:00.00");
    QTimer m_requestTimer;
    QElapsedTimer m_lastPaint;
    QPointer<CSimpleNotifier> m_frameRate;
};
