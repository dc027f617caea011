/*
 * Keeps a position from -63 to 63 on each axis in step between the mouse, the console's memory and
 * the screen. A drag goes through scrnPos2LogicalPos and setXY to emitValueChanged as the user's
 * doing, which writes memory, extends the trail, repaints and signals. A change in memory arrives
 * in showValues and takes the same path as a refresh, so it is not written back. polish has to set
 * the marker's travel before pixels and positions can be converted properly.
 */
#include "widgets/graphs/CSurround.h"

#include "memapi/MemAPITask.h"
#include "memapi/MemoryAccess.h"
#include "platform/appserver/TMarshallEvent.h"
#include "widgets/controls/ButtonRelease.h"
#include "widgets/controls/TImageStrip.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kLimit = 63;
constexpr int kPositions = 2 * kLimit + 1;
constexpr int kInputXParameter = 6;
constexpr QSize kSizeWithoutImage(63, 63);
constexpr int kMostGhosts = 31;
constexpr int kLongestInterval = 255;
constexpr int kMovesPerGhost = 4;
enum PadRow { kEnabledRow, kDisabledRow };

// The sign becomes a letter: with 'L' as the negative side, -63 gives "L63", 5 gives "R5" and 0
// gives "C". The positive side is R on both axes, for right and for rear.
QString axisText(int value, QChar negativeSide)
{
    if (value == 0)
        return QStringLiteral("C");
    return (value < 0 ? negativeSide : QChar('R')) + QString::number(std::abs(value));
}

} // namespace

CSurround::CSurround(QWidget* parent, const char* name) : TBoundGraph(parent, name)
{
    setFocusPolicy(Qt::ClickFocus);
}

void CSurround::setnSubImages(int count)
{
    m_padRows = count;
    update();
}

void CSurround::setPixmapBgnd(const QPixmap& image)
{
    m_padImage = image;
    update();
}

void CSurround::setPixmapMain(const QPixmap& image)
{
    m_markerImage = image;
    update();
}

void CSurround::setInterval(int milliseconds)
{
    if (milliseconds > 0 && milliseconds <= kLongestInterval)
        m_interval = milliseconds;
}

void CSurround::setGhosts(int count)
{
    if (count == m_maxGhosts || count <= 0 || count > kMostGhosts)
        return;
    m_maxGhosts = count;
    // extendTrail drops a ghost only when the size equals the limit, so a trail longer than a
    // lowered limit would go on growing.
    m_trail.clear();
    update();
}

void CSurround::polish()
{
    const TImageStrip pad(m_padImage, m_padRows);
    setFixedSize(pad.isNull() ? kSizeWithoutImage : pad.cellSize());
    const QSize pixel(1, 1);
    // The travel is what the marker leaves free of the pad, and at least 1 because
    // translateFromUIspace divides by it. A pad of 150 pixels and a marker of 23 leave 127, which
    // is one pixel for each position.
    m_travel = (size() - m_markerImage.size().expandedTo(pixel)).expandedTo(pixel);
}

QPoint CSurround::translateToUIspace(QPoint position) const
{
    return {position.x() * m_travel.width() / kPositions, position.y() * m_travel.height() / kPositions};
}

QPoint CSurround::translateFromUIspace(QPointF offset) const
{
    const auto along = [](double pixels, int travel) {
        // Cuts towards zero, so both sides of the middle behave alike, and holds a pointer outside
        // the pad at the edge. With a travel of 127, 10.5 pixels give 10 and 80 give 63.
        return std::clamp(int(pixels * kPositions / travel), -kLimit, kLimit);
    };
    return {along(offset.x(), m_travel.width()), along(offset.y(), m_travel.height())};
}

QPoint CSurround::calcOrigin(QPoint position) const
{
    return QPoint(m_travel.width() / 2, m_travel.height() / 2) + translateToUIspace(position);
}

QPoint CSurround::scrnPos2LogicalPos(QPoint pointer) const
{
    if (m_padImage.isNull())
        return {};
    // The pointer stands for the middle of the marker, while positions are converted from its top
    // left corner. On a pad of 150 with a marker of 23, a pointer at 75 gives 64, less half the
    // travel 0.5, and so position 0.
    const QPoint origin = pointer - QPoint(m_markerImage.width() / 2, m_markerImage.height() / 2);
    return translateFromUIspace(origin - QPointF(m_travel.width(), m_travel.height()) / 2);
}

std::vector<TBoundGraph::Cell> CSurround::getXYMemIndex() const
{
    const int first = m_kind == FxSurr ? parameter : kInputXParameter;
    return {cellAt(first), cellAt(first + 1)};
}

std::vector<TBoundGraph::Record> CSurround::records() const
{
    std::vector<Record> result;
    for (const Cell& cell : getXYMemIndex())
        result.push_back({cell, cell.parameter});
    return result;
}

void CSurround::connectMemAPI()
{
    TBoundGraph::connectMemAPI();
    process(nullptr, kValueChanged, 0);
}

void CSurround::showValues()
{
    const auto cells = getXYMemIndex();
    const QPoint stored(readValue(*memAPI(), cells[0]), readValue(*memAPI(), cells[1]));
    // An effect stores 0 to 126 with 63 as the middle; an input stores signed values with Y the
    // other way up. The front right corner (63, -63) is thus (126, 0) for an effect and (63, 63)
    // for an input. writePosition has to remain the exact inverse.
    const QPoint position = m_kind == FxSurr ? stored - QPoint(kLimit, kLimit) : QPoint(stored.x(), -stored.y());
    if (std::exchange(m_position, position) != position)
        emitValueChanged(Cause::kRefresh);
}

