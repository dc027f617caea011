/*
 * Sets up the tabbed meter window from the page table: the base gets the page count and the look,
 * then the constructor adds the pages in table order and fixes the size.
 */
#include "addons/vx9t_meter_addon/MeterIEditorExtensions.h"

#include "addons/common/AddOnIds.h"
#include "addons/vx9t_meter_addon/MeterPages.h"

namespace {

constexpr NSTabCommon::CTabDialog::Look kLook{
    .layoutName = "MeterWindowLayout",
    .stackName = "pageStack",
    .stack = {19, 42, 710, 530},
    .tabWidth = 116,
    .minimum = {711, 601},
    .background = {67, 68, 78},
    .anchorMarginBottom = 10,
    .deferred = true,
};
constexpr QSize kSize{763, 663};
constexpr QColor kOtherTabs{170, 170, 170};

} // namespace

MeterIEditorExtensions::MeterIEditorExtensions(IGenericEditorPluginInterface* addOn, IClientServices* services)
    : TTabWindow(int(std::size(kMeterPages)), addOn, services, kLook, "Meter")
{
    for (const MeterPage& page : kMeterPages)
        addPage(page.id, QLatin1StringView(page.title));
    // 763 by 663 stays above the minimum of 711 by 601 in the look, so the two do not conflict.
    setFixedSize(kSize);
    setDisabledTabColour(kOtherTabs);
}
