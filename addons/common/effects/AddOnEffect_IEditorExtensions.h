#pragma once

#include "addons/common/effects/TEffectExtensions.h"
#include "addons/common/effects/TEffectForm.h"

/// An effect window: the form `T`, a TEffectForm, with the extensions of the effect editors. The form's slots stay
/// the form's; this only fills in the connection and the effect check.
template <typename T>
class AddOnEffect_IEditorExtensions final : public T, public TEffectExtensions {
public:
    AddOnEffect_IEditorExtensions(IGenericEditorPluginInterface& addOn, const char* objectName)
        : TEffectExtensions(addOn, *this)
    {
        T::setObjectName(QString::fromLatin1(objectName));
    }

    IMemAPIxtnd* memAPIxtnd() const override { return extension(); }
    void effectChanged() override { checkEffect(); }

protected:
    bool isLocked() const override { return locked(); }
};
