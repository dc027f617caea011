#pragma once

#include "addons/common/OutputPorts.h"
#include "memapi/IMemAPI.h"
#include "utilities/IConfirmUserAction.h"

#include <QObject>

#include <array>
#include <functional>

class CSearchablePopup;

/// The questions that patch popups ask, as the preferences say: before every change, or only before one that takes
/// something away. Each is a child of the window that owns its popup.
namespace NSPatchCommon {

/// The owners of an output patch that follow the 100 channels.
inline constexpr std::array specialPortNames{"MONITOR L", "MONITOR R", "MONITOR C", "OSC", "TALKBACK"};

struct PatchKind;

class TPatchConfirmation : public QObject, public NS_Utilities::IConfirmUserAction {
    Q_OBJECT

public:
    HRESULT confirmChange(CPopup* popup, int oldValue, int newValue) override;

protected:
    /// `owner` gives the overall index of the channel that is being patched.
    TPatchConfirmation(const PatchKind& kind, IMemAPI* memory, QObject* parent, std::function<int()> owner);
    TPatchConfirmation(const PatchKind& kind, IMemAPI* memory, QObject* parent, CSearchablePopup* owner);

    virtual bool takesSomethingAway(int oldValue, int newValue, bool newPortInUse) const;
    virtual QString ownerName() const;
    /// The channel that the console is asked the texts of the question for: the owner, unless a kind says otherwise.
    virtual int textChannel() const;

    IMemAPI* m_memory;
    std::function<int()> m_owner;

private:
    const PatchKind& m_kind;
};

class OutPatchIConfirmUserAction : public TPatchConfirmation {
public:
    OutPatchIConfirmUserAction(IMemAPI* memory, QObject* parent, CSearchablePopup* owner);

protected:
    QString ownerName() const override;
};

class InPatchIConfirmUserAction : public TPatchConfirmation {
public:
    /// The channel is the one that `popup` is bound to.
    InPatchIConfirmUserAction(IMemAPI* memory, QObject* parent, CPopup* popup);

protected:
    bool takesSomethingAway(int oldValue, int newValue, bool newPortInUse) const override;

private:
    AddressTableEntry m_inputPatch[2] = {{"kPatchInInput/kPatchIn"}, {}};
};

class DirectOutIConfirmUserAction : public TPatchConfirmation {
public:
    DirectOutIConfirmUserAction(IMemAPI* memory, QObject* parent, CSearchablePopup* owner);
};

class InsertInIConfirmUserAction : public TPatchConfirmation {
public:
    InsertInIConfirmUserAction(IMemAPI* memory, QObject* parent, CSearchablePopup* owner);

protected:
    bool takesSomethingAway(int oldValue, int newValue, bool newPortInUse) const override;
};

class InsertOutIConfirmUserAction : public TPatchConfirmation {
public:
    InsertOutIConfirmUserAction(IMemAPI* memory, QObject* parent, CSearchablePopup* owner);
};

/// Asks before a GEQ unit moves its insert. The owner is the unit, 0-11.
class GEQPatchIConfirmUserAction : public TPatchConfirmation {
public:
    GEQPatchIConfirmUserAction(IMemAPI* memory, QObject* parent, CSearchablePopup* owner);

protected:
    bool takesSomethingAway(int oldValue, int newValue, bool newPortInUse) const override;
    QString ownerName() const override;
    /// The unit.
    int textChannel() const override;
};

/// Asks before an effect unit's input changes. The owner is the unit, 0-7, that the popup is bound to.
class EffectInPatchConfirm : public TPatchConfirmation {
public:
    EffectInPatchConfirm(IMemAPI* memory, QObject* parent, CPopup* popup);

protected:
    bool takesSomethingAway(int oldValue, int newValue, bool newPortInUse) const override;
    QString ownerName() const override;
    /// The unit.
    int textChannel() const override;

private:
    CPopup* m_popup;
};

/// Asks before an effect unit's output moves, naming what the new destination is fed by.
class EffectOutPatchConfirm : public TPatchConfirmation {
public:
    EffectOutPatchConfirm(IMemAPI* memory, QObject* parent, CPopup* popup);

protected:
    bool takesSomethingAway(int oldValue, int newValue, bool newPortInUse) const override;
    QString ownerName() const override;
    /// The unit.
    int textChannel() const override;

private:
    CPopup* m_popup;
};

} // namespace NSPatchCommon
