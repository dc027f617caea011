#pragma once

#include "artwork/Row.h"

#include <QImage>

namespace Artwork {

/// An entry of the table of painters. Define one as a constant beside the function:
/// `const Painter kKnob("knob", paintKnob);`
class Painter {
public:
    using Function = QImage (*)(const Row&);

    Painter(const char* name, Function function);

    /// Draws the row with the painter that it names.
    static QImage paint(const Row& row);
};

} // namespace Artwork
