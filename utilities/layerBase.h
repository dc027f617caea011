#pragma once

#include "platform/Export.h"

#include <QString>

class CLayerHandler;
class QWidget;

/// A window whose strips have rows that fold away. A *row* is counted among all rows of a strip, a *layer* among
/// the collapsible ones only; bit n of the visibility mask is layer n.
class VX9T_EXPORT layerBase {
public:
    static constexpr unsigned kAllLayers = ~0U;

    virtual ~layerBase() = default;

    /// Advances `row` to the next collapsible row, itself included, and returns its name; null after the last.
    virtual const char* layerName(int& row) = 0;
    virtual bool isLayerHidden(int layer) = 0;
    virtual bool isLayerCollapsible(int row) = 0;
    virtual void setLayerHidden(int layer, bool hidden) = 0;
    virtual int stripCount() = 0;
    virtual void setVisibilityMask(unsigned mask) = 0;
    virtual unsigned visibilityMask() = 0;
    virtual CLayerHandler* layerHandler() = 0;

    /// Names the window's default layering in the settings.
    const QString& layerWindowName() const { return m_layerWindowName; }

protected:
    QString m_layerWindowName;
    QWidget* m_stripGroup = nullptr;
    CLayerHandler* m_layerHandler = nullptr;
};
