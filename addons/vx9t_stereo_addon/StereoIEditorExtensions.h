/*
 * Makes the stereo input window from CStin1_4 strips over the range Channels::kStereoInputs, with
 * inherited constructors.
 */
#pragma once

#include "addons/common/strips/TInputLayerWindow.h"
#include "addons/vx9t_stereo_addon/CStin1_4.h"

class StereoIEditorExtensions : public TStereoInputWindow<CStin1_4, Channels::kStereoInputs> {
    Q_OBJECT

public:
    using TStereoInputWindow::TStereoInputWindow;
};
