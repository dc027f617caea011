#pragma once

#include "tests/support/ConsoleTest.h"
#include "tests/support/Pictures.h"
#include "utilities/Images.h"
#include "widgets/graphs/TCurveGraph.h"

#include <QPaintEvent>

using NS_Utilities::loadPixmap;

class GraphTest : public ConsoleTest {
protected:
    /// Gives the graph its background and that size, and binds it.
    void place(TCurveGraph& graph, const char* image, const char* address, int channel = 0)
    {
        graph.setPixmap(loadPixmap(image));
        graph.resize(graph.sizeHint());
        graph.setNamedAddress(address);
        bind(graph, channel);
    }

    static QByteArray copyOf(TMemProxy& proxy)
    {
        QByteArray records;
        QDataStream stream(&records, QIODevice::WriteOnly);
        proxy.copyParameters(stream, 0);
        return records;
    }

    void paste(TMemProxy& proxy, const QByteArray& records)
    {
        proxy.pasteParameters(QDataStream(records), 0);
        settle();
    }
};

/// The row of a column in which the curve brightens the background most, or -1 where there is no curve.
inline int curveRow(TCurveGraph& graph, int x)
{
    const QImage face = graph.grab().toImage();
    const QImage background = graph.pixmap().toImage();
    int best = -1;
    for (int y = 0, most = 0; y < face.height(); ++y) {
        const int gain = qGreen(face.pixel(x, y)) - qGreen(background.pixel(x, y));
        if (gain > most)
            std::tie(best, most) = std::pair(y, gain);
    }
    return best;
}

/// Collects what a widget repaints.
class RepaintWatch : public QObject {
public:
    explicit RepaintWatch(QWidget& widget)
    {
        QCoreApplication::processEvents();
        widget.installEventFilter(this);
    }

    /// Since the last call.
    QRect take()
    {
        QCoreApplication::processEvents();
        return std::exchange(m_painted, {});
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted |= static_cast<QPaintEvent*>(event)->rect();
        return false;
    }

    QRect m_painted;
};
