/*
 * Declares the sub-object through which the host starts, cancels and describes recalls, and gets
 * numbers as text and the places of the status icons. It adds no state; what needs the console
 * library goes through the component.
 */
#pragma once

#include "genericeditor/TSubObject.h"

class CompIMPServices final : public TSubObject<IMPServices> {
public:
    explicit CompIMPServices(CompIMPInitialise& component) : TSubObject("CompIMPServices", component) {}

    HRESULT TotalRecall(bool toConsole, IMPClientProgressHandler* progress, unsigned options) override;
    HRESULT NumberToString(int number, char16_t** out) override;
    /// Answers E_ABORT: the result that the cancelled recall is to have.
    HRESULT CancelRecall() override;
    HRESULT GetStatusIcons(char16_t** offIcon, char16_t** onIcon) override;
    HRESULT GetRecallFeatureSet(uint32_t* features, char16_t** text, uint32_t* selection, bool* toConsole,
                                uint32_t* options) override;
};
