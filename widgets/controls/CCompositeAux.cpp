/*
 * Draws and operates a column of sends, each a CAuxChild with its own rectangle, level and state.
 * Layout changes start a slow timer that ends in ylayout(); changes of look gather an area that a
 * fast timer hands to update(). A left press picks the active send and the gesture: Switch in the
 * margin left of the bar, Drag or Hold on the bar itself. A new level goes to the send, which
 * calls back valueChange() for the repaint and the text.
 */
#include "widgets/controls/CCompositeAux.h"

#include "utilities/Images.h"
#include "utilities/Threads.h"
#include "widgets/controls/ButtonRelease.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <limits>

namespace {

constexpr size_t kSendsPerLayer = 4;
// One layer for each bit of the 8-bit mask.
constexpr size_t kMostLayers = std::numeric_limits<uint8_t>::digits;
constexpr int kMostSends = 127;
constexpr int kUpdateDelayMs = 10;
constexpr int kLayoutDelayMs = 250;
constexpr IMemAPI::TMemChannel kNeverReady = -2;
/// Left of each bar, in the room that a click switches the send in, a lamp in the colour of the send's state and a gap.
/// The pictures of the strips leave this room.
constexpr int kLampRoom = 4;

// Adds to what is there, so a second list continues the first. Empty items are skipped and text
// that is no number counts as 0: "12;;x" adds 12 and 0.
void appendNumbers(std::vector<int>& numbers, const QString& list)
{
    for (const QString& item : list.split(';', Qt::SkipEmptyParts))
        numbers.push_back(item.toInt());
}

/// QPainter takes a source without width or height for the whole picture.
void drawPart(QPainter& painter, QPoint position, const QPixmap& picture, const QRect& part)
{
    if (!part.isEmpty())
        painter.drawPixmap(position, picture, part);
}

} // namespace

CCompositeAux::CCompositeAux(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(name);
    setNumDefaultKind(0);
    setUndoEnable(false);
}

void CCompositeAux::setNumChildren(int count)
{
    count = std::clamp(count, 0, kMostSends);
    if (count == numChildren())
        return;
    // The active send is about to be deleted, so the gesture has to end while the pointer is still
    // good.
    endGesture();
    qDeleteAll(std::exchange(m_sends, {}));
    std::generate_n(std::back_inserter(m_sends), count, [this] { return new CAuxChild(*this); });
    requestLayout();
}

// Fills the template for the sends that exist now. Their number, the address mode and the first
// index therefore have to be set beforehand.
void CCompositeAux::setNamedAddress(const QString& addressTemplate)
{
    if (addressTemplate == namedAddress())
        return;
    const auto filledWith = [&](const QString& text) { return QString(addressTemplate).replace("%1", text); };
    for (int index = m_childIndexStart; CAuxChild * send : m_sends) {
        // The matrix counts from zero in hexadecimal: index 17 becomes "10" there and "17"
        // elsewhere.
        send->setNamedAddress(
            filledWith(m_addrMode == eMatrix ? QString::asprintf("%02x", index - 1) : QString::number(index)));
        ++index;
    }
    TMemProxy::setNamedAddress(m_addrMode == eMatrix && !m_sends.empty() ? m_sends.front()->namedAddress()
                                                                         : filledWith("1"));
    parseSymbolicAddress();
}

void CCompositeAux::parseSymbolicAddress()
{
    channel = kNeverReady;
}

void CCompositeAux::applyConnection(int)
{
    // The last send decides for the whole block. Without a connection and without an address the
    // visibility is left alone.
    if (m_sends.empty() ? isConnected() : m_sends.back()->isConnected())
        show();
    else if (!namedAddress().isEmpty())
        hide();
}

void CCompositeAux::setFixed(bool fixed, int first, int count)
{
    for (int i = std::max(first, 0); i < numChildren() && count > 0; ++i, --count)
        m_sends[i]->setFixed(fixed);
}

void CCompositeAux::valueChange(int value, CAuxChild* send)
{
    // A change of any send is repainted, but only the one being dragged or held supplies the text.
    requestUpdate(reach(*send));
    if (send != m_activeSend || m_gesture == Gesture::Switch || signalsBlocked() || !send->memAPI())
        return;
    QString text;
    send->memAPI()->MAPI_valueToText(send->channel + send->rangeStart, m_tableId, &text, nullptr, value, 0,
                                     send->element, send->parameter);
    emit textualValueChange(text);
}

// Layout

void CCompositeAux::setImage(QPixmap& slot, const QPixmap& image)
{
    slot = image;
    requestLayout();
}

void CCompositeAux::setPixmap(const QPixmap& background)
{
    m_background = NS_Utilities::forFrequentDrawing(background);
    requestUpdate(rect());
}

void CCompositeAux::setHeaderList(const QString& gaps)
{
    appendNumbers(m_gaps, gaps);
    requestLayout();
}

