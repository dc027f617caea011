#pragma once

#include "memapi/TMemProxy.h"

/// Follows one parameter for a window that must react to it, without showing it.
class VX9T_EXPORT CSimpleNotifier : public QObject, public TMemProxy {
    Q_OBJECT
    VX9T_PROXY_PROPERTIES
    Q_PROPERTY(bool alwaysUpdate READ alwaysUpdate WRITE setAlwaysUpdate)

public:
    /// The value before the first one has been read.
    static constexpr int kNoValue = int(0xDEADBEEF);

    explicit CSimpleNotifier(QObject* parent = nullptr, const char* name = nullptr);

    /// Makes a child of `receiver`, or takes `reuse`, connects it to the SLOT() `slot` (valueChangedObj when that
    /// takes a CSimpleNotifier, else valueChanged) and binds it unless `channel` is negative.
    static CSimpleNotifier* Create(IMemAPI& memory, QObject* receiver, const QString& namedAddress, int channel,
                                   const char* slot, CSimpleNotifier* reuse = nullptr, void* refCon = nullptr);
    static CSimpleNotifier* Create(IMemAPI& memory, QObject* receiver, const IMemAPI::TSingleAddress* address,
                                   int channel, const char* slot, CSimpleNotifier* reuse = nullptr,
                                   void* refCon = nullptr);

    /// Reads the memory into the cache, so a report of that value which is still queued will be no change.
    virtual int getValue() const;
    virtual void triggerValueChanged();
    virtual int clipWithinRange(int value) const { return value; }
    /// A passive notifier neither reads nor writes the memory.
    virtual bool inActiveMode() const { return true; }

    void connectMemAPI() override;

    void* refCon() const { return m_refCon; }
    void setRefCon(void* refCon) { m_refCon = refCon; }
    bool alwaysUpdate() const { return m_alwaysUpdate; }
    /// Whether the console's edit state for the cell differs from the one last seen.
    bool visibilityChanged();
    QObject* qObject() { return this; }

signals:
    void valueChanged(int value);
    void valueChangedObj(int value, CSimpleNotifier* notifier);

public slots:
    void process(const uint8_t* data, int operation, uint32_t extra) override;
    /// Signals every report, also of an unchanged value.
    void setAlwaysUpdate(bool always) { m_alwaysUpdate = always; }
    /// Writes and signals the value as it is, unclipped. Ignored off the GUI thread.
    virtual void setValue(int value);

protected:
    int cachedValue() const { return m_value; }

private:
    bool connectReceiver(QObject* receiver, const char* slot, void* refCon);

    bool m_enabled = true;
    bool m_visible = true;
    mutable int m_value = kNoValue;
    void* m_refCon = nullptr;
    bool m_alwaysUpdate = false;
};
