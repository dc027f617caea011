/*
 * Runs a synchronization between computer and console, from the question to the warning on
 * failure. SetMemAPI() has to come first; Execute() then asks, unless the run is partial, opens a
 * progress window, stores the choices and calls MAPI_totalRecall(). Reports go into a SyncProgress
 * shared with the console, and announce() brings them to handle_MPProgress() by a timer. Events
 * are processed along the way, so the dialog may be deleted in the middle of its own methods,
 * hence the QPointer checks. At the end it deletes itself.
 */
#include "addons/vx9t_surround_addon/AskUser2SyncIEditorExtensions.h"

#include "interfaces/IClientServices.h"
#include "interfaces/IPrefsQuery.h"
#include "interfaces/KICodec.h"
#include "memapi/IMemAPI.h"
#include "utilities/Questions.h"
#include "utilities/Threads.h"
#include "widgets/controls/CRadioButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QProgressDialog>
#include <QTimer>

namespace {

constexpr uint32_t kWholeConsole = 42;
constexpr unsigned kWithoutLibraries = 1;
constexpr int kProgressSteps = 100;
constexpr int kProgressWidth = 432;
constexpr int kUpdateDelayMs = 50;
constexpr HRESULT kPreparing = E_FAIL;
constexpr HRESULT kRunning = 0;
/// Reports that come after a run are dropped.
constexpr HRESULT kFinished = -1;
constexpr HRESULT kConsoleBusy[] = {-666, -665};

// The dialog is the timer's context, so nothing is called if it is destroyed within the delay.
void announce(QObject* dialog)
{
    if (auto* target = qobject_cast<AskUser2SyncIEditorExtensions*>(dialog))
        QTimer::singleShot(kUpdateDelayMs, target, &AskUser2SyncIEditorExtensions::handle_MPProgress);
}

bool preference(IPrefsQuery& prefs, PreferenceId id)
{
    return prefs.GetPreference(id).toInt() != 0;
}

void processPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

AskUser2SyncIEditorExtensions::AskUser2SyncIEditorExtensions(IGenericEditorPluginInterface* addOn, QWidget* parent,
                                                             const char* name)
    : askUser2Sync(parent, name), TEditorExtensions(addOn), m_progress(std::make_shared<SyncProgress>(*this, announce))
{
}

AskUser2SyncIEditorExtensions::~AskUser2SyncIEditorExtensions()
{
    // The console may still hold the shared state, and report into it after this.
    m_progress->detach();
    if (QProgressDialog* window = m_progressWindow) {
        m_progressWindow = nullptr;
        // The window's destroyed signal also leads to stopSynchronization(), so it is cut off
        // before the window goes.
        window->disconnect(this);
        // Closing would count as Stop.
        window->hide();
        // The window was made without a parent, so it has to be deleted here.
        window->deleteLater();
    }
}

HRESULT AskUser2SyncIEditorExtensions::SetMemAPI(IMemAPI* memory)
{
    if (memApi() || !takeMemAPI(memory))
        return E_FAIL;
    bool fastOffered = false;
    bool fastOn = false;
    if (IPrefsQuery* prefs = memory->MAPI_prefs()) {
        fastOffered = preference(*prefs, PrefFastSyncAvailable);
        fastOn = preference(*prefs, PrefFastSync);
        allLibs_item->setChecked(preference(*prefs, PrefSyncAllLibs));
        (preference(*prefs, PrefSyncToConsole) ? pc2console_item : console2pc_item)->setChecked(true);
    }
    // Both the preference and a codec with an id are needed; either alone leaves the box disabled.
    fastsync_item->setEnabled(fastOffered && fastSyncOffered());
    // A disabled box may show a check.
    fastsync_item->setChecked(fastOn);
    return S_OK;
}

bool AskUser2SyncIEditorExtensions::fastSyncOffered() const
{
    IClientServices* services = memApi()->MAPI_cs();
    auto* codec = services ? static_cast<KICodec*>(services->QueryService(FastSyncCodecUuid)) : nullptr;
    // Stays kNoCodecId without services, without a codec or after a failed query, and each of
    // these means no fast sync.
    int id = kNoCodecId;
    if (codec) {
        if (codec->codecId(&id) != S_OK)
            id = kNoCodecId;
        codec->Release();
    }
    return id != kNoCodecId;
}

HRESULT AskUser2SyncIEditorExtensions::Execute()
{
    if (!NS_Utilities::mainThreadRunning())
        return S_OK;
    const QPointer alive(this);
    std::optional<Run> run;
    if (memApi())
        run = ask();
    // ask() may run a nested event loop in which the dialog is deleted, so no member may be
    // touched before this test.
    if (!alive)
        return S_OK;
    if (!run || !makeProgressWindow(*run)) {
        finish();
        return S_OK;
    }

    m_progress->setResult(kRunning);
    // Stored only once a run is certain, so a dismissed dialog leaves the preferences as they
    // were.
    storeChoices();
    // Held for the whole call: the console reports into it, also once the dialog has gone.
    const std::shared_ptr progress = m_progress;
    // A full run (0) and the value 42 both pass a null pointer; another number, such as 7, is
    // passed as the pointer's value and points at nothing.
    const uintptr_t selector = recall_selective == kWholeConsole ? 0 : recall_selective;
    const HRESULT returned =
        memApi()->MAPI_totalRecall(reinterpret_cast<void*>(selector), run->toConsole,
                                   run->withLibs ? 0 : kWithoutLibraries, progress.get(), progress->resultWord());
    processPendingEvents();
    if (!alive)
        return S_OK;
    // A transfer that ended before its progress window showed itself needs it no more: Qt would still bring it up
    // once its minimum duration had passed, over the message below and blocked by it.
    if (m_progressWindow && !m_progressWindow->isVisible())
        m_progressWindow->reset();

    // A code in the shared state takes precedence; the returned one counts only when that is 0.
    // Results that aborted() recognises end without a warning.
    HRESULT result = m_progress->result();
    if (result == 0)
        result = returned;
    if (result != 0 && !NS_Utilities::aborted(result))
        reportFailure(result, returned);
    if (alive)
        finish();
    return S_OK;
}

std::optional<AskUser2SyncIEditorExtensions::Run> AskUser2SyncIEditorExtensions::ask()
{
    const bool partial = recall_selective != 0;
    if (!partial) {
        const QPointer alive(this);
        if (exec() != Accepted || !alive || direction_item->checkedId() < 0)
            return std::nullopt;
    }
    // A partial run includes the libraries, except that the value 42 follows the check box as a
    // full run does. Its direction comes from recall_upload, since no question was asked.
    return Run{.partial = partial,
               .withLibs = partial && recall_selective != kWholeConsole ? true : allLibs_item->isChecked(),
               .toConsole = partial ? recall_upload : direction_item->checkedId() == kPcToConsole};
}

bool AskUser2SyncIEditorExtensions::makeProgressWindow(const Run& run)
{
    if (m_progressWindow)
        return false;
    m_progress->setResult(kPreparing);
    auto* window = new QProgressDialog({}, tr("Stop"), 0, kProgressSteps, nullptr,
                                       Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_progressWindow = window;
    window->setWindowModality(Qt::ApplicationModal);
    window->setWindowTitle(QString("VX9T - %1Synchronization (%2)")
                               .arg(run.partial ? "Partial " : "", run.toConsole ? "pc->console" : "console->pc"));
    // By default Qt resets and hides the window when the value reaches the maximum; here the run
    // itself decides when it goes.
    window->setAutoClose(false);
    window->setAutoReset(false);
    window->setFixedWidth(kProgressWidth);
    window->setFixedHeight(window->sizeHint().height());
    connect(window, &QProgressDialog::canceled, this, &AskUser2SyncIEditorExtensions::stopSynchronization);
    // A window destroyed from outside counts as Stop as well, which is why finish() disconnects
    // it.
    connect(window, &QObject::destroyed, this, &AskUser2SyncIEditorExtensions::stopSynchronization);
    m_progress->setShowing(true);
    return true;
}

void AskUser2SyncIEditorExtensions::storeChoices()
{
    IPrefsQuery* prefs = memApi()->MAPI_prefs();
    if (!prefs)
        return;
    prefs->SetPreference(PrefFastSync, int(fastsync_item->isChecked()));
    prefs->SetPreference(PrefSyncAllLibs, int(allLibs_item->isChecked()));
    prefs->SetPreference(PrefSyncToConsole, int(!console2pc_item->isChecked()));
}

void AskUser2SyncIEditorExtensions::reportFailure(HRESULT result, HRESULT returned)
{
    // Busy codes come first, whatever their source. With 0 in the shared state and 5 returned,
    // result equals returned and the transfer is called incomplete; with 5 in the shared state and
    // 0 returned, the cables are suspected.
    const char* reason = std::ranges::count(kConsoleBusy, result) ? "Console is busy. Please try again later."
                         : result == returned                     ? "Some data transfer was not complete."
                                                                  : "Please ensure that your cables are connected.";
    QString code;
    memApi()->MAPI_translateErrorCode(result, &code);
    // Shown while the progress window is still on screen.
    NS_Utilities::showWarning(nullptr, windowTitle(),
                              tr("Synchronization failed.\n\n%1\n[ %2 ]").arg(QString::fromLatin1(reason), code));
}

void AskUser2SyncIEditorExtensions::finish()
{
    // Set before events are processed, so that late reports are dropped.
    m_progress->setResult(kFinished);
    const QPointer alive(this);
    processPendingEvents();
    if (!alive)
        return;
    if (m_progressWindow)
        m_progressWindow->disconnect(this);
    // Left to the event loop, because Execute() is still running on this object.
    QTimer::singleShot(0, this, &QObject::deleteLater);
    hide();
}

int AskUser2SyncIEditorExtensions::reportProgress(int zero, int step, int total, const char16_t* text)
{
    return m_progress->reportProgress(zero, step, total, text);
}

int AskUser2SyncIEditorExtensions::setStopCode(int zero, int code)
{
    return m_progress->setStopCode(zero, code);
}

void AskUser2SyncIEditorExtensions::handle_MPProgress()
{
    if (!NS_Utilities::mainThreadRunning())
        return;
    const QPointer alive(this);
    const SyncProgress::Report report = m_progress->takeReport();
    if (!m_progressWindow || m_progressWindow->wasCanceled())
        return;
    m_progressWindow->setLabelText(report.text);
    // A modal progress window runs the event loop as it takes the value.
    m_progressWindow->setMaximum(report.total);
    if (alive && m_progressWindow)
        m_progressWindow->setValue(report.step);
}

void AskUser2SyncIEditorExtensions::stopSynchronization()
{
    // Only leaves a code in the shared state; Execute() goes on once MAPI_totalRecall() has
    // returned.
    setStopCode(0, ERROR_CANCELLED);
}
