// The commands that the editor relies on but has no control for: undo, the confirmations and the choice of ports.
#include "addons/common/AddOnIds.h"
#include "addons/common/TAddOn.h"
#include "host/IHostSetup.h"
#include "interfaces/IClientServices.h"
#include "interfaces/IPrefsQuery.h"
#include "memapi/IMemAPI.h"
#include "platform/com/ComPtr.h"
#include "platform/transport/TMIDIProxyInOut.h"
#include "utilities/K_GUID.h"
#include "utilities/Settings.h"

#include <QCoreApplication>
#include <QMenu>
#include <QTimer>

namespace {

constexpr K_GUID kAddOnId{0x3E0B6C54, 0x91D7, 0x4F28, 0xB3, 0x6A, 0x7D, 0x14, 0xC9, 0x52, 0xE8, 0x0F};
constexpr uint16_t kEditGroup = 100;
constexpr uint16_t kOptionsGroup = 200;
constexpr uint16_t kWindowsGroup = 300;
constexpr uint16_t kFirstPatchOrder = 1001;
constexpr uint16_t kFirstGeqOrder = 1016;

/// A check item has the number of its preference as its item id.
constexpr EditorEntry option(const char* menuPath, uint16_t order, PreferenceId preference, uint16_t flags = 0)
{
    return {.menuPath = menuPath,
            .menuGroup = kOptionsGroup,
            .menuOrder = order,
            .flags = uint16_t(EditorNoLock | flags),
            .itemId = preference};
}

/// Opens entry `entry` of another add-on, which has no menu item of its own.
struct Opener {
    const char* menuPath;
    AddOnIds::Id addOn;
    int entry = 1;
};

/// The patch windows, the patch list and the head amps' library, then the GEQ window locked to each unit.
constexpr Opener kOpeners[] = {
    {"&Windows[/]Patch[/]Input Patch", AddOnIds::kInputPatchAddOn},
    {"&Windows[/]Patch[/]Input Insert Patch", AddOnIds::kInputInsertPatchAddOn},
    {"&Windows[/]Patch[/]Output Insert Patch", AddOnIds::kOutputInsertPatchAddOn},
    {"&Windows[/]Patch[/]Direct Out Patch", AddOnIds::kDirectOutPatchAddOn},
    {"&Windows[/]Patch[/]Output Patch", AddOnIds::kOutputPatchAddOn},
    {"&Windows[/]Patch[/]Patch List", AddOnIds::kPatchListAddOn},
    // No window opens the head amps' library; the stand-in's entry 11 is that list.
    {"&Windows[/]HA Library", AddOnIds::kLibraryWindow, 11},
    {"&Windows[/]GEQ Editor[/]GEQ1", AddOnIds::kGEQAddOn, 1},
    {"&Windows[/]GEQ Editor[/]GEQ2", AddOnIds::kGEQAddOn, 2},
    {"&Windows[/]GEQ Editor[/]GEQ3", AddOnIds::kGEQAddOn, 3},
    {"&Windows[/]GEQ Editor[/]GEQ4", AddOnIds::kGEQAddOn, 4},
    {"&Windows[/]GEQ Editor[/]GEQ5", AddOnIds::kGEQAddOn, 5},
    {"&Windows[/]GEQ Editor[/]GEQ6", AddOnIds::kGEQAddOn, 6},
    {"&Windows[/]GEQ Editor[/]GEQ7", AddOnIds::kGEQAddOn, 7},
    {"&Windows[/]GEQ Editor[/]GEQ8", AddOnIds::kGEQAddOn, 8},
    {"&Windows[/]GEQ Editor[/]GEQ9", AddOnIds::kGEQAddOn, 9},
    {"&Windows[/]GEQ Editor[/]GEQ10", AddOnIds::kGEQAddOn, 10},
    {"&Windows[/]GEQ Editor[/]GEQ11", AddOnIds::kGEQAddOn, 11},
    {"&Windows[/]GEQ Editor[/]GEQ12", AddOnIds::kGEQAddOn, 12},
};
constexpr int kFirstGeqOpener = 7;

constexpr EditorEntry opener(int index)
{
    const bool geq = index >= kFirstGeqOpener;
    return {.menuPath = kOpeners[index].menuPath,
            .menuGroup = kWindowsGroup,
            .menuOrder = uint16_t(geq ? kFirstGeqOrder + index - kFirstGeqOpener : kFirstPatchOrder + index),
            .flags = uint16_t(EditorNoLock | (index == kFirstGeqOpener ? EditorSeparatorBefore : 0))};
}

enum Index { kUndo = 1, kRedo, kFirstOpener = 8 };

/// An edit command has its index as its item id.
constexpr EditorEntry editCommand(const char* menuPath, Index index, const char* shortcut)
{
    return {.shortcut = shortcut,
            .menuPath = menuPath,
            .menuGroup = kEditGroup,
            .menuOrder = uint16_t(index),
            .flags = EditorNoLock,
            .itemId = uint16_t(index)};
}

constexpr EditorEntry kEntries[] = {
    editCommand("&Edit[/]&Undo", kUndo, "Ctrl+Z"),
    editCommand("&Edit[/]&Redo", kRedo, "Ctrl+Shift+Z"),
    option("&Options[/]Confirm &Patch Changes", 1, PrefConfirmPatchChange),
    option("&Options[/]Confirm Patching a Port in &Use", 2, PrefConfirmPatchInUse),
    option("&Options[/]Confirm &Store", 3, PrefConfirmStore),
    option("&Options[/]Confirm &Recall", 4, PrefConfirmRecall),
    option("&Options[/]Attach Simulated &Desk", 5, PrefMidiInPort, EditorSeparatorBefore),
    opener(0),
    opener(1),
    opener(2),
    opener(3),
    opener(4),
    opener(5),
    opener(6),
    opener(7),
    opener(8),
    opener(9),
    opener(10),
    opener(11),
    opener(12),
    opener(13),
    opener(14),
    opener(15),
    opener(16),
    opener(17),
    opener(18),
};
static_assert(std::size(kEntries) == kFirstOpener - 1 + std::size(kOpeners));

class HostAddOn final : public TAddOn {
public:
    HostAddOn();

