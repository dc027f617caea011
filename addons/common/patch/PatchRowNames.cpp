/*
 * Supplies the short names and the labels of patch rows. connectPatchRowName joins an editor to a
 * channel's name through an observer that carries text both ways. patchRowLabel asks the memory
 * for an input's label or takes an output's from the fixed texts here. The first counts rows from
 * 0, the second label indexes from 1.
 */
#include "addons/common/patch/PatchRowNames.h"

#include "addons/common/patch/PatchRows.h"
#include "memapi/IMemAPI.h"
#include "memapi/TNameObserver.h"
#include "memapi/ValueTable.h"
#include "widgets/controls/CNameEditor.h"

#include <array>

namespace {

constexpr int kNameBytes = 4;
constexpr int kLastSingleDigitMix = 9;
constexpr int kMixCount = Channels::kMixes.count;
constexpr QColor kInputNameColour{0, 255, 0};
constexpr QColor kOutputNameColour{255, 165, 165};

/// The channels that have a name, each kind from its first row.
struct NamedRows {
    int firstRow;
    const char* cell;
};
// Must stay in ascending order of first row, because shortNameAddress searches from the back.
constexpr std::array kNamedRows{
    NamedRows{Channels::kInputs.first, "kNameInputChannel/kNameShort"},
    NamedRows{Channels::kMixes.first, "kNameMixModule/kNameShort"},
    NamedRows{Channels::kMatrices.first, "kNameMatrixModule/kNameShort"},
    NamedRows{Channels::kStereoOuts.first, "kNameStereoOutModule/kNameShort"},
};

// In the order of the output rows after the mixes; a label's place here is its number.
constexpr std::array kFixedOutputLabels{
    "MTRX 1", "MTRX 2", "MTRX 3", "MTRX 4",    "MTRX 5",    "MTRX 6",    "MTRX 7",   "MTRX 8", "ST AL",
    "ST AR",  "ST BL",  "ST BR",  "MONITOR L", "MONITOR R", "MONITOR C", "TALKBACK", "OSC",
};

QString shortNameAddress(int row)
{
    // Finds the last kind that begins at or before the row. The number is relative to that kind
    // and in hex: row 65 gives "01kNameMixModule/kNameShort", row 10 begins with "0a".
    const auto kind =
        std::find_if(kNamedRows.rbegin(), kNamedRows.rend(), [row](auto& k) { return row >= k.firstRow; });
    return QString::asprintf("%02x", row - kind->firstRow) + kind->cell;
}

QString outputLabel(int index)
{
    // "MIX 9" has a space and "MIX10" has none, so both are five characters long.
    if (index >= 1 && index <= kLastSingleDigitMix)
        return QStringLiteral("MIX %1").arg(index);
    if (index > kLastSingleDigitMix && index <= kMixCount)
        return QStringLiteral("MIX%1").arg(index);
    // With 24 mixes, index 25 gives 0, "MTRX 1", and index 41 gives 16, "OSC". Indexes beyond
    // either end give an empty text.
    const int fixed = index - kMixCount - 1;
    return fixed >= 0 && fixed < int(kFixedOutputLabels.size()) ? QString(kFixedOutputLabels[fixed]) : QString();
}

} // namespace

void connectPatchRowName(CNameEditor* editor, int row, IMemAPI* memApi)
{
    if (!editor || row < 0 || row >= PatchRows::kCount)
        return;
    // Monitor outputs, talkback and the oscillator have no name in the console, so no observer is
    // made.
    if (row >= PatchRows::kFirstMonitor) {
        editor->setReadOnly(true);
        return;
    }
    editor->setMaxLength(kNameBytes);
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Text, row < PatchRows::kFirstOutput ? kInputNameColour : kOutputNameColour);
    editor->setPalette(palette);

    auto* observer = new TNameObserver(editor, {}, 0, kNameBytes);
    observer->setMemAPI(memApi);
    observer->setNamedAddress(shortNameAddress(row));
    // Return and an accepted edit both write the typed name. An aborted edit reloads the stored
    // one, and changes from the console reach the editor through nameChange.
    QObject::connect(editor, &CNameEditor::returnPressed, observer, &TNameObserver::setShortNameFromParent);
    QObject::connect(editor, &CNameEditor::acceptEdit, observer, &TNameObserver::setShortNameFromParent);
    QObject::connect(editor, &CNameEditor::abortEdit, observer, &TNameObserver::reloadValues);
    QObject::connect(observer, qOverload<const QString&>(&TNameObserver::nameChange), editor, &CNameEditor::setText);
}

QString patchRowLabel(IMemAPI* memApi, bool named, int8_t index, bool pairMode)
{
    if (!named)
        return outputLabel(index);
    QString text;
    // Back from the label index to the channel, which counts from 0.
    if (memApi)
        memApi->MAPI_valueToText(0, Table::ChannelLabel, &text, nullptr, index - 1, pairMode, 0, 0);
    return text;
}
