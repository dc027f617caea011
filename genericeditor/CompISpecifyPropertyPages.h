/*
 * Declares the sub-object that tells the host which property page class belongs to the component.
 */
#pragma once

#include "genericeditor/TSubObject.h"
#include "platform/com/IPropertyPage.h"

class CompISpecifyPropertyPages final : public TSubObject<ISpecifyPropertyPages> {
public:
    explicit CompISpecifyPropertyPages(CompIMPInitialise& component)
        : TSubObject("CompISpecifyPropertyPages", component)
    {
    }

    HRESULT GetPages(CAUUID* pages) override;
};
