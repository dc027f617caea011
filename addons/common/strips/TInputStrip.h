#pragma once

#include "addons/common/SurroundBuses.h"
#include "addons/common/strips/StripBuilder.h"

/// What the strips of input channels, stereo inputs and effect returns have in common.
class TInputStrip : public TStrip {
    Q_OBJECT

public:
    /// Each source popup asks before it changes the patch. The questions belong to `window`.
    void confirmPatchChanges(IMemAPI* memory, QWidget* window);
    void fixSends(SurroundBuses buses);

public slots:
    /// Takes the graphic equalisers, which are no sources, out of the popups. They must be bound.
    void postInitialize();
    void changeEnabledStatus4gain();

protected:
    using TStrip::TStrip;

    /// `backgrounds` are indexed by the dials that are enabled: bit 0 is the left one, bit 1 the right one.
    void followHeadAmps(std::vector<C48VDial*> dials, StripBuilder::Names backgrounds);
    /// The 24 sends to the MIX buses, whose bars start at `margin`.
    void addMixSends(StripBuilder& rows, const char* background, int margin);

    /// What tells the fader sections of stereo inputs and effect returns apart.
    struct PairFader {
        const char* background;
        const char* capImage;
        /// The overall number of the first channel of this kind.
        unsigned selectOffset;
        QColor nameColour;
    };
    /// The last row of a strip with a left and a right side, each with its own select key, name and meter.
    static void addPairFaderSection(StripBuilder& rows, const PairFader& fader);

    std::vector<CPopup*> m_sources;

private:
    std::vector<C48VDial*> m_gainDials;
    std::vector<QPixmap> m_gainBackgrounds;
    CCompositeAux* m_sends = nullptr;
};
