#pragma once

#include "genericeditor/TSubObject.h"
#include "platform/trellisk/Midi.h"

/// Hands the host's incoming system-exclusive messages to the port proxies that listen to their port.
class CompIMPEventFilter final : public TSubObject<IMPEventFilter> {
public:
    explicit CompIMPEventFilter(CompIMPInitialise& component) : TSubObject("CompIMPEventFilter", component) {}

    HRESULT FilterEvents(IMPEventEnumerator* events, const MidiFilterInfo& info) override;
    HRESULT GetFilterInfo(int* kind, int* stage, int* eventClasses) override;
    HRESULT AcceptsEventClass(int classes) override;

    // Under the memory lock.
    void addPortProxy(TInputOutput& proxy) { m_portProxies.push_back(&proxy); }
    void forgetPortProxies() { m_portProxies.clear(); }

private:
    void deliver(const MidiEventRecord& record);

    std::vector<TInputOutput*> m_portProxies;
};
