#include "addons/common/effects/TEffectExtensions.h"

#include "addons/common/effects/EffectNames.h"
#include "addons/common/effects/TEffectForm.h"
#include "memapi/CSimpleNotifier.h"
#include "memapi/IMemAPIxtnd.h"
#include "platform/appserver/TMarshallEvent.h"
#include "utilities/Threads.h"

#include <QTimer>
#include <QVariant>

namespace {

constexpr int kUnits = 8;
/// Long enough for the host to select the item first.
constexpr int kFirstCheckDelayMs = 5;
/// A unit's type parameter may carry more than the type.
constexpr int kTypeMask = 0xFF;

void checkAgain(QObject* form)
{
    if (auto* effectForm = qobject_cast<TEffectForm*>(form))
        effectForm->effectChanged();
}

} // namespace

TEffectExtensions::TEffectExtensions(IGenericEditorPluginInterface& addOn, TEffectForm& form)
    : TEditorExtensions(&addOn), m_form(form)
{
}

HRESULT TEffectExtensions::SavePrivateData(QVariant* out)
{
    if (out)
        *out = QVariant(m_form.unit());
    return S_OK;
}

HRESULT TEffectExtensions::RestorePrivateData(const QVariant* in)
{
    if (in && in->typeId() == QMetaType::Int && in->toInt() >= 0 && in->toInt() < kUnits)
        m_form.setUnit(in->toInt());
    return S_OK;
}

HRESULT TEffectExtensions::SetMemAPI(IMemAPI* memory)
{
    // The extension is another part of the same object, so only the interface itself tells a repeated call.
    if (!memory || memory == memApi())
        return S_OK;
    auto* extension = dynamic_cast<IMemAPIxtnd*>(memory);
    if (!extension)
        return S_OK;
    takeMemAPI(memory);
    m_form.setMemory(memory);
    m_extension = extension;
    EffectNames::resolveEffectNameTable(*memory);
    const QByteArray name = m_form.objectName().toLatin1();
    HRESULT err = S_OK;
    m_effectType = extension->MAPI_effectType(name.constData(), nullptr, &err);
    CSimpleNotifier::Create(*memory, &m_form, "FEkEffect/kEffectType", -1, SLOT(effectTypeChanged(int)));
    CSimpleNotifier::Create(*memory, &m_form, "FEkEffect/kEffectUtility", -1, SLOT(effectUtilityChanged(int)));
    m_form.postInitialize(memory);
    memory->MAPI_bindChannel(&m_form, m_form.unit());
    QTimer::singleShot(kFirstCheckDelayMs, &m_form, &TEffectForm::effectChanged);
    return S_OK;
}

void TEffectExtensions::selectUnit(IMemAPI& memory, int unit)
{
    m_form.setUnit(unit - 1);
    memory.MAPI_bindChannel(&m_form, unit - 1);
    m_form.refreshAfterBind();
    lockToUnit(unit);
}

void TEffectExtensions::lockToUnit(int unit)
{
    if (!NS_Utilities::mainThreadRunning() || m_locked)
        return;
    m_locked = true;
    m_form.setWindowTitle(
        QStringLiteral("%1 [Unit %2] [Locked]").arg(m_form.windowTitle(), QString::number((unit - 1) % kUnits + 1)));
}

void TEffectExtensions::checkEffect()
{
    if (!m_extension)
        return;
    if (!NS_Utilities::mainThreadRunning()) {
        TMarshallEvent::post(&m_form, checkAgain);
        return;
    }
    if (m_form.isHidden())
        return;
    const int type = EffectNames::read(*memApi(), EffectNames::kEffectType, m_form.unit());
    const int utility = EffectNames::read(*memApi(), EffectNames::kEffectUtility, m_form.unit());
    if ((type & kTypeMask) != m_effectType || utility == 0)
        // From a pass of the event loop of its own: a deletion asked for inside a nested dispatch, such as that of a
        // window that is being opened, would wait for that dispatch to end.
        QTimer::singleShot(0, &m_form, &QObject::deleteLater);
}
