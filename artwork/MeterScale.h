#pragma once

#include "widgets/models/MeterScales.h"

#include <QString>

namespace Artwork {

/// The scale of a kind of bar meter, such as "Layer" for eMtr_Layer. Fails unless the bar is `height` pixels high.
const MeterScales::Scale& meterScale(const QString& kind, int height);

} // namespace Artwork
