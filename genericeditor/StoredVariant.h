#pragma once

#include <QVariant>

/// Reads a QVariant from a stream that may be damaged. Qt's own operator believes any count and any depth, and runs the
/// decoder of whatever type the bytes name. This takes numbers, texts, bytes, points, sizes and rectangles, and lists
/// and maps of them; anything else marks the stream as corrupt.
QVariant readStoredVariant(QDataStream& stream);
