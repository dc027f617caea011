/*
 * Binds the Sync panel to the console memory and shows the last scene with its edit mark.
 * SetMemAPI follows the watched cells, and a change in any of them makes handleSceneChange read
 * the whole state again. The resync button is handed over to the add-on.
 */
#include "addons/vx9t_surround_addon/SyncIEditorExtensions.h"

#include "addons/common/AddOnIds.h"
#include "addons/common/FollowCell.h"
#include "addons/common/HandOver.h"
#include "addons/vx9t_surround_addon/SurroundAddOn.h"
#include "addons/vx9t_surround_addon/SurroundEntries.h"

#include <QLabel>

namespace {

// handleSceneChange reads the cells by these numbers while kWatched names them as text, so both
// must be changed together.
constexpr int16_t kBackupLibrary = 285;
constexpr int16_t kLibLast = 1;
constexpr int16_t kLibEditFlag = 2;
/// The channels of the edit flags that mark a library as edited.
constexpr int16_t kEditedLibraries[] = {0, 1, 2, 11};
// Needs one edit flag for each entry of kEditedLibraries, or a change there would not refresh the
// label. The channel is hexadecimal here: library 11 is "0B".
constexpr const char* kWatched[] = {
    "00kBackupLibrary/kLibLast",     "00kBackupLibrary/kLibEditFlag", "01kBackupLibrary/kLibEditFlag",
    "02kBackupLibrary/kLibEditFlag", "0BkBackupLibrary/kLibEditFlag",
};

} // namespace

SyncIEditorExtensions::SyncIEditorExtensions(IGenericEditorPluginInterface* addOn, QWidget* parent, const char* name,
                                             Qt::WindowFlags flags)
    : Sync(parent, name, flags), TEditorExtensions(addOn)
{
}

HRESULT SyncIEditorExtensions::SetMemAPI(IMemAPI* memory)
{
    // A window that already has its memory ignores a second call, so the cells are not followed
    // twice.
    if (memApi() || !takeMemAPI(memory))
        return S_OK;
    for (const char* address : kWatched)
        followCell(this, *memory, address, -1, &SyncIEditorExtensions::handleSceneChange);
    postInitialize(0);
    memory->MAPI_bindChannel(this, 0);
    return S_OK;
}

// The changed value is ignored, because the text depends on all the watched cells together.
void SyncIEditorExtensions::handleSceneChange(int)
{
    IMemAPI* memory = memApi();
    if (!memory)
        return;
    // One library with a nonzero flag is enough for the dot.
    const bool edited = std::ranges::any_of(kEditedLibraries, [memory](int16_t library) {
        return memory->MAPI_getValue(kBackupLibrary, kLibEditFlag, library, 0, nullptr) != 0;
    });
    const int last = memory->MAPI_getValue(kBackupLibrary, kLibLast, 0, 0, nullptr);
    const char mark = edited ? '.' : ' ';
    // Scene 7 with an edited library shows " 007.", and a negative number shows " Ud" with the
    // mark. The blank for an unedited state keeps the text the same length, so the digits do not
    // depend on the dot.
    scene_label->setText(last >= 0 ? QString::asprintf(" %03d%c", last, mark) : QString::asprintf(" Ud%c", mark));
}

void SyncIEditorExtensions::doReSync()
{
    IGenericEditorPluginInterface* addOn = nullptr;
    GetAddOn(&addOn);
    auto* surround = dynamic_cast<SurroundAddOn*>(addOn);
    // Nothing happens when the owner is not a SurroundAddOn or has no services.
    if (surround && surround->services())
        HandOver::execute(*surround->services(), AddOnIds::kSurroundAddOn, kResynchronize, {}, this);
}
