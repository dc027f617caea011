// An add-on under another's identifier, which notes in the application's property "lastCall" how it was opened.
#include "addons/common/AddOnIds.h"
#include "addons/common/TAddOn.h"
#include "addons/common/TEditorExtensions.h"

#include <QApplication>
#include <QWidget>

namespace {

class Recorder : public QWidget, public TEditorExtensions {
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