void CCompositeAux::setLayerList(const QString& heights)
{
    appendNumbers(m_layerHeights, heights);
    requestUpdate(rect());
}

void CCompositeAux::setSeparation(int separation)
{
    if (separation >= 0 && std::exchange(m_separation, separation) != separation)
        requestLayout();
}

void CCompositeAux::setMargin(int margin)
{
    if (margin >= 0 && std::exchange(m_margin, margin) != margin)
        requestLayout();
}

void CCompositeAux::setChildIndexStart(int index)
{
    if (index > 0)
        m_childIndexStart = index;
}

void CCompositeAux::setHeaderHeight(int height)
{
    if (std::exchange(m_headerHeight, uint8_t(height)) != uint8_t(height))
        requestLayout();
}

bool CCompositeAux::isLayerShown(size_t layer) const
{
    // Mask 5 shows layers 0 and 2. The bound comes first because a shift by a large layer number
    // would be undefined.
    return layer < kMostLayers && (m_layerMask >> layer & 1);
}

void CCompositeAux::setLayerCollapsed(uint8_t mask)
{
    if (std::exchange(m_layerMask, mask) == mask)
        return;
    for (int send = 0; send < numChildren(); ++send)
        emit layerChanged(mask);

    int layersHeight = 0;
    for (size_t layer = 0; layer < m_layerHeights.size(); ++layer)
        layersHeight += isLayerShown(layer) ? m_layerHeights[layer] : 0;
    // With a header of 10, layers of 40, 30 and 40 and mask 5 the height is 90. With no layer
    // shown the header goes too.
    setFixedHeight(layersHeight > 0 ? m_headerHeight + layersHeight : 0);
    requestLayout();
    requestUpdate(rect());
}

void CCompositeAux::setLayerMoved(int y)
{
    if (y == this->y())
        return;
    move(x(), y);
    emit layerMoved(y);
}

void CCompositeAux::requestLayout()
{
    // A running timer is not restarted, so a burst of changes ends in one layout counted from the
    // first of them.
    if (NS_Utilities::mainThreadRunning() && !m_layoutTimer.isActive())
        m_layoutTimer.start(kLayoutDelayMs, this);
}

// Brings the rectangles up to date for painting and hit tests, which cannot wait for the timer.
void CCompositeAux::finishLayout()
{
    if (m_layoutTimer.isActive())
        ylayout();
}

void CCompositeAux::ylayout()
{
    m_layoutTimer.stop();
    int y = m_headerHeight;
    for (size_t i = 0; i < m_sends.size(); ++i) {
        const size_t layer = i / kSendsPerLayer;
        // A folded layer takes up neither gap nor separation. With a header of 10, gaps of 5 and
        // 8, a separation of 12 and only layer 1 shown, sends 4 to 7 lie at 18, 30, 42 and 54.
        if (!isLayerShown(layer)) {
            // The null rectangle keeps the send from being drawn and from being hit.
            m_sends[i]->setRect({});
            continue;
        }
        if (i % kSendsPerLayer == 0 && layer < m_gaps.size())
            y += m_gaps[layer];
        m_sends[i]->setRect({QPoint(m_margin, y), thumbImage().size()});
        y += m_separation;
    }
    requestUpdate(rect());
}

// Painting

void CCompositeAux::requestUpdate(const QRect& area)
{
    // Nothing is gathered while hidden, as showing the widget paints it anyway.
    if (!NS_Utilities::mainThreadRunning() || !isVisible())
        return;
    m_staleArea |= area;
    if (!m_updateTimer.isActive())
        m_updateTimer.start(kUpdateDelayMs, this);
}

void CCompositeAux::forceAnUpdate()
{
    // The repaint covers the whole widget at once, which makes the gathered area obsolete.
    m_updateTimer.stop();
    m_staleArea = {};
    repaint();
}

void CCompositeAux::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_layoutTimer.timerId()) {
        ylayout();
    } else if (event->timerId() == m_updateTimer.timerId()) {
        // The timer repeats until stopped; requestUpdate() starts it again with the next change.
        m_updateTimer.stop();
        update(std::exchange(m_staleArea, {}));
    }
}

void CCompositeAux::paintEvent(QPaintEvent*)
{
    finishLayout();
    QPainter painter(this);
    repaintScreenPrimitive(painter);
}

const QPixmap& CCompositeAux::thumbImage(int state) const
{
    // The cast turns a negative state into a huge number, so it gets the fallback as well.
    return size_t(state) < m_bars.size() ? m_bars[state] : thumbImage();
}

const QPixmap& CCompositeAux::thumbNailImage(int state) const
{
    // 0 and kOn are the states without the kPreFader bit, so the cap shows the tap point and not
    // whether the send is on.
    return state == 0 || state == CAuxChild::kOn ? m_postFaderCap : m_preFaderCap;
}

