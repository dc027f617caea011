#pragma once

#include "memapi/TMemProxyBasic.h"

class QMouseEvent;

/// A proxy that is bound to a parameter by name.
///
/// A named address is one or more alternatives, such as "FEkInputPair/kPair;18FEkMixPair/kPair". Each has a channel
/// field of two hex digits (FE stands for the channel that the proxy is bound to), an element and a parameter; each
/// after the first is led by the number of channels that it covers. IMemAPI::MAPI_bindChannel picks the alternative,
/// fills in the address and calls applyConnection().
class VX9T_EXPORT TMemProxy : public TMemProxyBasic, public IMemAPI::TSingleAddress {
public:
    /// A control made of several proxies answers with the one under the mouse.
    virtual TMemProxy* realMemoryProxy(QMouseEvent*) { return this; }
    /// Registers for the cells that the proxy shows.
    virtual void connectMemAPI() = 0;
    /// Ends every registration, however many cells the proxy observes.
    virtual void disconnectMemAPI();
    virtual void copyParameters(QDataStream& stream, unsigned extra);
    virtual void pasteParameters(const QDataStream& stream, unsigned extra);
    virtual void reset2defaults(unsigned extra);
    virtual void reset2AltDefaults(unsigned extra);
    virtual bool getInformation(double& value, double& min, double& max, bool& ok);
    virtual bool setInformation(const double& value);
    /// Shows and connects a control whose address resolved, and hides one whose address did not.
    virtual void applyConnection(int unused);
    virtual bool disableAutoHide() const { return false; }
    virtual const QString& namedAddress() const { return m_namedAddress; }
    virtual void setNamedAddress(const QString& name);
    virtual bool isUndoEnable() const { return m_undoEnable; }
    virtual void setUndoEnable(bool enable) { m_undoEnable = enable; }
    virtual int numDefaultKind() const { return m_numDefaultKind; }
    virtual void setNumDefaultKind(int kind) { m_numDefaultKind = kind; }
    virtual bool disabledUI() const { return m_disabledUI; }
    virtual void setDisabledUI(bool disabled) { m_disabledUI = disabled; }

    bool memAPIReady() const { return isValid(); }
    /// True when there is both a memory and an address in it.
    bool isBound() const { return memAPI() && memAPIReady(); }
    /// A channel of -1 keeps the present one.
    void setMemAPIaddress(short newElement, short newParameter, short newChannel);
    /// Enables and shows the widget as the console's edit state says, if it says anything.
    void setWidgetShowState(QWidget* widget);

    IMemAPI::TSingleAddress& address() { return *this; }
    const IMemAPI::TSingleAddress& address() const { return *this; }
    /// The alternatives of the named address, in the order written.
    AddressList& addressList() { return m_addressList; }
    const AddressList& addressList() const { return m_addressList; }

protected:
    /// The value that a ProxyOperation leaves in `cell`: its present, default or pasted one. For kCopy this writes
    /// the record. Needs a memory.
    int valueForOperation(const IMemAPI::TSingleBaseAddress& cell, const uint8_t* data, int operation) const;
    /// Writes to the proxy's own cell, unless it is unbound or silent. True when it wrote.
    bool writeBack(int value);

    /// Above 0 while changes are only shown, not written. Raise it with a TMemSilentHelper.
    uint8_t m_silent = 0;

private:
    AddressList m_addressList;
    QString m_namedAddress;
    bool m_disabledUI = false;
    bool m_undoEnable = true;
    int m_numDefaultKind = 1;
};

/// Publishes a proxy's settings as properties and slots. Put it after Q_OBJECT in a class that is also a TMemProxy.
#define VX9T_PROXY_PROPERTIES                                                                                          \
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)                                           \
    Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)                                                  \
    Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)                                         \
public:                                                                                                                \
    Q_SLOT void setNamedAddress(const QString& name) override                                                          \
    {                                                                                                                  \
        TMemProxy::setNamedAddress(name);                                                                              \
    }                                                                                                                  \
    Q_SLOT void setUndoEnable(bool enable) override                                                                    \
    {                                                                                                                  \
        TMemProxy::setUndoEnable(enable);                                                                              \
    }                                                                                                                  \
    Q_SLOT void setNumDefaultKind(int kind) override                                                                   \
    {                                                                                                                  \
        TMemProxy::setNumDefaultKind(kind);                                                                            \
    }                                                                                                                  \
                                                                                                                       \
private:
