#pragma once

#include "addons/common/TEditorExtensions.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

/// An editor that notes in the application's property "lastCall" how it was opened and run.
class Recorder : public QWidget, public TEditorExtensions {
    Q_OBJECT
    // Declared, as those of the real editors are: the opener sets only what an editor declares.
    Q_PROPERTY(QVariant pairAddress MEMBER m_pairAddress)
    Q_PROPERTY(QVariant channel MEMBER m_channel)
    Q_PROPERTY(QVariant chNameTableOffs MEMBER m_nameOffset)

public:
    Recorder(IGenericEditorPluginInterface* addOn, int index)
        : TEditorExtensions(addOn), m_call(QString("editor %1").arg(index))
    {
        qApp->setProperty("lastCall", m_call);
    }

    HRESULT Execute() override
    {
        for (const char* name : {"pairAddress", "channel", "chNameTableOffs"})
            m_call += ' ' + property(name).toString();
        qApp->setProperty("lastCall", m_call.trimmed());
        return S_OK;
    }
    HRESULT SetMemAPI(IMemAPI*) override { return S_OK; }
    HRESULT SavePrivateData(QVariant*) override { return S_OK; }
    HRESULT RestorePrivateData(const QVariant*) override { return S_OK; }

private:
    QString m_call;
    QVariant m_pairAddress;
    QVariant m_channel;
    QVariant m_nameOffset;
};
