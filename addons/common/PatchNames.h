#pragma once

#include <QColor>
#include <QString>

#include <span>

class IMemAPI;
class TNameObserver;
class QWidget;

/// The short name of the channel or bus that a patch value stands for, in a field beside the patch popup.
namespace PatchNames {

/// Of the values from `first` to `last`: the name index is the value plus `offset`.
struct Run {
    int first;
    int last;
    int offset;
};

/// Of the names of inputs, and of outputs.
inline constexpr QColor kInputName{0, 255, 0};
inline constexpr QColor kOutputName{255, 165, 165};

/// Of a GEQ's insert: the input channels, then the MIX, MATRIX and STEREO outputs.
inline constexpr Run kInsertPoints[] = {{1, 56, -1}, {57, 92, 7}};

/// The short names of the 64 inputs, 24 MIX, 8 MATRIX and 4 STEREO outputs, by one index; the field binds it.
QString nameAddress();

/// -1 where `value` names nothing.
int nameIndex(std::span<const Run> runs, int value);

/// Shows the name of `value` in `field` with the colour of its side, or hides the field.
void showName(IMemAPI& memory, TNameObserver& observer, QWidget& field, std::span<const Run> runs, int value);

} // namespace PatchNames
