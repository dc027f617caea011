/*
 * Reads and writes numbered preferences, each kept either in a cell of the console's memory or in
 * the selected one of two maps. GetPreference and SetPreference choose between them through
 * consoleCell, and the QSettings methods go through these two. WritePreferences and
 * ReadPreferences work on the selected map directly and leave the console's cells alone. Without
 * memory, the map serves for every id.
 */
#include "genericeditor/EditorIPrefsQuery.h"

#include "genericeditor/CompIMPInitialise.h"
#include "genericeditor/StoredVariant.h"
#include "memapi/MemoryAccess.h"
#include "widgets/controls/CDummy.h"

#include <QDataStream>
#include <QSettings>

namespace {

constexpr int16_t kPreferenceElement = 140;
constexpr int16_t kNotInConsole = -1;

struct IntegerPreference {
    int id;
    // Without one the default is an invalid QVariant, which toInt turns into 0 when preferences
    // are loaded or saved.
    std::optional<int> fallback;
    int16_t consoleChannel = kNotInConsole;
};

constexpr IntegerPreference kIntegerPreferences[] = {
    {PrefMidiChannel, 0},
    {1, 1},
    {2, 1},
    {3, 1},
    {4, 1},
    {10, 1},
    {PrefConfirmPatchChange, std::nullopt, 11},
    {PrefConfirmStore, std::nullopt, 9},
    {PrefConfirmRecall, std::nullopt, 10},
    {PrefConfirmPatchInUse, std::nullopt, 12},
    {PrefFastSyncAvailable, 0},
    {PrefFastSync, 1},
    {PrefSyncAllLibs, 1},
    {PrefSyncToConsole, 0},
    {18, 0},
    {19, 0},
    {20, 0},
    {21, 0},
};

constexpr int kTextPreferences[] = {11, PrefMidiInPort, 12, PrefMidiOutPort};

const IntegerPreference* integerPreference(int id)
{
    const auto* found = std::ranges::find(kIntegerPreferences, id, &IntegerPreference::id);
    return found == std::end(kIntegerPreferences) ? nullptr : found;
}

// A port defaults to the null UUID as text. The other two text preferences have no row, so theirs
// is an invalid QVariant, which reads as an empty string.
QVariant defaultOf(int id)
{
    if (id == PrefMidiInPort || id == PrefMidiOutPort)
        return QUuid().toString();
    const IntegerPreference* row = integerPreference(id);
    return row && row->fallback ? QVariant(*row->fallback) : QVariant();
}

/// Invalid for a preference that the console does not hold.
IMemAPI::TSingleBaseAddress consoleCell(int id)
{
    const IntegerPreference* row = integerPreference(id);
    return {.element = kPreferenceElement, .channel = row ? row->consoleChannel : kNotInConsole, .parameter = 0};
}

} // namespace

EditorIPrefsQuery::EditorIPrefsQuery(CompIMPInitialise& component) : m_component(component)
{
    // Using the widget library here keeps it loaded for as long as the component is.
    [[maybe_unused]] const CDummy widgetLibrary;
}

QVariant EditorIPrefsQuery::GetPreference(int id)
{
    // PrefConfirmStore, for example, is read from element 140, channel 9, parameter 0.
    if (const auto cell = consoleCell(id); cell.isValid() && m_component.memory())
        return readValue(*m_component.memory(), cell);
    // QMap::value adds no entry, so asking for a default does not put it into what
    // WritePreferences stores.
    return selectedSet().value(id, defaultOf(id));
}

QUuid EditorIPrefsQuery::GetMidiPortId(bool output)
{
    return QUuid::fromString(GetPreference(output ? PrefMidiOutPort : PrefMidiInPort).toString());
}

HRESULT EditorIPrefsQuery::SetPreference(int id, const QVariant& value)
{
    if (const auto cell = consoleCell(id); cell.isValid() && m_component.memory())
        return writeValue(*m_component.memory(), cell, value.toInt());
    selectedSet()[id] = value;
    return S_OK;
}

HRESULT EditorIPrefsQuery::QueryHostPreferences(void** out)
{
    const ComPtr<IUnknown> site = m_component.hostSite();
    return out && site ? site->QueryInterface(IMPPreferences::iid, out) : E_FAIL;
}

HRESULT EditorIPrefsQuery::WritePreferences(QDataStream& stream)
{
    // The count comes first, then each id with its value; ReadPreferences relies on this order and
    // on these widths.
    stream << quint32(selectedSet().size());
    for (const auto& [id, value] : selectedSet().asKeyValueRange())
        stream << qint32(id) << value;
    return S_OK;
}

HRESULT EditorIPrefsQuery::ReadPreferences(QDataStream& stream)
{
    // Entries that the stream lacks go back to their defaults instead of keeping old values.
    selectedSet().clear();
    quint32 count = 0;
    for (stream >> count; count > 0; --count) {
        qint32 id = 0;
        const QVariant value = readStoredVariant(stream >> id);
        // Checked before storing, so a half-read entry is dropped, and a count larger than the
        // stream ends the loop at the first failed read.
        if (stream.status() != QDataStream::Ok)
            break;
        selectedSet()[id] = value;
    }
    return S_OK;
}

HRESULT EditorIPrefsQuery::LoadPreferences(QSettings& settings)
{
    for (const IntegerPreference& row : kIntegerPreferences) {
        bool isStored = false;
        const int stored = settings.value(preferenceKey(row.id)).toInt(&isStored);
        // A missing or non-numeric setting writes the present value back, which makes a default an
        // explicit entry in the map.
        SetPreference(row.id, isStored ? stored : GetPreference(row.id).toInt());
    }
    for (const int id : kTextPreferences)
        SetPreference(id, settings.value(preferenceKey(id), GetPreference(id)).toString());
    return S_OK;
}

HRESULT EditorIPrefsQuery::SavePreferences(QSettings& settings)
{
    for (const IntegerPreference& row : kIntegerPreferences)
        settings.setValue(preferenceKey(row.id), GetPreference(row.id).toInt());
    for (const int id : kTextPreferences)
        settings.setValue(preferenceKey(id), GetPreference(id).toString());
    return S_OK;
}

HRESULT EditorIPrefsQuery::SelectPreferenceSet(bool second)
{
    // Nothing is copied: later calls simply use the other map. Preferences held by the console are
    // the same under both sets.
    m_secondSelected = second;
    return S_OK;
}
