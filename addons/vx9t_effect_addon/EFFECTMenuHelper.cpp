/*
 * Finds the unit items by their position in the menu and sets their texts from the extension's
 * effect names, or to nothing without an extension.
 */
#include "addons/vx9t_effect_addon/EFFECTMenuHelper.h"

#include "memapi/IMemAPI.h"
#include "memapi/IMemAPIxtnd.h"

#include <QMenu>

namespace {

constexpr int kUnits = 8;
/// The rack's item and a separator come first.
constexpr int kFirstUnitItem = 2;

} // namespace

EFFECTMenuHelper::EFFECTMenuHelper(IMemAPI* memory, QMenu* menu, IClientServices* services)
    : m_memory(memory), m_menu(menu), m_services(services)
{
    if (menu)
        connect(menu, &QMenu::aboutToShow, this, &EFFECTMenuHelper::effectMenuActivated);
}

void EFFECTMenuHelper::effectMenuActivated()
{
    if (!m_menu)
        return;
    const QList<QAction*> items = m_menu->actions();
    IMemAPIxtnd* effects = m_memory ? m_memory->MAPI_extension(0) : nullptr;
    // A shorter menu ends the loop early; in a full one unit 0 is action 2 and unit 7 is action 9.
    for (int unit = 0; unit < kUnits && kFirstUnitItem + unit < items.size(); ++unit) {
        QString name;
        if (effects)
            effects->MAPI_unitEffectName(unit, &name);
        const QString title = effects ? QString("%1 - %2").arg(unit + 1).arg(name.simplified()) : QString();
        // Qt takes a single ampersand as a shortcut mark, so "A & B" is set as "A && B".
        items[kFirstUnitItem + unit]->setText(QString(title).replace('&', "&&"));
    }
}
