/*
 * Provides a plug-in whose windows and callbacks write down what is done to them, for tests to
 * compare. Two add-ons share one table of entries and one static log: SampleAddOn answers for
 * itself, but has a second CountingAddOn supply the record of kDelegated. A window gets the memory
 * through SetMemAPI before Execute uses it, and a child object of the window logs its deletion.
 * Tests reach the log through QueryService.
 */
#include "tests/editor/SampleAddOn.h"

#include "addons/common/TAddOn.h"
#include "addons/common/TEditorExtensions.h"
#include "memapi/MemoryAccess.h"
#include "platform/com/ComPtr.h"
#include "utilities/CLayerHandler.h"
#include "utilities/Questions.h"
#include "utilities/layerBase.h"

#include <QCloseEvent>
#include <QWidget>

#include <future>

using namespace Sample;

namespace {

constexpr uint16_t kDialogFlags = EditorSingleInstance | EditorNotInWorkspace;

// The place in the table is the index less one: the first entry is kSingle = 1, and the tenth,
// with item 77, is kDelegated = 10. A new entry therefore needs the same place in enum Index. The
// tags try the limit of length: "SINGLE__" has eight characters, while "TOO_LONG_" has nine and is
// expected to come back empty.
constexpr EditorEntry kEntries[] = {
    {.caption = "Single",
     .shortcut = "Ctrl+1",
     .menuPath = "&Windows[/]Single",
     .menuGroup = 300,
     .flags = EditorSingleInstance | EditorOpenByDefault,
     .windowTag = "SINGLE__"},
    {.menuPath = "&Windows[/]More[/]Many", .menuOrder = 1, .flags = EditorSeparatorBefore, .windowTag = "TOO_LONG_"},
    {.menuPath = "&Windows[/]More[/]Kept",
     .menuOrder = 2,
     .flags = EditorSingleInstance | EditorKeepOnClose | EditorSeparatorBefore},
    {.menuPath = "&Windows[/]Tool", .menuGroup = 0x8000, .flags = EditorSingleInstance | EditorToolWindow},
    {.menuPath = "&Windows[/]a page", .windowIndex = kSingle},
    {.menuPath = "&Windows[/]Be alone", .flags = EditorSingleInstance | EditorCloseSiblings},
    {.menuPath = "&Run[/]Dialog", .flags = kDialogFlags, .popupId = kPopupId},
    {.menuPath = "&Run[/]Handed over", .flags = kDialogFlags | EditorHandOver, .popupId = kPopupId},
    {.menuPath = "One level only", .flags = EditorNoLock},
    {.item = 77},
    {.flags = kDialogFlags},
    {},
};

Log s_log;

// Tries the lock from another thread, so that a lock held by the caller counts as held. One
// success is enough for "free"; "locked" takes 50 failures with 1 ms between them.
QString lockState(IMemAPI& memory)
{
    // Gives the lock back at once, or the probe itself would leave it held.
    const auto isFree = [&] { return memory.MAPI_tryLock() == S_OK && memory.MAPI_lock(false) == S_OK; };
    // The worker and the desk take the lock too, but never for long.
    for (int attempt = 0; attempt < 50; ++attempt, QThread::msleep(1)) {
        if (std::async(std::launch::async, isFree).get())
            return "free";
    }
    return "locked";
}

/// Reports the state of the memory in which it is deleted.
struct Witness : QObject {
    // Being a child of the window, it is deleted along with it, so its line in the log stands for
    // the window's end. The memory must still exist then.
    Witness(QObject* parent, IMemAPI& memory) : QObject(parent), memory(memory) {}
    ~Witness() override { s_log.calls << (memory.MAPI_suspended() == S_OK ? "deleted suspended" : "deleted"); }
    IMemAPI& memory;
};

/// Its private state is the property "note". It refuses to close while it has the property "stubborn".
class Window : public QWidget, public TEditorExtensions {
public:
    Window(TAddOn& addOn, int index) : TEditorExtensions(&addOn)
    {
        // SampleEditorTest::shown() turns this title back into the index.
        setWindowTitle(QString::number(index));
        index == kTool ? setFixedSize(150, 80) : resize(300, 200);
    }

    HRESULT SetMemAPI(IMemAPI* memory) override
    {
        if (takeMemAPI(memory))
            new Witness(this, *memory);
        s_log.meanwhile();
        return S_OK;
    }

    HRESULT SavePrivateData(QVariant* out) override
    {
        *out = property("note");
        return S_OK;
    }

    HRESULT RestorePrivateData(const QVariant* in) override
    {
        setProperty("note", *in);
        return S_OK;
    }