    HRESULT Initialise(IMemAPI* memory, IClientServices* services) override;
    HRESULT Notify(int event) override;
    /// An opener has a menu item only while the add-on of its window is there.
    EditorDescriptor* GetMenuEditorInfo(int index, HRESULT* err) override;

private:
    ~HostAddOn() override;
    QWidget* createWindow(int index) override;

    bool isOn(int preference) const;
    bool isDeskPreferred() const;
    void set(int preference, bool on);
    void attachDesk(bool attach);
    void savePreferences();
    void showChecks(QMenu& menu);
    void showSteps(QMenu& menu);

    /// The component's, which keeps it until the add-ons have gone.
    IPrefsQuery* m_preferences = nullptr;
    /// Null when the host offers no preferences.
    ComPtr<IHostSetup> m_host;
    /// Started by the console document's madeDirty(), which may come from any thread and in the midst of a change
    /// that the editor has yet to finish.
    QTimer m_madeDirty;
};

HostAddOn::HostAddOn() : TAddOn("HostAddOn", kAddOnId, kEntries)
{
    m_madeDirty.setSingleShot(true);
    m_madeDirty.callOnTimeout([this] {
        if (m_host)
            m_host->documentMadeDirty();
    });
    // The host may make the editor on any thread.
    m_madeDirty.moveToThread(qApp->thread());
}

HRESULT HostAddOn::Initialise(IMemAPI* memory, IClientServices* services)
{
    TAddOn::Initialise(memory, services);
    m_preferences = memory->MAPI_prefs();
    void* host = nullptr;
    if (!m_preferences || m_preferences->QueryHostPreferences(&host) != S_OK)
        return E_FAIL;
    m_host = ComPtr<IHostSetup>::adopt(static_cast<IHostSetup*>(host));
    m_host->introduceEditor(memory, services);
    memory->MAPI_signalSlot(SIGNAL(madeDirty()), &m_madeDirty, SLOT(start()), true);

    const bool firstStart = !NS_Utilities::preferenceSettings().contains(preferenceKey(PrefMidiInPort));
    if (firstStart)
        attachDesk(true);
    return S_OK;
}

HostAddOn::~HostAddOn()
{
    if (m_host)
        m_host->introduceEditor(nullptr, nullptr);
}

HRESULT HostAddOn::Notify(int event)
{
    if (!m_host)
        return S_OK;
    if (QMenu* menu = nullptr; event == kMenusBuilt && services()->GetPopupMenu("&Edit", &menu) == S_OK) {
        QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] { showSteps(*menu); });
        // The shortcuts work whether or not the menu was looked at since the last change.
        QObject::connect(menu, &QMenu::aboutToHide, menu, [menu] {
            for (QAction* item : menu->actions())
                item->setEnabled(true);
        });
    }
    if (QMenu* menu = nullptr; event == kMenusBuilt && services()->GetPopupMenu("&Options", &menu) == S_OK) {
        QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] { showChecks(*menu); });
        showChecks(*menu);
    } else if (event == kPageRemoved) {
        // The windows set preferences too.
        savePreferences();
    } else if (event == kWindowsReopened) {
        m_host->windowsReopened();
    }
    return S_OK;
}

