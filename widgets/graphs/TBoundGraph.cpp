/*
 * Sorts what happens to a graph's cells and paints the result. handleProcess() turns each
 * operation into a reset, a copy, a paste or a plain showValues(). Copy and paste both walk
 * records(), so that list's order is the layout of the stream. Painting uses the stored face while
 * there is one, and otherwise calls the subclass's repaintScreenPrimitive().
 */
#include "widgets/graphs/TBoundGraph.h"

#include "memapi/MemoryAccess.h"
#include "memapi/TParamInfo.h"
#include "utilities/KPainter.h"

#include <QEvent>

TBoundGraph::TBoundGraph(QWidget* parent, const char* name)
    : QWidget(parent), TBoundControl(this, {.followsEditState = false})
{
    if (name)
        setObjectName(name);
}

void TBoundGraph::connectMemAPI()
{
    // The QPointer clears itself when the object is destroyed, which is what memoryLives() tests.
    // An unbound graph keeps its former pointer.
    if (isBound())
        m_document = memAPI()->MAPI_qself();
    TBoundControl::connectMemAPI();
}

void TBoundGraph::handleProcess(const uint8_t* data, int operation, uint32_t)
{
    if (operation == kResetToDefault)
        resetRecords();
    else if (operation == kCopy)
        copyRecords(streamOf(data));
    else if (operation == kPaste)
        pasteRecords(streamOf(data));
    else
        showValues();
}

void TBoundGraph::resetRecords()
{
    const TMemoryLock lock(*memAPI());
    for (const Record& record : records()) {
        if (record.cell.element == element)
            writeValue(*memAPI(), record.cell, defaultValue(*memAPI(), record.cell));
    }
}

void TBoundGraph::copyRecords(QDataStream* stream) const
{
    const TMemoryLock lock(*memAPI());
    for (const Record& record : records())
        TParamInfoWriter(*this, readValue(*memAPI(), record.cell), stream, record.number);
}

void TBoundGraph::pasteRecords(QDataStream* stream)
{
    const TMemoryLock lock(*memAPI());
    for (const Record& record : records()) {
        // Read before the parameter is checked, so that a refused record is still consumed and the
        // next one stays in step. The first invalid record ends the paste; cells written before it
        // keep their new values.
        const TParamInfoReader pasted(stream);
        if (!pasted.isValid())
            return;
        if (memAPI()->MAPI_acceptPastedParameter(record.cell.element, record.number, pasted.parameter, 0))
            writeValue(*memAPI(), record.cell, pasted.value);
    }
}

int TBoundGraph::valueAt(int otherParameter) const
{
    return readValue(*memAPI(), cellAt(otherParameter));
}

int TBoundGraph::valueInRange(int otherParameter) const
{
    const Cell cell = cellAt(otherParameter);
    // The minimum is applied last, so it wins if the limits ever cross, where std::clamp would be
    // undefined.
    return std::max(minimumValue(*memAPI(), cell), std::min(valueAt(otherParameter), maximumValue(*memAPI(), cell)));
}

void TBoundGraph::setDisplayOnly()
{
    setNumDefaultKind(0);
    setUndoEnable(false);
}

void TBoundGraph::updateErasePixmap(const QPixmap* face)
{
    m_face = face ? *face : QPixmap();
    update();
}

void TBoundGraph::updatePart(const QRect& part)
{
    // A stored face covers the whole widget, so dropping it calls for a full repaint, not just
    // `part`.
    if (m_face.isNull())
        update(part);
    else
        updateErasePixmap();
}

bool TBoundGraph::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // A virtual call from the constructor would not reach the subclass's polish(); by this event
    // the object is complete.
    if (event->type() == QEvent::Polish)
        polish();
    return handled;
}

void TBoundGraph::paintEvent(QPaintEvent*)
{
    NS_Utilities::KPainter painter(this);
    if (m_face.isNull())
        repaintScreenPrimitive(painter);
    else
        painter.drawPixmap(0, 0, m_face);
}