void CSurround::writePosition()
{
    IMemAPI& memory = *memAPI();
    const auto cells = getXYMemIndex();
    const QPoint stored =
        m_kind == FxSurr ? m_position + QPoint(kLimit, kLimit) : QPoint(m_position.x(), -m_position.y());

    // Nobody is to see one coordinate without the other.
    const TMemoryLock lock(memory);
    {
        // The pause ends with this inner block, before the worker is alerted, while the lock lasts
        // until the method returns.
        const TNotificationPause pause(memory);
        writeValue(memory, cells[0], stored.x());
        writeValue(memory, cells[1], stored.y());
    }
    MemAPITask* worker = memory.MAPI_memAPITask(nullptr);
    if (!worker || memory.MAPI_blocked() == S_OK)
        return;
    // Both cells are handed over before the single alert.
    for (const Cell& cell : cells)
        worker->alertProxy(cell.element, cell.parameter, cell.channel);
    worker->alert();
}

void CSurround::setXY(int x, int y)
{
    const QPoint position(x, y);
    if (std::exchange(m_position, position) != position)
        emitValueChanged(Cause::kUser);
}

void CSurround::emitValueChanged(Cause cause)
{
    // Being bound decides about writing and being enabled about the trail, each on its own. An
    // unbound pad still moves, repaints and signals.
    if (cause == Cause::kUser && isBound())
        writePosition();
    if (cause == Cause::kUser && isEnabled())
        extendTrail();
    updateErasePixmap();
    // Qt drops what is emitted while signals are blocked, so the emission is handed to
    // TMarshallEvent instead. The bridge takes the position from the pad when it runs, not from
    // the caller.
    if (signalsBlocked())
        TMarshallEvent::post(this, &emitSignals_bridge);
    else
        emitSignals_bridge(this);
}

void CSurround::emitSignals_bridge(QObject* target)
{
    auto& pad = static_cast<CSurround&>(*target);
    QString text;
    if (pad.isEnabled()) {
        text = axisText(pad.m_position.x(), 'L') + ' ' + axisText(pad.m_position.y(), 'F');
        emit pad.positionChange(pad.m_position);
    }
    emit pad.textualPositionChange(text);
}

void CSurround::extendTrail()
{
    // Every fourth move leaves a ghost, since the counter restarts at 4. After a tick has set it
    // to 0, the very next move leaves one.
    if (m_maxGhosts == 0 || --m_movesToNextGhost > 0)
        return;
    if (m_trail.size() == m_maxGhosts)
        m_trail.removeFirst();
    m_trail.append(m_position);
    m_movesToNextGhost = kMovesPerGhost;
    // Starting a running timer again would restart its interval, and quick moves could then keep
    // it from ever ticking.
    if (!m_fadeTimer.isActive())
        m_fadeTimer.start(m_interval, this);
}

void CSurround::timerEvent(QTimerEvent*)
{
    // The trail fades only after a tick without a move.
    if (std::exchange(m_movesToNextGhost, 0) <= 0 && !m_trail.isEmpty()) {
        m_trail.removeFirst();
        update();
    }
    if (m_trail.isEmpty())
        m_fadeTimer.stop();
}

void CSurround::mousePressEvent(QMouseEvent* event)
{
    if (m_dragging || event->button() != Qt::LeftButton || m_markerImage.isNull())
        return;
    // Only a press on the marker itself starts a drag; one elsewhere on the pad doesn't make the
    // marker jump there.
    m_dragging = QRect(calcOrigin(m_position), m_markerImage.size()).contains(event->position().toPoint());
    m_movesToNextGhost = kMovesPerGhost;
    // Left dragging, the pad would ignore every later press and keep the window from following the selection.
    if (m_dragging)
        onMissedRelease(*this, [this] { m_dragging = false; });
}

void CSurround::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    const QPoint position = scrnPos2LogicalPos(event->position().toPoint());
    setXY(position.x(), position.y());
}

void CSurround::mouseReleaseEvent(QMouseEvent* event)
{
    // The point of release counts as the last move, so it has to be handled while the drag is
    // still on.
    mouseMoveEvent(event);
    m_dragging = false;
}

void CSurround::showEvent(QShowEvent*)
{
    // The position need not have changed, but listeners get the current text when the pad appears.
    emitValueChanged(Cause::kRefresh);
}

void CSurround::changeEvent(QEvent* event)
{
    TBoundGraph::changeEvent(event);
    if (event->type() != QEvent::EnabledChange)
        return;
    // A disabled widget never hears the release.
    m_dragging = false;
    emitValueChanged(Cause::kRefresh);
}

void CSurround::repaintScreenPrimitive(QPainter& painter)
{
    TImageStrip(m_padImage, m_padRows).draw(painter, {}, isEnabled() ? kEnabledRow : kDisabledRow);
    if (!isEnabled())
        return;
    // Combines the colours bit by bit with OR, so black parts of the marker's image leave the pad
    // as it is, and overlapping ghosts don't cover one another.
    painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    painter.drawPixmap(calcOrigin(m_position), m_markerImage);
    for (const QPoint ghost : std::as_const(m_trail))
        painter.drawPixmap(calcOrigin(ghost), m_markerImage);
}
