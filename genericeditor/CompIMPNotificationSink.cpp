/*
 * Sorts the host's notifications by id: a change of the MIDI setup reselects the ports on the GUI
 * thread, and any other message goes to the console library. From another thread, a posted wrapper
 * calls OnNotify again there.
 */
#include "genericeditor/CompIMPNotificationSink.h"

#include "genericeditor/TSimpleMarshaller.h"
#include "memapi/IMemAPI.h"
#include "utilities/Threads.h"

namespace {

/// Carries the change of the MIDI setup to the GUI thread.
class TObjWrapper final : public TSimpleMarshaller {
public:
    explicit TObjWrapper(IMPNotificationSink& sink) : TSimpleMarshaller(&sink), m_sink(sink) {}

private:
    void call() override { m_sink.OnNotify({MidiSetupChangedId}); }

    IMPNotificationSink& m_sink;
};

} // namespace

HRESULT CompIMPNotificationSink::OnNotify(const tagMPMSG& message)
{
    if (message.id != MidiSetupChangedId) {
        IMemAPI* memory = m_component.memory();
        return memory ? memory->MAPI_MPNotify(message) : S_FALSE;
    }
    if (NS_Utilities::mainThreadRunning())
        return m_component.reselectMidiPorts() ? S_OK : S_FALSE;
    TSimpleMarshaller::post(std::make_unique<TObjWrapper>(*this));
    // The wrapper drops the result of the later call, so this caller never learns whether ports
    // were reselected.
    return S_FALSE;
}
