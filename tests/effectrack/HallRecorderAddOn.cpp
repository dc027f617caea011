// An effect add-on that associates an editor with the hall reverb of every unit, and notes in the application's
// property "lastCall" which window it made and which item it was given.
#include "addons/common/TAddOn.h"
#include "addons/common/TEditorExtensions.h"
#include "memapi/IMemAPI.h"
#include "tests/effectrack/HallRecorder.h"

#include <QApplication>
#include <QWidget>

namespace {

constexpr int kUnits = 8;

class HallWindow : public QWidget, public TEditorExtensions {
public:
    HallWindow(TAddOn* addOn, int index) : TEditorExtensions(addOn) { setObjectName(QString("hall %1").arg(index)); }

    HRESULT SetMemAPI(IMemAPI*) override { return S_OK; }
    HRESULT SavePrivateData(QVariant*) override { return S_OK; }
    HRESULT RestorePrivateData(const QVariant*) override { return S_OK; }
};

constexpr EditorEntry kEntry{.caption = "Hall"};
constexpr EditorEntry kEntries[kUnits] = {kEntry, kEntry, kEntry, kEntry, kEntry, kEntry, kEntry, kEntry};

class HallRecorderAddOn : public TAddOn {
public:
    HallRecorderAddOn() : TAddOn("HallRecorderAddOn", HallRecorder::kId, kEntries) {}

    HRESULT Initialise(IMemAPI* memory, IClientServices* services) override
    {
        TAddOn::Initialise(memory, services);
        for (short unit = 0; unit < kUnits; ++unit)
            memory->MAPI_associateEditor(114, 10, unit, HallRecorder::kHallCode, QUuid(HallRecorder::kId), unit + 1);
        return S_OK;
    }

    HRESULT SelectEditorItem(QWidget* window, int item) override
    {
        qApp->setProperty("lastCall", QString("%1 item %2").arg(window->objectName()).arg(item));
        return S_OK;
    }

protected:
    QWidget* createWindow(int index) override { return new HallWindow(this, index); }
};

} // namespace

VX9T_ADD_ON(HallRecorderAddOn)
