#pragma once

#include "widgets/controls/CDial.h"
#include "widgets/controls/TPortFollower.h"

/// The head-amp gain of an input. Its named address is the channel's patch; what it turns is a cell of the
/// converter port patched there. Without a port it is disabled.
class VX9T_EXPORT C48VDial : public CDial {
    Q_OBJECT
    Q_PROPERTY(QString xtraInfo READ xtraInfo WRITE setXtraInfo)

public:
    explicit C48VDial(QWidget* parent = nullptr, const char* name = nullptr);

    QString xtraInfo() const { return m_follower.parameterName(); }

    void connectMemAPI() override { m_follower.connect(); }
    void disconnectMemAPI() override;

signals:
    /// For the widgets that go with the gain. Also emitted once before the dial is first shown.
    void enabledUpdate(bool enabled);

public slots:
    void process(const uint8_t* data, int operation, uint32_t extra) override
    {
        TBoundControl::process(data, operation, extra);
    }
    void setNamedAddress(const QString& name) override;
    /// The parameter of a unit's first port, such as "kKW612/kKW612Gain1".
    void setXtraInfo(const QString& name) { m_follower.setParameterName(name); }

protected slots:
    void handle_patchInChange(int) { m_follower.patchChanged(); }

protected:
    Cell followedCell() const override { return m_follower.port(); }
    void showEditState() override { setEnabled(m_follower.hasPort()); }
    int changeMemApiValue() override;
    bool event(QEvent* event) override;

private:
    /// Another port may give the same value another text.
    TPortFollower m_follower{*this, *this, [this] { refollow(1); }};
};
