#pragma once

#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/TPortFollower.h"

/// The phantom-power switch of an input. Its named address is the channel's patch; what it switches is a cell of
/// the converter port patched there. Without a port it is disabled.
class VX9T_EXPORT C48V : public COnOffButton {
    Q_OBJECT
    Q_PROPERTY(QString xtraInfo READ xtraInfo WRITE setXtraInfo)

public:
    using COnOffButton::COnOffButton;

    QString xtraInfo() const { return m_follower.parameterName(); }

    void connectMemAPI() override { m_follower.connect(); }
    void disconnectMemAPI() override;

public slots:
    /// The selection and the given values of a plain button play no part.
    void process(const uint8_t* data, int operation, uint32_t extra) override
    {
        TBoundControl::process(data, operation, extra);
    }
    /// The parameter of a unit's first port, such as "kKW612/kKW612Phantom1".
    void setXtraInfo(const QString& name) { m_follower.setParameterName(name); }
    void handleStateChanged(int state) override;

protected slots:
    void handle_patchInChange(int) { m_follower.patchChanged(); }

protected:
    Cell followedCell() const override { return m_follower.port(); }
    void showEditState() override { setEnabled(m_follower.hasPort()); }
    void showValue(int value, int operation, uint32_t extra) override;
    bool isLatched() const override { return false; }

private:
    TPortFollower m_follower{*this, *this, [this] { refollow(0); }};
};
