#pragma once

#include "platform/Export.h"

#include <QEvent>
#include <QObject>

#include <array>
#include <memory>
#include <vector>

class IMemAPI;
struct TProxyLink;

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

/// Stands for one observed cell in the registry. A change of the cell is announced by its trigger and goes to every
/// proxy that listens to the cell: at once on the GUI thread, else as a queued call there.
class VX9T_EXPORT TObserverProxy : public QObject {
    Q_OBJECT

public:
    /// Announces a change, on the calling thread.
    virtual void activate(const uint8_t* data);
    bool event(QEvent* event) override;

    /// Under the memory's lock. A proxy is known by its link, which outlives it: one that has gone is skipped and
    /// then forgotten. A proxy is told once for each time that it was added.
    void addListener(const std::shared_ptr<TProxyLink>& link, IMemAPI& memory);
    void removeListener(const TProxyLink& link);

signals:
    void trigger(const uint8_t* data, int operation, uint32_t extra);

private:
    void announce(const uint8_t* data, int operation, uint32_t extra);
    bool listens(const TProxyLink& link) const;

    /// Thousands of cells have a listener or two each: a list costs a fraction of a signal connection apiece.
    std::vector<std::shared_ptr<TProxyLink>> m_listeners;
    IMemAPI* m_memory = nullptr;
};