EditorDescriptor* HostAddOn::GetMenuEditorInfo(int index, HRESULT* err)
{
    const bool opener = index >= kFirstOpener && index < kFirstOpener + int(std::size(kOpeners));
    IGenericEditorPluginInterface* target = nullptr;
    if (opener && (!services() || services()->FindAddOn(kOpeners[index - kFirstOpener].addOn, &target) != S_OK)) {
        if (err)
            *err = E_FAIL;
        return nullptr;
    }
    return GetEditorInfo(index, err);
}

QWidget* HostAddOn::createWindow(int index)
{
    if (index == kUndo || index == kRedo) {
        memory()->MAPI_performUndoRedo(index == kRedo);
    } else if (index >= kFirstOpener) {
        // The host then selects the entry's unit in a GEQ window.
        const Opener& target = kOpeners[index - kFirstOpener];
        QWidget* window = nullptr;
        services()->OpenEditor(target.addOn, target.entry, &window, nullptr, true);
    } else if (m_host) {
        const int preference = entry(index)->itemId;
        set(preference, !isOn(preference));
        savePreferences();
    }
    return nullptr;
}

bool HostAddOn::isOn(int preference) const
{
    return preference == PrefMidiInPort ? isDeskPreferred() : m_preferences->GetPreference(preference).toBool();
}

/// Stored ports that are not the desk's, such as those of a device that has gone, leave the desk detached.
bool HostAddOn::isDeskPreferred() const
{
    return m_preferences->GetMidiPortId(false) == QUuid(m_host->deskPort(false)) &&
           m_preferences->GetMidiPortId(true) == QUuid(m_host->deskPort(true));
}

void HostAddOn::set(int preference, bool on)
{
    if (preference == PrefMidiInPort)
        attachDesk(on);
    else
        m_preferences->SetPreference(preference, int(on));
}

void HostAddOn::attachDesk(bool attach)
{
    const QUuid ports[] = {attach ? m_host->deskPort(false) : QUuid(), attach ? m_host->deskPort(true) : QUuid()};
    m_preferences->SetPreference(PrefMidiInPort, ports[TMIDIProxyInOut::kInput].toString());
    m_preferences->SetPreference(PrefMidiOutPort, ports[TMIDIProxyInOut::kOutput].toString());
    memory()->MAPI_setPortsFromPreferences();
}

void HostAddOn::savePreferences()
{
    QSettings settings = NS_Utilities::preferenceSettings();
    m_preferences->SavePreferences(settings);
}

void HostAddOn::showChecks(QMenu& menu)
{
    for (QAction* item : menu.actions()) {
        if (!item->isSeparator()) {
            item->setCheckable(true);
            item->setChecked(isOn(item->data().toInt()));
        }
    }
}

/// Grey while there is nothing to take, and named after what is taken, such as "&Undo HA Gain CH 1".
void HostAddOn::showSteps(QMenu& menu)
{
    for (QAction* item : menu.actions()) {
        const int index = item->data().toInt();
        if (index != kUndo && index != kRedo)
            continue;
        QString name;
        const HRESULT next = memory()->MAPI_reservedA(index == kRedo, &name);
        const QString command = entry(index)->menuPath;
        item->setText(command.section("[/]", -1) + (name.isEmpty() ? QString() : ' ' + name));
        item->setEnabled(next != E_FAIL);
    }
}

} // namespace

VX9T_ADD_ON(HostAddOn)
