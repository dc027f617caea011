/*
 * Offers the matrix strips as one entry of the Windows menu, in a window that takes its strip
 * count from Channels::kMatrices. The window class is a TCacheServer as well as a layer window.
 */
#include "addons/common/AddOnIds.h"
#include "addons/common/Channels.h"
#include "addons/common/strips/TLayerAddOn.h"
#include "addons/common/strips/TLayerWindow.h"
#include "addons/vx9t_matrix_addon/MatrixChannelStrip.h"
#include "widgets/controls/TCacheServer.h"

namespace {

constexpr EditorEntry kEntries[] = {
    {.caption = "MATRIX",
     .menuPath = "&Windows[/]MATRIX",
     .menuGroup = kStripMenuGroup,
     .menuOrder = 207,
     .flags = EditorSingleInstance | EditorKeepOnClose,
     .windowTag = "MATRIX__"},
};

class MatrixIEditorExtensions : public TLayerWindow<MatrixChannelStrip>, public TCacheServer {
public:
    MatrixIEditorExtensions(IGenericEditorPluginInterface* addOn, const QString& caption)
        : TLayerWindow(addOn, Channels::kMatrices.count, caption)
    {
    }
};

class MatrixAddOn : public TSingleLayerAddOn<MatrixIEditorExtensions> {
public:
    MatrixAddOn() : TSingleLayerAddOn("MatrixAddOn", AddOnIds::kMatrixAddOn, kEntries) {}

    // The index asked for is dropped and 1 is passed on, so the caller's index has no influence on
    // the entry returned.
    EditorDescriptor* GetEditorInfo(int, HRESULT* err) override { return TAddOn::GetEditorInfo(1, err); }
};

} // namespace

VX9T_ADD_ON(MatrixAddOn)
