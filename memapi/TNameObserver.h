#pragma once

#include "memapi/TMemProxy.h"

#include <atomic>

/// Keeps a name in step with the memory, which holds four Latin-1 characters to a word, the first in the top byte.
class VX9T_EXPORT TNameObserver : public QObject, public TMemProxy {
    Q_OBJECT

public:
    /// The name begins at the addressed parameter and is `lengthBytes` long.
    TNameObserver(QObject* parent, const QString& namedAddress, int firstWordBytes, int lengthBytes);

    /// Makes an observer that serves `lineEdit`, a name editor with the signals acceptEdit() and abortEdit(), and
    /// is bound with it.
    static TNameObserver* CreateAndConnect(QObject* lineEdit, const QString& namedAddress, bool longName);

    void connectMemAPI() override;
    void doReloadValues(bool unused = false);
    void emitChanges();
    static void emitChanges_bridge(QObject* observer);
    QObject* qObject() { return this; }

signals:
    void nameChange(bool bShortName, const QString& name);
    void nameChange(const QString& name);

public slots:
    void process(const uint8_t* data, int operation, uint32_t extra) override;
    void setLongName(const QString& text) { setName(false, text); }
    void setShortName(const QString& text) { setName(true, text); }
    void setShortNameFromParent() { setNameFromParent(true); }
    void setLongNameFromParent() { setNameFromParent(false); }
    void setName(bool bShortName, const QString& text);
    QString getName() const { return m_name; }
    void reloadValues() { process(nullptr, kValueChanged, 0); }

private:
    IMemAPI::TSingleBaseAddress wordAddress(int word) const;
    QString readName() const;
    void writeName(const QString& text);
    void setNameFromParent(bool shortName);
    void postEmission();
    void announce(bool shortName);

    int m_wordCount;
    std::atomic<int> m_emitCount = 0;
    QString m_name;
};
