#pragma once

#include "widgets/graphs/TPictureGraph.h"

/// A curve over a background image, which carries its grid and scale. Without an image the parent shows through.
class VX9T_EXPORT TCurveGraph : public TPictureGraph {
    Q_OBJECT

public:
    void repaintScreenPrimitive(QPainter& painter) final;

protected:
    TCurveGraph(QWidget* parent, const char* name);

    /// The painter antialiases, holds the curve's pen, and has whole coordinates at the centres of pixels.
    virtual void paintCurve(QPainter& painter) = 0;
    /// Draws the line with a shade between it and the row `baseline`.
    static void drawShaded(QPainter& painter, const QPolygonF& line, double baseline);

    /// Stores what the curve is drawn from, and redraws it only if that has changed.
    template <typename Model>
    void showModel(Model& shown, const Model& model)
    {
        if (shown == model)
            return;
        shown = model;
        updateErasePixmap();
    }
};
