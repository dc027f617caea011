#pragma once

#include "addons/common/strips/TStrip.h"
#include "utilities/layerBase.h"

#include <vector>

/// Strips of one kind side by side, which all fold alike. It has exactly their size.
class TStripGroup : public QWidget {
public:
    using QWidget::QWidget;

    /// Puts a child of this group to the right of the others.
    void addStrip(TStrip* strip, int number);
    const std::vector<TStrip*>& strips() const { return m_strips; }

    /// The rows of the first strip, which are those of all.
    const CLayerData& layerData() const { return m_strips.front()->layerData(); }
    bool hasRows() const { return !layerData().getLayers().isEmpty(); }

    unsigned visibilityMask() const { return m_visibilityMask; }
    void relayout(unsigned visibilityMask);

private:
    std::vector<TStrip*> m_strips;
    unsigned m_visibilityMask = layerBase::kAllLayers;
};
