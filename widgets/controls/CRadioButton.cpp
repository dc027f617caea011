/*
 * Ties a radio button to one value of a parameter and draws it from prepared faces. A change of
 * the check state travels from toggled() through stateChanged() to handleStateChanged(), which
 * stores onValue() when the button goes on. A value from the memory takes the same signal with
 * another state, upon which the handler reads the memory again and checks the button if it holds
 * onValue(). Mouse choices are made on release, by giving the button the focus. The faces are
 * cached, so a change of picture, strip or enabled state must go through updateFaces().
 */
#include "widgets/controls/CRadioButton.h"

#include "memapi/MemoryAccess.h"
#include "widgets/controls/ButtonRelease.h"
#include "widgets/controls/TextFace.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace {

constexpr int kDefaultClickDelayMs = 100;

} // namespace

CRadioButton::CRadioButton(QWidget* parent, const char* name) : QRadioButton(parent), TBoundControl(this, {})
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setNumDefaultKind(0);
    m_clickDelay.setSingleShot(true);
    setClickDelay(kDefaultClickDelayMs);
    connect(&m_clickDelay, &QTimer::timeout, this, &CRadioButton::clickDelayDone);
    connect(this, &CRadioButton::toggled, this, [this](bool on) { emit stateChanged(on ? On : Off); });
    connect(this, &CRadioButton::stateChanged, this, &CRadioButton::handleStateChanged);
}

void CRadioButton::process(const uint8_t* data, int operation, uint32_t extra)
{
    TBoundControl::process(data, operation, extra);
}

void CRadioButton::showValue(int value, int operation, uint32_t)
{
    // The state follows the memory alone, so a reset or a paste has to be stored to take effect.
    if (value == m_onValue && (operation == kResetToDefault || operation == kPaste))
        writeBack(value);
    // Another value costs the button its place in the Tab order but does not uncheck it; the light
    // goes out when a rival is checked.
    emit stateChanged(value == m_onValue ? NoChange : Off);
}

void CRadioButton::handleStateChanged(int state)
{
    if (state == On) {
        writeBack(m_onValue);
    } else if (isBound()) {
        // Qt puts a button out before its rival has written, when the memory still holds the old choice.
        const bool displaced = state == Off && hasCheckedRival();
        // Say the memory holds 2 and the button for 3 is clicked. The button for 2 gets Off while
        // 2 can still be read; without the rival test it would light itself again.
        const bool chosen = !displaced && readValue(*memAPI(), address()) == m_onValue;
        setFocusPolicy(chosen ? Qt::StrongFocus : Qt::NoFocus);
        // On a button that is already checked this emits nothing, which ends the round of signals.
        if (chosen)
            setChecked(true);
    }
}

// A button group takes precedence over autoExclusive(), as in Qt itself. In a group that is not
// exclusive there are no rivals.
bool CRadioButton::hasCheckedRival() const
{
    const auto isCheckedRival = [this](const QAbstractButton* button) { return button != this && button->isChecked(); };
    if (group())
        return group()->exclusive() && std::ranges::any_of(group()->buttons(), isCheckedRival);
    return autoExclusive() && parent() &&
           std::ranges::any_of(parent()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly), isCheckedRival);
}

void CRadioButton::setOffState(const QPixmap& picture)
{
    setPicture(kOffRow, picture);
    if (!picture.isNull())
        setFixedSize(picture.size());
}

void CRadioButton::setPicture(Row row, const QPixmap& picture)
{
    m_pictures[row] = picture;
    updateFaces();
}

void CRadioButton::setCombinedImage(const QPixmap& image)
{
    m_strip = {image, nSubImages()};
    updateFaces();
}

void CRadioButton::setnSubImages(int count)
{
    m_strip = {combinedImage(), count};
    updateFaces();
}

void CRadioButton::updateFaces()
{
    // A strip with at least three rows wins over the single pictures. Otherwise each picture
    // becomes a strip of one row and is drawn from row 0.
    const bool fromStrip = !m_strip.isNull() && nSubImages() >= kRowCount;
    for (int row = 0; row < kRowCount; ++row) {
        const TImageStrip strip = fromStrip ? m_strip : TImageStrip(m_pictures[row], 1);
        m_faces[row] = {isEnabled() ? strip : strip.greyed(), fromStrip ? row : 0};
    }
    update();
}

void CRadioButton::setTracking(bool tracking)
{
    m_tracking = tracking;
    update();
}

void CRadioButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        // A button that is disabled while it is held never sees the release.
        m_tracking = false;
        updateFaces();
    }
    QRadioButton::changeEvent(event);
}

// m_tracking also stays set while the click delay runs, so a press in that time is ignored like a
// second press during a hold.
void CRadioButton::mousePressEvent(QMouseEvent* event)
{
    // Any button shows the tracking picture and, released inside, chooses the button through the focus.
    if (m_tracking)
        return;
    setTracking(true);
    onMissedRelease(*this, [this] { setTracking(false); });
    QRadioButton::mousePressEvent(event);
}

void CRadioButton::mouseReleaseEvent(QMouseEvent* event)
{
    // With a tracking picture, the timer ends the tracking after the delay, so that even a short
    // click can be seen.
    trackingState().isNull() ? setTracking(false) : m_clickDelay.start();
    const QPointer alive(this);
    if (hitButton(event->position().toPoint())) {
        setFocusPolicy(Qt::StrongFocus);
        // This reason is not among the passive ones, so focusInEvent() checks the button.
        // Listeners may delete it during that call, hence the guard before the base class is
        // called.
        setFocus(Qt::OtherFocusReason);
    }
    if (alive)
        QRadioButton::mouseReleaseEvent(event);
}

void CRadioButton::focusInEvent(QFocusEvent* event)
{
    // The focus that comes back with the window or after a menu is no choice of the user's.
    constexpr std::array kPassiveReasons{Qt::MouseFocusReason, Qt::ActiveWindowFocusReason, Qt::PopupFocusReason,
                                         Qt::MenuBarFocusReason};
    const QPointer alive(this);
    // Focus by Tab, by arrow keys or from setFocus() chooses the button. Focus from a mouse press
    // does not, because that choice waits for the release.
    if (std::ranges::count(kPassiveReasons, event->reason()) == 0)
        setChecked(true);
    if (alive)
        QRadioButton::focusInEvent(event);
}

void CRadioButton::focusOutEvent(QFocusEvent* event)
{
    setTracking(false);
    QRadioButton::focusOutEvent(event);
}

void CRadioButton::paintEvent(QPaintEvent* event)
{
    // Without a tracking picture a held button keeps showing its on or off face; if that is
    // missing too, Qt draws the button.
    const bool showsTracking = m_tracking && !m_faces[kTrackingRow].strip.isNull();
    const Face& face = m_faces[showsTracking ? kTrackingRow : isChecked() ? kOnRow : kOffRow];
    if (face.strip.isNull()) {
        QRadioButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    face.strip.draw(painter, {}, face.row);
    drawFocusRect(painter, *this);
}