    // The lock is looked at before the question blocks, and meanwhile runs before the memory is
    // used once more, so that a test can interfere while the dialog's code is still active.
    HRESULT Execute() override
    {
        s_log.calls << "execute " + lockState(*memApi());
        NS_Utilities::askYesNo(this, "Sample", "Go on?");
        s_log.meanwhile();
        // A dialog's code goes on using the memory after its question.
        s_log.calls << (memApi()->MAPI_closingDown(false) == S_OK ? "answered closing" : "answered");
        return S_OK;
    }

protected:
    // A property that was never set reads as false, so the window closes unless a test made it
    // stubborn.
    void closeEvent(QCloseEvent* event) override { event->setAccepted(!property("stubborn").toBool()); }
};

// Has one row, 0, whose hidden state is the property "folded". Bit 0 of the mask means the
// reverse, shown: mask 1 sets "folded" to false and mask 0 sets it to true.
class LayeredWindow final : public Window, public layerBase {
public:
    using Window::Window;

    const char* layerName(int& row) override { return row == 0 ? "EQ" : nullptr; }
    bool isLayerHidden(int) override { return property("folded").toBool(); }
    bool isLayerCollapsible(int) override { return true; }
    void setLayerHidden(int, bool hidden) override { setProperty("folded", hidden); }
    int stripCount() override { return 1; }
    void setVisibilityMask(unsigned mask) override { setLayerHidden(0, !(mask & 1)); }
    unsigned visibilityMask() override { return !isLayerHidden(0); }
    CLayerHandler* layerHandler() override { return &m_handler; }

private:
    CLayerHandler m_handler{this};
};

class CountingAddOn : public TAddOn {
public:
    explicit CountingAddOn(const GUID& id) : TAddOn("SampleAddOn", id, kEntries), m_isDelegate(id == kDelegateId) {}

    EditorDescriptor* GetEditorInfo(int index, HRESULT* err) override
    {
        EditorDescriptor* record = TAddOn::GetEditorInfo(index, err);
        s_log.recordsOut += record ? weight() : 0;
        return record;
    }

    HRESULT ReleaseEditorInfo(EditorDescriptor* record) override
    {
        // A record of the delegate that came back to the other add-on would leave 1000 - 1 = 999
        // in the sum instead of 0.
        s_log.recordsOut -= weight();
        return TAddOn::ReleaseEditorInfo(record);
    }

    IEditorExtensions* GetEditorExtensions(QWidget* window, HRESULT* err) override
    {
        ++s_log.extensionsAsked;
        return TAddOn::GetEditorExtensions(window, err);
    }

    HRESULT SelectEditorItem(QWidget* window, int item) override
    {
        window->setProperty("item", item);
        return S_OK;
    }

protected:
    QWidget* createWindow(int index) override
    {
        // Other indexes write no line here, and the lists of calls that the tests expect rely on
        // that.
        if (index == kUnlocked || index == kKept)
            s_log.calls << QString("create %1 %2").arg(index).arg(lockState(*memory()));
        if (index == kNoExtensions)
            return new QWidget;
        return index == kLayered ? new LayeredWindow(*this, index) : new Window(*this, index);
    }

private:
    /// So that a record which goes back to the wrong add-on shows in the sum.
    int weight() const { return m_isDelegate ? 1000 : 1; }

    const bool m_isDelegate;
};

class SampleAddOn final : public CountingAddOn {
public:
    // Empties the log of an earlier instance and makes meanwhile do nothing again.
    SampleAddOn() : CountingAddOn(kId) { s_log = {}; }

    HRESULT Initialise(IMemAPI* memory, IClientServices* services) override
    {
        s_log.calls << "initialise";
        // The delegate makes windows itself, so it needs the same memory and services.
        m_delegate->Initialise(memory, services);
        return TAddOn::Initialise(memory, services);
    }

    HRESULT Notify(int event) override
    {
        s_log.calls << QString("notify %1").arg(event);
        return S_OK;
    }

    EditorDescriptor* GetEditorInfo(int index, HRESULT* err) override
    {
        if (index != kDelegated)
            return GetMenuEditorInfo(index, err);
        EditorDescriptor* record = m_delegate->GetEditorInfo(index, err);
        // Names the delegate as the one that makes the window and takes the record back.
        record->delegate = m_delegate.get();
        return record;
    }

    EditorDescriptor* GetMenuEditorInfo(int index, HRESULT* err) override
    {
        // The base is called by name because a virtual call would come back here through
        // GetEditorInfo() without end.
        return CountingAddOn::GetEditorInfo(index, err);
    }

    void* QueryService(const QUuid& service) override { return service == kLogService ? &s_log : nullptr; }

private:
    const ComPtr<TAddOn> m_delegate = ComPtr<TAddOn>::adopt(new CountingAddOn(kDelegateId));
};

} // namespace

VX9T_ADD_ON(SampleAddOn)
