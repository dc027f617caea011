#pragma once

#include "widgets/graphs/TBoundGraph.h"

#include <atomic>
#include <span>

/// A display of one of the console's meters. It observes no cell: while it is connected it subscribes to the
/// meter's readings and follows the online state.
class VX9T_EXPORT TBoundMeter : public TBoundGraph {
    Q_OBJECT

public:
    ~TBoundMeter() override;

    void connectMemAPI() override;
    void disconnectMemAPI() override;

public slots:
    /// Shows the meter at rest.
    virtual void resetMeter() = 0;
    virtual void onlineChange(bool online);

protected:
    TBoundMeter(QWidget* parent, const char* name);

    /// Takes a reading, on any thread. Other operations do nothing.
    bool receive(const uint8_t* data, int operation, uint32_t extra) override;
    /// A reading that is on its way is shown even after the meter has been unbound.
    bool isFollowing() const override { return true; }
    /// Shows the last reading, if it has not been shown.
    void handleProcess(const uint8_t* data, int operation, uint32_t extra) override;

    /// Both are level codes. Runs on the GUI thread, many times a second.
    virtual void showReading(uint16_t level, uint16_t peak) = 0;
    virtual void showOnlineState() = 0;

    bool isOnline() const { return m_online; }
    bool isSubscribed() const { return m_subscription.isValid(); }
    /// The ascending level codes of one of the console's tables; none for id 0 or an unknown one.
    std::span<const uint16_t> consoleTable(int tableId) const;

private:
    static constexpr uint32_t kNoReading = UINT32_MAX;

    void requestReadings(bool on);
    void unsubscribe();

    Cell m_subscription;
    /// Level and peak, on their way from any thread to the GUI thread.
    std::atomic<uint32_t> m_reading = kNoReading;
    bool m_online = false;
};
