#pragma once

#include "widgets/controls/TBoundControl.h"

#include <QRect>

class CCompositeAux;

/// One send of a CCompositeAux. It is bound to the send's level and also follows its on switch and pre/post setting.
class VX9T_EXPORT CAuxChild : public QObject, public TBoundControl {
    Q_OBJECT
    VX9T_PROXY_PROPERTIES

public:
    /// The bits of state().
    enum StateBit : int { kPreFader = 1, kOn = 2 };
    /// 0 dB, which a fixed send shows.
    static constexpr int kNominalLevel = 823;

    explicit CAuxChild(CCompositeAux& block);

    int value() const { return m_value; }
    void setValue(int value);
    int state() const { return m_state; }
    bool isFixed() const { return m_fixed; }
    /// A fixed send shows the nominal level, post-fader, and never writes its level.
    void setFixed(bool fixed);
    /// Switches the send on or off, as one undo step.
    void toggle();

    /// The whole bar, in the block's coordinates; null while the send is folded away.
    const QRect& rect() const { return m_rect; }
    void setRect(const QRect& rect) { m_rect = rect; }
    int levelAt(int x) const;
    int barLength() const;

public slots:
    void process(const uint8_t* data, int operation, uint32_t extra) override
    {
        TBoundControl::process(data, operation, extra);
    }

protected:
    /// The level, and the on switch and pre/post setting that decide the bar's look.
    std::vector<Cell> observedCells() const override;
    void showRange(int min, int max) override;
    void showValue(int value, int operation, uint32_t extra) override;

private:
    struct Switches {
        IMemAPI::TSingleBaseAddress on;
        IMemAPI::TSingleBaseAddress prePost;
    };

    Switches switches() const;
    int readState() const;

    CCompositeAux& m_block;
    QRect m_rect;
    int m_value = 0;
    int m_min = 0;
    int m_max = 0;
    int m_state = kOn;
    bool m_fixed = false;
};
