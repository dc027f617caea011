#include "genericeditor/TBurstRepainter.h"

#include "platform/appserver/CAppServer.h"
#include "platform/appserver/TMarshallEvent.h"

#include <QTimer>

namespace {
/// About where uniting the rectangles takes as long as painting a screen full of strips.
constexpr int kCallsInBurst = 1000;
} // namespace

TBurstRepainter::TBurstRepainter(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    CAppServer::s_marshallDispatcher->installEventFilter(this);
}

bool TBurstRepainter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != TMarshallEvent::eventType())
        return false;
    if (++m_calls == 1)
        QTimer::singleShot(0, this, [this] { m_calls = 0; });
    else if (m_calls == kCallsInBurst)
        repaintParent();
    return false;
}

void TBurstRepainter::repaintParent()
{
    // What a widget uncovers is repainted in one piece, whereas update() would leave out all opaque children.
    setGeometry(parentWidget()->rect());
    show();
    hide();
}
