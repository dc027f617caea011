#include "addons/vx9t_mixer_addon/MixerIEditorExtensions.h"

#include "addons/common/Channels.h"
#include "addons/common/SurroundBuses.h"
#include "addons/common/SurroundSpeakers.h"
#include "memapi/IMemAPI.h"
#include "utilities/Threads.h"

#include <span>

namespace {

constexpr int kMixCount = Channels::kMixes.count;
constexpr int kRelabelDelayMs = 50;
constexpr QColor kSpeakerColour{255, 128, 0};

constexpr short kSurroundModeElement = 22;
constexpr short kMixTypeElement = 28;
constexpr short kBusGroupElement = 237;
/// Its parameters are the surround modes from 1 on, in the order of SurroundSpeakers::kLayouts.
constexpr short kBusAssignElement = 238;
constexpr int kLastSurroundMode = 3;
constexpr int kVari = 0;

constexpr std::array kMixTypes{"VARI", "FIXED"};

/// A value without a text leaves the label as it is.
void showLabel(MixerChannelStrip& strip, std::span<const char* const> texts, int value, const QColor& colour)
{
    if (size_t(value) < texts.size())
        strip.setVariText(texts[value], colour);
}

} // namespace

MixerIEditorExtensions::MixerIEditorExtensions(IGenericEditorPluginInterface* addOn, const QString& caption)
    : TLayerWindow(addOn, kMixCount, caption)
{
    m_relabelling.setObjectName("relabelling");
    m_relabelling.setSingleShot(true);
    connect(&m_relabelling, &QTimer::timeout, this, &MixerIEditorExtensions::handle_surrModeChanged);
}

void MixerIEditorExtensions::connectToConsole()
{
    const auto relabel = [this](int) { surrModeChanged(); };
    follow(kSurroundModeAddress, 0, relabel);
    follow(kSurroundBusGroupAddress, 0, relabel);
    for (int mix = 0; mix < kMixCount; ++mix)
        follow("FEkMixType/kMixTypeFix", mix, relabel);
    for (const SurroundSpeakers::Layout& layout : SurroundSpeakers::kLayouts) {
        for (int bus = 0; bus < SurroundBuses::kGroupSize; ++bus)
            follow(QString::asprintf("%02XkSetupSurrBusAssign/%s", bus, layout.assignParameter), 0, relabel);
    }
    bindStripChannels(0, 1);
}

// Both run on the GUI thread only: the timer and the labels belong to it.
void MixerIEditorExtensions::surrModeChanged()
{
    if (NS_Utilities::mainThreadRunning() && !m_relabelling.isActive())
        m_relabelling.start(kRelabelDelayMs);
}

void MixerIEditorExtensions::handle_surrModeChanged()
{
    if (!memApi() || !NS_Utilities::mainThreadRunning())
        return;
    const auto read = [this](short element, int parameter, int channel) {
        return memApi()->MAPI_getValue(element, short(parameter), short(channel), 0, nullptr);
    };
    // The mode and the speakers are bytes.
    const int mode = uint8_t(read(kSurroundModeElement, 0, 0));
    const SurroundBuses buses = surroundBuses(mode, read(kBusGroupElement, 0, 0));
    for (int mix = 0; mix < kMixCount; ++mix) {
        MixerChannelStrip& strip = *strips()[mix];
        if (buses.contains(mix)) {
            const int speaker = uint8_t(read(kBusAssignElement, mode - 1, mix % SurroundBuses::kGroupSize));
            showLabel(strip, SurroundSpeakers::kLayouts[size_t(mode - 1)].speakers, speaker, kSpeakerColour);
        } else {
            // Under a mode that the window does not know, every bus reads as variable.
            const int type = mode <= kLastSurroundMode ? read(kMixTypeElement, 0, mix) : kVari;
            showLabel(strip, kMixTypes, type, Qt::white);
        }
    }
}
