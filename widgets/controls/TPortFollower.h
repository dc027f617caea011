#pragma once

#include "memapi/CSimpleNotifier.h"

#include <QPointer>

#include <functional>

/// For a control that acts on the head amp of whichever converter port is patched to its input channel: finds that
/// port's cell, and has the control's slot handle_patchInChange(int) called whenever it may have become another.
/// The control's followed cell is port(); its connectMemAPI() calls connect(), and that slot patchChanged().
class VX9T_EXPORT TPortFollower {
public:
    /// `control` and `proxy` are the two sides of the owner. `moved` observes and shows the port afresh.
    TPortFollower(QObject& control, const TMemProxy& proxy, std::function<void()> moved)
        : m_control(control), m_proxy(proxy), m_moved(std::move(moved))
    {
    }

    const QString& parameterName() const { return m_parameterName; }
    /// The parameter of a unit's first port, as "kElement/kParameter". It is final once it has resolved.
    void setParameterName(const QString& name) { m_parameterName = name; }

    /// Starts watching the patch of the proxy's channel, looks the port up and shows it. Nothing without a memory.
    void connect();
    /// For handle_patchInChange(int): shows the port afresh when a connected proxy has got another one, or lost its
    /// own.
    void patchChanged();
    void release() { m_port = {}; }

    bool hasPort() const { return m_port.isValid(); }
    /// Not valid without a port.
    const IMemAPI::TSingleBaseAddress& port() const { return m_port; }
    /// Leaves it to the console to find the port, so it is right even before a new patch has been announced.
    void writeThroughPatch(int value);

private:
    void parseXtraInfo();
    void watchPatch();
    IMemAPI::TSingleBaseAddress findPort();

    QObject& m_control;
    const TMemProxy& m_proxy;
    std::function<void()> m_moved;
    QString m_parameterName;
    int16_t m_baseElement = -1;
    int16_t m_baseIndex = -1;
    IMemAPI::TSingleBaseAddress m_port;
    QPointer<CSimpleNotifier> m_patchNotifier;
};
