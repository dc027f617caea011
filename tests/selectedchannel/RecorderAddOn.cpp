// An add-on under another's identifier, which notes in the application's property "lastCall" how it was opened.
#include "addons/common/AddOnIds.h"
#include "addons/common/TAddOn.h"
#include "tests/selectedchannel/Recorder.h"

namespace {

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
