#pragma once

#include "addons/common/groups/GroupAssignForm.h"

/// The DCA group window: the name of each row's DCA at its head, which can be edited there.
class DCA_Group_Assign : public GroupAssignForm {
public:
    DCA_Group_Assign();

protected:
    void bindBeforeTree(IMemAPI&) override;
};
