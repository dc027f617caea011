#pragma once

#include "platform/Export.h"

#include <QEvent>
#include <QObject>

#include <array>

/// Four bytes for the observers of one cell, such as a meter reading.
class TCellDataEvent : public QEvent {
public:
    static constexpr Type kType = QEvent::User;

    /// The least significant byte of `data` comes first.
    explicit TCellDataEvent(uint32_t data)
        : QEvent(kType), bytes{uint8_t(data), uint8_t(data >> 8), uint8_t(data >> 16), uint8_t(data >> 24)}
    {
    }

    std::array<uint8_t, 4> bytes;
};

/// Stands for one observed cell in the registry; all proxies of the cell listen to its trigger.
class VX9T_EXPORT TObserverProxy : public QObject {
    Q_OBJECT

public:
    /// Announces a change, on the calling thread.
    virtual void activate(const uint8_t* data);
    bool event(QEvent* event) override;

signals:
    void trigger(const uint8_t* data, int operation, uint32_t extra);
};
