/*
 * Ties the windows of an effect family to the eight units of the rack. Entries count from 1, eight
 * to a window kind, in the order of the family's rows. Initialise registers them by that
 * numbering, and createWindow and SelectEditorItem take an entry apart again by the same rule, so
 * the three must change together.
 */
#include "addons/common/effects/TEffectAddOn.h"

#include "addons/common/effects/TEffectExtensions.h"
#include "memapi/IMemAPI.h"
#include "memapi/IMemAPIxtnd.h"

#include <QWidget>

namespace {

constexpr int kUnits = 8;
constexpr short kEffectElement = 114;
constexpr short kEffectTypeParameter = 10;
/// Enough for the add-on with the most window kinds.
constexpr std::array<EditorEntry, 3 * kUnits> kEntries{};

} // namespace

// The family is kept by reference and must outlive the add-on. It may have at most three window
// kinds, since the entries are cut from a table of 24.
TEffectAddOn::TEffectAddOn(const EffectFamily& family)
    : TAddOn(family.className, family.id, std::span(kEntries).first(family.windows.size() * kUnits)), m_family(family)
{
}

bool TEffectAddOn::numbered() const
{
    return QByteArray(m_family.caption).contains("%1");
}

HRESULT TEffectAddOn::Initialise(IMemAPI* memory, IClientServices* services)
{
    TAddOn::Initialise(memory, services);
    if (!memory)
        return S_OK;
    const QUuid id(m_family.id);
    for (int kind = 0; const EffectWindow& window : m_family.windows) {
        // Units count from 0 here but entries from 1: kind 1 with unit 2 registers entry 1 * 8 + 2
        // + 1 = 11.
        for (short unit = 0; unit < kUnits; ++unit)
            memory->MAPI_associateEditor(kEffectElement, kEffectTypeParameter, unit, window.effectCode, id,
                                         kind * kUnits + unit + 1);
        ++kind;
    }
    return S_OK;
}

EditorDescriptor* TEffectAddOn::GetEditorInfo(int index, HRESULT* err)
{
    EditorDescriptor* record = TAddOn::GetEditorInfo(index, err);
    if (!record)
        return nullptr;
    const QString caption = QString::fromLatin1(m_family.caption);
    record->caption = new QString(numbered() ? caption.arg(index) : caption);
    if (numbered())
        record->windowIndex = index;
    return record;
}

QWidget* TEffectAddOn::CreateEditor(int index, HRESULT* err)
{
    // The base gets no error pointer, because the result is decided here from the window alone.
    QWidget* window = TAddOn::CreateEditor(index, nullptr);
    setError(err, yesOrNo(window));
    return window;
}

IEditorExtensions* TEffectAddOn::GetEditorExtensions(QWidget* window, HRESULT* err)
{
    auto* extensions = dynamic_cast<IEditorExtensions*>(window);
    setError(err, extensions ? S_OK : E_UNEXPECTED);
    return extensions;
}

QWidget* TEffectAddOn::createWindow(int index)
{
    if (m_family.needsConsole && !dynamic_cast<IMemAPIxtnd*>(memory()))
        return nullptr;
    // Entries 1 to 8 give kind 0, and entry 9 gives (9 - 1) / 8 = 1.
    const EffectWindow& kind = m_family.windows[(index - 1) / kUnits];
    QWidget* window = kind.make(*this, kind.objectName);
    prepareWindow(window);
    return window;
}

HRESULT TEffectAddOn::SelectEditorItem(QWidget* window, int item)
{
    auto* effectWindow = dynamic_cast<TEffectExtensions*>(window);
    IGenericEditorPluginInterface* owner = nullptr;
    if (!effectWindow || effectWindow->GetAddOn(&owner) != S_OK || owner != this || !memory())
        return E_FAIL;
    // The reverb add-on numbers its windows of each kind from 1 again; the others have one kind.
    const int unit = m_family.windows.size() > 1 ? (item - 1) % kUnits + 1 : item;
    // With several kinds, item 11 becomes unit 10 % 8 + 1 = 3. With one kind, item 11 stays 11 and
    // is refused. Item 0 ends as 0 either way and is refused too.
    if (unit < 1 || unit > kUnits)
        return E_FAIL;
    effectWindow->selectUnit(*memory(), unit);
    return S_OK;
}
