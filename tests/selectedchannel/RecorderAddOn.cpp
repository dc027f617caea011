// An add-on under another's identifier, which notes in the application's property "lastCall" how it was opened.
#include "addons/common/AddOnIds.h"
#include "addons/common/TAddOn.h"
#include "addons/common/TEditorExtensions.h"

#include <QApplication>
#include <QWidget>

namespace {

class Recorder : public QWidget, public TEditorExtensions {
    Q_OBJECT
    // Declared, as those of the real editors are: the opener sets only what an editor declares.
    Q_PROPERTY(QVariant pairAddress MEMBER m_pairAddress)
    Q_PROPERTY(QVariant channel MEMBER m_channel)
    Q_PROPERTY(QVariant chNameTableOffs MEMBER m_nameOffset)

public:
    Recorder(TAddOn* addOn, int index) : TEditorExtensions(addOn), m_call(QString("editor %1").arg(index))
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

constexpr EditorEntry kHandedOver{.flags = EditorNotInWorkspace | EditorHandOver};
/// As many as there are kinds of library.
constexpr EditorEntry kEntries[] = {kHandedOver, kHandedOver, kHandedOver, kHandedOver, kHandedOver,
                                    kHandedOver, kHandedOver, kHandedOver, kHandedOver, kHandedOver};

class RecorderAddOn : public TAddOn {
public:
    RecorderAddOn() : TAddOn("RecorderAddOn", RECORDED_ID, kEntries) {}

protected:
    QWidget* createWindow(int index) override
    {
        auto* recorder = new Recorder(this, index);
        recorder->deleteLater();
        return recorder;
    }
};

} // namespace

VX9T_ADD_ON(RecorderAddOn)

#include "RecorderAddOn.moc"
