/*
 * Ties a checkable button to a memory parameter or a notifier, in both directions. An update
 * enters at process(), becomes on or off in showValue() and sets the check state under a
 * TMemSilentHelper. A click changes the same check state, and the toggled signal leads both to
 * handleStateChanged(), which writes unless m_silent is above 0. Painting picks a strip row from
 * the check state, the press, blinking and the enabled state. The settings live in m_record, which
 * may be replaced by a shared one at polishing.
 */
#include "widgets/controls/COnOffButton.h"

#include "memapi/MemoryAccess.h"
#include "memapi/TMemSilentHelper.h"
#include "memapi/TParamInfo.h"
#include "utilities/Threads.h"
#include "widgets/controls/ButtonRelease.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kClickDelayMs = 100;
constexpr int kPressedRow = 2;

} // namespace

COnOffButton::COnOffButton(QWidget* parent, const char* name)
    : QPushButton(parent), TBoundControl(this, {}), m_recordKey(name)
{
    setObjectName(m_recordKey);
    setCheckable(true);
    TMemProxy::setNumDefaultKind(0);
    // One connection rather than two: a window has thousands of buttons.
    connect(this, &QPushButton::toggled, this, [this](bool on) {
        const ToggleState state = on ? On : Off;
        if (m_handlesOwnState)
            handleStateChanged(state);
        emit stateChanged(state);
    });
}

void COnOffButton::disconnectAutomaticObserver()
{
    m_handlesOwnState = false;
}

void COnOffButton::process(const uint8_t* data, int operation, uint32_t extra)
{
    // A given value is handled here even without a notifier, because it comes in `extra` and not
    // from the memory.
    if (operation != kTakeGivenValue && !m_selection)
        return TBoundControl::process(data, operation, extra);
    if (postedToGuiThread() || (operation > kValueChanged && !memAPI()))
        return;
    setWidgetShowState(this);
    showValue(operation == kTakeGivenValue ? int(extra) : selectionValue(data, operation), operation, 0);
}

int COnOffButton::selectionValue(const uint8_t* data, int operation) const
{
    if (operation == kResetToDefault || operation == kPaste)
        return valueForOperation(m_selection->address(), data, operation);
    const int value = m_selection->getValue();
    // A copy also writes the notifier's present value to the stream behind `data`.
    if (operation == kCopy)
        TParamInfoWriter(*m_selection, value, streamOf(data));
    return value;
}

void COnOffButton::showValue(int value, int operation, uint32_t)
{
    // With boolClipValue 4 the on value is 3: a 3 means on and a 2 off, and inverted logic turns
    // both round.
    handleProcessChange(operation, (value == onValue()) != invertedLogic());
}

void COnOffButton::handleProcessChange(int operation, bool on)
{
    if (operation >= kCopy)
        return;
    const QPointer alive(this);
    TMemSilentHelper silence(m_silent, operation);
    setOn(on);
    // A slot of the state signals may delete the button, and the helper must then leave m_silent
    // alone, which went with it.
    if (!alive)
        silence.abandon();
}

void COnOffButton::handleStateChanged(int state)
{
    if (!NS_Utilities::mainThreadRunning() || !memAPI() || m_silent > 0)
        return;
    // Without a clip value, on writes 1 and off 0; inverted logic swaps them.
    int value = state == On ? onValue() : 0;
    if (invertedLogic())
        value = value == 0 ? onValue() : 0;

    // A selector without an off state writes nothing when it goes out: a 0 would overwrite the
    // value that another button has just selected.
    const bool selectorGoesOut = state != On && value == 0 && boolClipValue() != 0 && !hasOffState();
    if (!selectorGoesOut && !writeBack(value) && m_selection)
        m_selection->setValue(value);
}

bool COnOffButton::isLatched() const
{
    // Latching goes by the stored value, not by the check state: with boolClipValue 4 the button
    // is latched while the parameter or notifier holds 3.
    if (boolClipValue() == 0 || hasOffState() || !memAPI())
        return false;
    if (m_selection)
        return m_selection->getValue() == onValue();
    return memAPIReady() && readValue(*memAPI(), address()) == onValue();
}

bool COnOffButton::hitButton(const QPoint& point) const
{
    // A reported miss makes QPushButton ignore the mouse on a latched selector.
    return rect().contains(point) && !isLatched();
}

void COnOffButton::nextCheckState()
{
    // The space bar comes here without a hit test.
    if (!isLatched())
        QPushButton::nextCheckState();
}

void COnOffButton::mousePressEvent(QMouseEvent* event)
{
    if (disabledUI() || m_clickDelay.isActive() || event->button() != Qt::LeftButton)
        return;
    // Read before the click, because the toggle changes isOn() and with it the trigger that
    // applies.
    const bool atOnce = switchesAtPress();
    const QPointer alive(this);
    setClicked(!atOnce);
    onMissedRelease(*this, [this] { clickDelayDone(); });
    QPushButton::mousePressEvent(event);
    // Passing the press on as a release makes QPushButton toggle now. The real release then finds
    // the button no longer down and does not toggle it again.
    if (alive && atOnce)
        QPushButton::mouseReleaseEvent(event);
    event->accept();
}

void COnOffButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pressed && event->button() == Qt::LeftButton) {
        // The pressed picture outlasts the release by 100 ms, so that a quick click can be seen.
        // It ends at once where there is no strip, the UI is disabled or the press itself
        // switches.
        if (disabledUI() || m_record->strip.isNull() || switchesAtPress())
            clickDelayDone();
        else if (!m_clickDelay.isActive())
            m_clickDelay.start(kClickDelayMs, this);
    }
    QPushButton::mouseReleaseEvent(event);
    event->accept();
}

void COnOffButton::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_clickDelay.timerId())
        clickDelayDone();
    else
        QPushButton::timerEvent(event);
}

void COnOffButton::clickDelayDone()
{
    m_clickDelay.stop();
    setClicked(false);
}

bool COnOffButton::setClicked(bool pressed)
{
    update();
    return std::exchange(m_pressed, pressed);
}

void COnOffButton::setDisabledUI(bool disabled)
{
    TMemProxy::setDisabledUI(disabled);
    update();
}

bool COnOffButton::event(QEvent* event)
{
    if (event->type() == QEvent::Polish) {
        // Sharing may swap m_record for another one, so the image is reloaded after it to fit the
        // size to the new strip.
        shareRecord();
        reloadImage();
    } else if (event->type() == QEvent::EnabledChange) {
        // A button that is disabled while it is held never sees the release.
        clickDelayDone();
        reloadImage();
    }
    return QPushButton::event(event);
}

void COnOffButton::shareRecord()
{
    // Unnamed buttons and those with several image categories keep a record of their own. Once a
    // record is shared, a setter changes it for all its buttons but repaints just the one it was
    // called on.
    if (m_recordKey.isEmpty() || nImageCategories() != 1)
        return;
    if (TCacheServer* server = findCacheServer(parentWidget()))
        m_record = server->share(m_recordKey, m_record);
}

void COnOffButton::setStrip(TImageStrip strip)
{
    m_record->strip = std::move(strip);
    reloadImage();
}

void COnOffButton::setPixmap(const QPixmap& picture)
{
    m_basePicture = picture;
    reloadImage();
}

void COnOffButton::setHasDisableImage(bool has)
{
    m_record->hasDisableImage = has;
    reloadImage();
}

void COnOffButton::setimagesSwapped(bool swapped)
{
    m_record->imagesSwapped = swapped;
    update();
}

void COnOffButton::setCurrentImage(int category)
{
    if (category < 0 || category >= nImageCategories())
        return;
    m_category = category;
    update();
}

void COnOffButton::reloadImage()
{
    const TImageStrip& strip = m_record->strip;
    // A cell of 40 x 20 and a base picture of 30 x 30 give a button of 40 x 30.
    if (!strip.isNull())
        setFixedSize(strip.cellSize().expandedTo(m_basePicture.size()));
    // The grey copy exists just while the button is disabled and has no disabled row; a null one
    // tells the painting to use the normal strip.
    m_greyStrip = isEnabled() || hasDisableImage() ? TImageStrip() : strip.greyed();
    update();
}

int COnOffButton::currentRow() const
{
    // Blinking gives way to a press but goes before the disabled row. Without a memory the off row
    // shows.
    if (!showsPress() && blinkingMode()) {
        bool lit = false;
        if (memAPI())
            memAPI()->MAPI_blinkingTimer(&lit, nullptr);
        return stateRow(lit);
    }
    if (!isEnabled() && hasDisableImage())
        return nSubImages() - 1;
    // Row 2 is the pressed one; a strip of two rows shows its on row instead.
    if (showsPress() && useTrackingImage())
        return nSubImages() > kPressedRow ? kPressedRow : stateRow(true);
    return stateRow(isOn());
}

QPixmap COnOffButton::staticPixmap() const
{
    return m_record->strip.cell(currentRow(), m_category);
}

void COnOffButton::repaintScreenPrimitive(QPainter& painter)
{
    const QSize cell = m_record->strip.cellSize();
    // A cell of 40 x 20 on a picture of 60 x 30 leaves 20 x 10, so its corner lies at (10, 5).
    const QSize margins = cell.expandedTo(m_basePicture.size()) - cell;
    const QPoint corner(margins.width() / 2, margins.height() / 2);
    painter.drawPixmap(0, 0, m_basePicture);
    if (m_greyStrip.isNull())
        m_record->strip.draw(painter, corner, currentRow(), m_category);
    else
        m_greyStrip.draw(painter, corner, stateRow(isOn()), m_category);
}

void COnOffButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    repaintScreenPrimitive(painter);
}
