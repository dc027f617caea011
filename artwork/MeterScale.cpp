/*
 * Finds a meter's scale by name and refuses one whose pixel count differs from the height asked
 * for, so that marks computed from the scale match the rows of the bar. The caller gets a
 * reference to the shared scale, not a copy.
 */
#include "artwork/MeterScale.h"

#include "artwork/Row.h"

namespace Artwork {

const MeterScales::Scale& meterScale(const QString& kind, int height)
{
    using namespace MeterScales;
    static const QHash<QString, const Scale*> kScales{
        {"Normal", &s_meterLevels},
        {"Sigma", &s_meterLevels_SIGMA},
        {"Layer", &s_meterLevels_Layer},
        {"SelCh", &s_meterLevels_SelCh},
        {"CompOut", &s_meterLevels_CompOut},
        {"Normal_Eff", &s_meterLevels_Effect},
        {"GR", &s_meterLevels_GR},
        {"CompGR", &s_meterLevels_CompGR},
        {"GR_SelCh", &s_meterLevels_GR_SelCh},
        {"GR_Eff", &s_meterLevels_GR_Effect},
    };
    // A name that is not in the table gives a null pointer.
    const Scale* scale = kScales.value(kind);
    if (!scale)
        fail(QString("there is no meter \"%1\"").arg(kind));
    if (scale->pixels() != height)
        fail(QString("the meter \"%1\" is %2 pixels high, not %3").arg(kind).arg(scale->pixels()).arg(height));
    return *scale;
}

} // namespace Artwork
