#pragma once

#include "widgets/controls/COnOffButton.h"

/// The select key of a strip: lit while its channel is the selected one, and blinking while that is its partner in
/// a pair. It is bound with its strip's channel, but the selection is one cell for all strips, at channel 0.
class VX9T_EXPORT CSelectButton : public COnOffButton {
    Q_OBJECT
    Q_PROPERTY(uint selBaseOffset READ selBaseOffset WRITE setselBaseOffset)

public:
    explicit CSelectButton(QWidget* parent = nullptr, const char* name = nullptr);

    uint selBaseOffset() const { return m_selBaseOffset; }
    bool blinkingMode() const override { return m_blinking; }

    void connectMemAPI() override;
    void disconnectMemAPI() override;

public slots:
    /// The selection and the given values of a plain button play no part.
    void process(const uint8_t* data, int operation, uint32_t extra) override
    {
        TBoundControl::process(data, operation, extra);
    }
    void handleStateChanged(int state) override;
    void pairModeChanged(int paired);
    void checkBlinkState();
    void doBlink();
    void stopBlinking();
    /// The overall index of the first channel of this strip's kind. Takes effect at the next binding.
    void setselBaseOffset(uint offset) { m_selBaseOffset = uint16_t(offset); }

protected:
    /// The selection, which is one cell for all channels.
    Cell followedCell() const override { return {element, 0, parameter}; }
    void showValue(int value, int operation, uint32_t extra) override;
    bool isLatched() const override { return false; }
    /// Once the key has taken its new state, the rest of the press shows that state.
    bool showsPress() const override { return isClicked() && !m_settled; }
    void mousePressEvent(QMouseEvent* event) override;

private:
    static constexpr uint16_t kNoChannel = 0x7FFF;

    int selectedChannel() const;

    /// The overall index of the strip's channel.
    uint16_t m_selectValue = kNoChannel;
    uint16_t m_selBaseOffset = 0;
    bool m_blinking = false;
    bool m_paired = false;
    /// The state has changed since the last press began.
    bool m_settled = false;
    QPointer<CSimpleNotifier> m_pairNotifier;
    QMetaObject::Connection m_blinkConnection;
};
