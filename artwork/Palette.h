#pragma once

#include <QImage>

namespace Artwork {

/// The image in the smallest form that the program keeps as it was read. Most of the artwork is opaque and of few
/// colours, and with a palette takes a quarter of the memory; other opaque images are written without alpha.
QImage compacted(const QImage& painted);

} // namespace Artwork
