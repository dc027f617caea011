#pragma once

#include "memapi/IMemAPI.h"

#include <QObject>

#include <memory>
#include <vector>

struct TProxyLink;

/// What TMemProxyBasic::process is asked to do.
enum ProxyOperation : int {
    kValueChanged = 0,      ///< data is null or four bytes of a reading
    kResetToDefault = 1,    ///< no data
    kPaste = 2,             ///< data is a stream to read TParamInfo records from
    kCopy = 3,              ///< data is a stream to write TParamInfo records to
    kResetToAltDefault = 4, ///< no data
};

/// The stream behind the data of kPaste and kCopy; may be null.
inline QDataStream* streamOf(const uint8_t* data)
{
    return reinterpret_cast<QDataStream*>(const_cast<uint8_t*>(data));
}

/// The root of everything that observes cells. A proxy belongs to the GUI thread. A change that is announced on
/// another thread never touches it, but queues one call of process(null, kValueChanged, 0); so a proxy may be
/// re-addressed or deleted at any time.
class VX9T_EXPORT TMemProxyBasic {
public:
    TMemProxyBasic();
    virtual ~TMemProxyBasic();
    Q_DISABLE_COPY_MOVE(TMemProxyBasic)

    /// `operation` is a ProxyOperation. An `extra` of 1 asks for the value signals even without a change.
    virtual void process(const uint8_t* data, int operation, uint32_t extra) = 0;
    virtual bool autoUndoDisabled() const { return false; }

    IMemAPI* memAPI() const { return m_memory; }
    bool isConnected() const { return m_connected; }
    /// 1 while a call of process is queued or running, else 0.
    int pendingEvents() const;

    // For the memory's binding and registry.
    void setMemAPI(IMemAPI* memory) { m_memory = memory; }
    void setConnected(bool connected) { m_connected = connected; }
    void listenTo(TObserverProxy& observer, ObserverKey key, IMemAPI& memory);
    void stopListeningTo(TObserverProxy* observer, ObserverKey key);

protected:
    /// The first step of every process(): off the GUI thread, queues a call there and returns true.
    bool postedToGuiThread();
    /// Registers for the changes of a cell, until stopObserving().
    void observe(const IMemAPI::TSingleBaseAddress& cell);
    void stopObserving();

private:
    friend HRESULT MAPI_postObserverEvent(IMemAPI* memory, TMemProxyBasic* proxy);

    IMemAPI* m_memory = nullptr;
    bool m_connected = false;
    std::shared_ptr<TProxyLink> m_link;
    /// The cells listened to, once for each registration.
    std::vector<ObserverKey> m_keys;
};

/// Queues process(null, kValueChanged, 0) for the GUI thread, where it runs under the memory lock, unless such a
/// call is queued already or the memory is closing. Any thread. Always S_OK.
VX9T_EXPORT HRESULT MAPI_postObserverEvent(IMemAPI* memory, TMemProxyBasic* proxy);
