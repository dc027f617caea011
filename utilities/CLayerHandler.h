#pragma once

#include "platform/Export.h"

#include <QObject>

class layerBase;
class QMenu;

/// The menu that folds and unfolds the layers of the window that is this object's parent.
class VX9T_EXPORT CLayerHandler : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// False when there is no layer to list.
    bool populateLayerMenu(QMenu* menu, layerBase* layer);
    /// False when no menu was shown.
    bool executeLayerMenu(layerBase* layer, const QPoint& globalPos);
    bool eventFilter(QObject* watched, QEvent* event) override;

    layerBase* getCurrentLayerBase() const;
    /// The layer window that `object` is or lies in.
    static layerBase* findLayer(QObject* object);
    static void applyDefaultLayering(layerBase* layer);
    static unsigned getBitMask(layerBase* layer);
    static void setBitMask(layerBase* layer, unsigned mask);

public slots:
    void changeLayer(int layer);
    void showAll();
    void foldAll();
    void setDefault();
};
