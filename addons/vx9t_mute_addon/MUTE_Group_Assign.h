#pragma once

#include "addons/common/groups/GroupAssignForm.h"

/// The mute group window: mute masters at the heads of the rows and a mute safe under every column.
class MUTE_Group_Assign : public GroupAssignForm {
public:
    MUTE_Group_Assign();

    void initInputMuteSafeButtons();
};
