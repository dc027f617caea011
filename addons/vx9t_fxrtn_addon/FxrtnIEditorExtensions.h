/*
 * Binds the stereo input window template to the effect return strip and its channel range.
 */
#pragma once

#include "addons/common/strips/TInputLayerWindow.h"
#include "addons/vx9t_fxrtn_addon/CFxRtn1_4.h"

class FxrtnIEditorExtensions : public TStereoInputWindow<CFxRtn1_4, Channels::kEffectReturns> {
    Q_OBJECT

public:
    using TStereoInputWindow::TStereoInputWindow;
};
