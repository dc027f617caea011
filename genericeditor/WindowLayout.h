#pragma once

#include <QRect>
#include <QUuid>
#include <QVariant>

#include <deque>

/// Names an editor window, among the open ones and in a saved layout.
QString windowKey(int index, const QUuid& addOnId);

struct SavedWindow {
    QString key;
    /// The place of the frame, with the size of the editor in it.
    QRect geometry;
    QVariant privateState;
    /// Saved, but not applied.
    uint windowState = 0;
};

/// Bottom window first.
using WindowLayout = std::deque<SavedWindow>;

/// Four QVariants for each window, then four invalid ones.
void writeLayout(QDataStream& stream, const WindowLayout& layout);
/// Of a stream that is cut or damaged, the records that are whole.
WindowLayout readLayout(QDataStream& stream);
