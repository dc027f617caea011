/*
 * Builds and runs the context menu that folds layers, and stores a window's folding as its
 * default. A context menu event reaches eventFilter, which looks up the parent chain for a layer
 * window and shows the menu there. The chosen entry then acts on the handler's own parent, found
 * anew by getCurrentLayerBase at that moment. The folding itself is kept by the layer window as a
 * bit mask; this class holds no state.
 */
#include "utilities/CLayerHandler.h"

#include "utilities/Settings.h"
#include "utilities/layerBase.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>

namespace {

QString defaultLayeringKey(const layerBase& layer)
{
    return layer.layerWindowName() + "/Preferences/LayerDefault";
}

} // namespace

// The menu is emptied even when there is no layer, so old entries never linger.
bool CLayerHandler::populateLayerMenu(QMenu* menu, layerBase* layer)
{
    if (menu)
        menu->clear();
    if (!menu || !layer)
        return false;

    QAction* show = menu->addAction(tr("Show All"), this, &CLayerHandler::showAll);
    QAction* fold = menu->addAction(tr("Fold All"), this, &CLayerHandler::foldAll);
    menu->addSeparator();

    int ordinal = 0;
    // A null name ends the list. The ordinal is captured by value, so the entry keeps its own
    // number after the loop has moved on.
    for (int row = 0; const char* name = layer->layerName(row); ++row, ++ordinal) {
        const QString text = tr("Show %1").arg(name).replace('_', '-');
        QAction* item = menu->addAction(text, this, [this, ordinal] { changeLayer(ordinal); });
        item->setCheckable(true);
        item->setChecked(!layer->isLayerHidden(ordinal));
    }

    const bool hasLayers = ordinal > 0;
    show->setEnabled(hasLayers);
    fold->setEnabled(hasLayers);
    return hasLayers;
}

bool CLayerHandler::executeLayerMenu(layerBase* layer, const QPoint& globalPos)
{
    // A cross-cast from the layer interface to its widget; it gives null for a null layer as well
    // as for one that is no widget.
    auto* window = dynamic_cast<QWidget*>(layer);
    if (!window)
        return false;
    // The menu is a child of the window and exec runs an event loop. Should the window be
    // destroyed meanwhile, the menu goes with it and the pointer turns null, which makes the
    // delete below harmless.
    const QPointer menu = new QMenu(window);
    const bool hasLayers = populateLayerMenu(menu, layer);
    if (hasLayers)
        menu->exec(globalPos);
    delete menu;
    return hasLayers;
}

bool CLayerHandler::eventFilter(QObject* watched, QEvent* event)
{
    // The event is consumed only when a menu was shown; otherwise it goes on to the widget.
    return event->type() == QEvent::ContextMenu && watched->isWidgetType() &&
           executeLayerMenu(findLayer(watched), static_cast<QContextMenuEvent*>(event)->globalPos());
}

layerBase* CLayerHandler::getCurrentLayerBase() const
{
    return dynamic_cast<layerBase*>(parent());
}

// The search starts with the object itself, so a layer window finds itself.
layerBase* CLayerHandler::findLayer(QObject* object)
{
    for (; object; object = object->parent()) {
        if (auto* layer = dynamic_cast<layerBase*>(object))
            return layer;
    }
    return nullptr;
}

void CLayerHandler::applyDefaultLayering(layerBase* layer)
{
    if (!layer)
        return;
    bool found = false;
    const int mask = NS_Utilities::editorSettings().value(defaultLayeringKey(*layer)).toInt(&found);
    // Without a readable stored number the window keeps its present folding. The mask is stored as
    // an int, so one with its top bit set is negative in the settings and regains its bits in this
    // cast.
    if (found)
        layer->setVisibilityMask(unsigned(mask));
}

unsigned CLayerHandler::getBitMask(layerBase* layer)
{
    return layer ? layer->visibilityMask() : 0;
}

void CLayerHandler::setBitMask(layerBase* layer, unsigned mask)
{
    if (layer)
        layer->setVisibilityMask(mask);
}

void CLayerHandler::changeLayer(int layer)
{
    // Toggles the state at the time of the click, not the one ticked when the menu was built.
    if (layerBase* window = getCurrentLayerBase())
        window->setLayerHidden(layer, !window->isLayerHidden(layer));
}

void CLayerHandler::showAll()
{
    setBitMask(getCurrentLayerBase(), layerBase::kAllLayers);
}

void CLayerHandler::foldAll()
{
    setBitMask(getCurrentLayerBase(), 0);
}

void CLayerHandler::setDefault()
{
    if (layerBase* window = getCurrentLayerBase())
        NS_Utilities::editorSettings().setValue(defaultLayeringKey(*window), int(window->visibilityMask()));
}
