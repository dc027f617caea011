#pragma once

#include "addons/common/TEditorExtensions.h"

class IMemAPIxtnd;
class TEffectForm;

/// What an effect window adds to its form: its connection to the console, its own effect type, the lock of its
/// caption to its unit and the check that closes it when the unit runs another effect.
class TEffectExtensions : public TEditorExtensions {
public:
    /// The unit, 0-7.
    HRESULT SavePrivateData(QVariant* out) override;
    /// Takes a stored unit 0-7, and ignores anything else. Neither binds nor changes the caption.
    HRESULT RestorePrivateData(const QVariant* in) override;
    HRESULT SetMemAPI(IMemAPI* memory) override;

    /// Binds the window to unit 1-8, lets the form follow the binding, and locks the caption at the first time. The
    /// memory is the add-on's: a window whose own connection failed is bound all the same.
    void selectUnit(IMemAPI& memory, int unit);
    /// The caption gains the unit 1-8 once; later selections change only the binding.
    void lockToUnit(int unit);

    IMemAPIxtnd* extension() const { return m_extension; }
    int effectType() const { return m_effectType; }
    bool locked() const { return m_locked; }

protected:
    TEffectExtensions(IGenericEditorPluginInterface& addOn, TEffectForm& form);
    ~TEffectExtensions() = default;

    /// Closes the window unless its unit runs its effect type and its utility.
    void checkEffect();

private:
    TEffectForm& m_form;
    IMemAPIxtnd* m_extension = nullptr;
    int m_effectType = -1;
    bool m_locked = false;
};
