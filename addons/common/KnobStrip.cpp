/*
 * Gives a dial a strip of 62 cells, with index 61 for disabled.
 */
#include "addons/common/KnobStrip.h"

#include "widgets/controls/CDial.h"

void setKnobStrip(CDial* dial, const QPixmap& strip)
{
    dial->setCombinedImage(strip);
    dial->setnSubImages(kKnobPositions + 1);
    dial->setdisabledImageIndex(kKnobPositions);
}