void CCompositeAux::repaintScreenPrimitive(QPainter& painter) const
{
    if (m_sends.empty())
        return;
    drawBackground(painter);
    for (const CAuxChild* send : m_sends)
        drawSend(painter, *send);
}

void CCompositeAux::drawBackground(QPainter& painter) const
{
    drawPart(painter, {}, m_background, {0, 0, m_background.width(), m_headerHeight});
    int y = m_headerHeight;
    // Source and target part ways at a folded layer. With a header of 10, layers of 40, 30 and 40
    // and mask 5, the last layer is taken from 80 and drawn at 50.
    int sourceY = m_headerHeight;
    for (size_t layer = 0; layer < m_layerHeights.size(); ++layer) {
        if (isLayerShown(layer)) {
            drawPart(painter, {0, y}, m_background, {0, sourceY, m_background.width(), m_layerHeights[layer]});
            y += m_layerHeights[layer];
        }
        sourceY += m_layerHeights[layer];
    }
}

void CCompositeAux::drawSend(QPainter& painter, const CAuxChild& send) const
{
    if (send.rect().isNull())
        return;
    const QPixmap& bar = thumbImage(send.state());
    // The bar alone would leave a send at minus infinity the same, on or off.
    if (m_margin >= kLampRoom)
        drawPart(painter, send.rect().topLeft() - QPoint(kLampRoom, 0), bar, {0, 0, kLampRoom - 1, bar.height()});
    const int length = send.barLength();
    if (length <= 0)
        return;
    const QPixmap& cap = thumbNailImage(send.state());
    // The cap is the end of the bar, not an addition: a length of 50 with a cap of 8 leaves a body
    // of 42. For a bar shorter than its cap the body is negative, and drawPart() skips it.
    const int bodyLength = length - cap.width();
    drawPart(painter, send.rect().topLeft(), bar, {0, 0, bodyLength, bar.height()});
    drawPart(painter, send.rect().topLeft() + QPoint(bodyLength, 0), cap, cap.rect());
}

// Mouse

QRect CCompositeAux::reach(const CAuxChild& send) const
{
    // The bar with the margin to its left. Widening a null rectangle would make it non-null, so a
    // folded send is answered first.
    return send.rect().isNull() ? QRect() : send.rect().adjusted(-m_margin, 0, 0, 0);
}

CAuxChild* CCompositeAux::sendAt(QPoint point)
{
    finishLayout();
    const auto found = std::ranges::find_if(m_sends, [&](CAuxChild* send) { return reach(*send).contains(point); });
    return found == m_sends.end() ? nullptr : *found;
}

TMemProxy* CCompositeAux::realMemoryProxy(QMouseEvent* event)
{
    CAuxChild* send = event ? sendAt(event->pos()) : nullptr;
    // The margin belongs to the send's reach but not to its level, so a point there yields null.
    return send && send->rect().contains(event->pos()) ? send : nullptr;
}

void CCompositeAux::mousePressEvent(QMouseEvent* event)
{
    // A second button ends the gesture of the first; its label would never get its own text back otherwise.
    endGesture();
    // A press in the margin sets only the active send; the gesture stays Switch and takes effect
    // on release.
    m_activeSend = event->button() == Qt::LeftButton ? sendAt(event->pos()) : nullptr;
    if (!m_activeSend || !m_activeSend->rect().contains(event->pos()))
        return;
    // With Shift or Control the level stays as it is while the button is held.
    m_gesture = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier) ? Gesture::Hold : Gesture::Drag;
    onMissedRelease(*this, [this] { endGesture(); });
    emit alternativeDisplayBegin();
    // The press already sets the level under the mouse. It comes after the begin signal, so that
    // the text follows it.
    mouseMoveEvent(event);
}

void CCompositeAux::mouseMoveEvent(QMouseEvent* event)
{
    // Only a press that has set m_activeSend starts a Drag, so the pointer needs no test below.
    if (m_gesture != Gesture::Drag)
        return;
    update(reach(*m_activeSend));
    m_activeSend->setValue(m_activeSend->levelAt(event->pos().x()));
}

void CCompositeAux::mouseReleaseEvent(QMouseEvent* event)
{
    // Leaving the send's reach before the release cancels the switching.
    if (m_activeSend && m_gesture == Gesture::Switch && reach(*m_activeSend).contains(event->pos()))
        m_activeSend->toggle();
    mouseMoveEvent(event);
    endGesture();
}

void CCompositeAux::endGesture()
{
    m_activeSend = nullptr;
    // Reset before the signal goes out, so a receiver that gets back here finds no gesture.
    // Calling it again is harmless: the end is signalled once for a Drag or Hold, and not at all
    // for a Switch.
    if (std::exchange(m_gesture, Gesture::Switch) != Gesture::Switch)
        emit alternativeDisplayEnd();
}
