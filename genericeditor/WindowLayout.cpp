/*
 * Writes a window layout as groups of four QVariants, and reads groups back until one has a null
 * key or the stream fails.
 */
#include "genericeditor/WindowLayout.h"

#include "genericeditor/StoredVariant.h"

#include <QDataStream>

QString windowKey(int index, const QUuid& addOnId)
{
    return QStringLiteral("%1;%2").arg(index).arg(addOnId.toString());
}

void writeLayout(QDataStream& stream, const WindowLayout& layout)
{
    for (const SavedWindow& window : layout)
        stream << QVariant(window.key) << QVariant(window.geometry) << window.privateState
               << QVariant(window.windowState);
    stream << QVariant() << QVariant() << QVariant() << QVariant();
}

WindowLayout readLayout(QDataStream& stream)
{
    for (WindowLayout layout;;) {
        const QVariant key = readStoredVariant(stream);
        const QVariant geometry = readStoredVariant(stream);
        const QVariant privateState = readStoredVariant(stream);
        const QVariant windowState = readStoredVariant(stream);
        // Checked only after all four reads, so that the closing group is consumed whole and the
        // stream stands at whatever follows the layout.
        if (stream.status() != QDataStream::Ok || key.toString().isNull())
            return layout;
        layout.push_back({key.toString(), geometry.toRect(), privateState, windowState.toUInt()});
    }
}
