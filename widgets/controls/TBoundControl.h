#pragma once

#include "memapi/TMemProxy.h"

#include <vector>

/// The binding of every control: registration, the hop to the GUI thread and the guard of an unbound control; and for
/// one that shows a cell, the value that each operation asks for and the silence that keeps an update from being
/// written back. Such a control adds showValue(), and calls writeBack() whenever its value changes. One that shows
/// more than a value replaces handleProcess().
class VX9T_EXPORT TBoundControl : public TMemProxy {
public:
    void connectMemAPI() override;
    /// Any thread. Off the GUI thread only receive() runs, and a call is queued there.
    void process(const uint8_t* data, int operation, uint32_t extra) override;

protected:
    using Cell = IMemAPI::TSingleBaseAddress;

    struct Traits {
        /// Reads its value inside the binding call, ahead of the first value that the binding posts.
        bool updatesAtConnect = false;
        bool followsEditState = true;
        bool takesRange = false;
        /// A later operation leaves the value as it is.
        ProxyOperation lastOperation = kCopy;
    };

    /// `owner` is the control's own object; a widget also follows the console's edit state.
    TBoundControl(QObject* owner, Traits traits) : m_owner(owner), m_traits(traits) {}

    Traits& traits() { return m_traits; }

    /// The cell whose value the control shows: its own address, unless it stands for another cell. Where there is
    /// none, the control shows 0 in a range of 0 to 0.
    virtual Cell followedCell() const { return address(); }
    /// What connectMemAPI() observes.
    virtual std::vector<Cell> observedCells() const { return {followedCell()}; }
    /// Whether an update may show anything: by default while the control is bound.
    virtual bool isFollowing() const { return isBound(); }
    /// The one step that also runs off the GUI thread, ahead of the hop; it must touch no widget. False ends the call.
    virtual bool receive(const uint8_t* /*data*/, int /*operation*/, uint32_t /*extra*/) { return true; }
    /// On the GUI thread, while following: the edit state, the range and the value of the followed cell.
    virtual void handleProcess(const uint8_t* data, int operation, uint32_t extra);
    /// A control that stands for another cell does its own enabling here.
    virtual void showEditState();

    /// Runs silently, so that a range which clamps the value writes nothing.
    virtual void showRange(int /*min*/, int /*max*/) {}
    /// Runs silently for kValueChanged. For the other operations, writeBack() stores the value.
    virtual void showValue(int /*value*/, int /*operation*/, uint32_t /*extra*/) {}

    /// Observes the followed cell again after it has moved, and shows it.
    void refollow(uint32_t extra);

private:
    QObject* m_owner;
    Traits m_traits;
};
