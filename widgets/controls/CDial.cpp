/*
 * Keeps a knob and one console parameter in step, publishes the value as text or a picture, and
 * draws the knob from an image strip. Console updates reach showValue(), and a changed value goes
 * through setValue() to sliderChange(), the same path that the user's changes take. From there
 * emitValueChanges() writes when asked to, then publishes. The image setters meet in
 * reloadImage(), which must run after any change to the strip or the enabled state, because
 * painting relies on the grey copy it prepares.
 */
#include "widgets/controls/CDial.h"

#include "memapi/MemoryAccess.h"
#include "memapi/ValueTable.h"
#include "platform/appserver/TMarshallEvent.h"
#include "utilities/Threads.h"
#include "widgets/controls/TypedNumber.h"

#include <QBitmap>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Until its first update a dial rests far below any parameter, so that the first value is a change.
constexpr int kUnboundMinimum = -559038801;
// The distance between the two limits, 2684354624, does not fit in an int, so differences from the
// minimum are taken in 64 bits.
constexpr int kUnboundMaximum = 2125315823;

constexpr int kMaxCategories = 7;
constexpr QSize kSizeWithoutImage{40, 30};
/// The console has a second set of texts for a head amp whose gain ends here.
constexpr int kShortGainMaximum = 5;

} // namespace

CDial::CDial(QWidget* parent, const char* name)
    : QDial(parent),
      TBoundControl(this, {.updatesAtConnect = true, .takesRange = true, .lastOperation = kResetToAltDefault})
{
    setObjectName(name);
    setRange(kUnboundMinimum, kUnboundMaximum);
    // The range has to be set first, or QDial would clamp this value to its default range.
    setValue(kUnboundMinimum);
    setFocusPolicy(Qt::WheelFocus);
}

CDial::~CDial()
{
    // The tip belongs to the dial's parent, so it does not go with the dial. If the parent has
    // already deleted it, the QPointer is null.
    delete m_tip;
}

void CDial::connectMemAPI()
{
    // The same value may read differently in another cell.
    m_refreshPending = true;
    TBoundControl::connectMemAPI();
}

bool CDial::receive(const uint8_t*, int operation, uint32_t extra)
{
    // Only notes the request, because the signals belong to the GUI thread. Several requests
    // before the next showValue() end in one emission.
    if (!NS_Utilities::mainThreadRunning() && operation == kValueChanged && extra == 1)
        m_emissionRequested = true;
    return true;
}

void CDial::showValue(int newValue, int, uint32_t extra)
{
    const bool refresh = std::exchange(m_refreshPending, false) || m_fxValueTransform;
    // The exchange stands first so that the flag is cleared even when extra is 1. Setting an equal
    // value would emit nothing, hence the explicit call below.
    const bool requested = m_emissionRequested.exchange(false) || extra == 1;
    if (newValue != value())
        setValue(newValue);
    else if (refresh || requested)
        emitValueChanges(false);
}

void CDial::sliderChange(SliderChange change)
{
    // The write is asked for whatever caused the change; emitValueChanges() leaves it out while
    // m_silent is not zero.
    if (change == SliderValueChange)
        triggerEmitValueChanged(true);
    QDial::sliderChange(change);
}

int CDial::changeMemApiValue()
{
    // Reads back after a successful write, since the memory may hold something other than what was
    // sent. If the write fails, the dial's own value is published.
    return writeBack(value()) ? readValue(*memAPI(), address()) : value();
}

void CDial::triggerEmitValueChanged(bool write)
{
    if (NS_Utilities::mainThreadRunning())
        emitValueChanges(write);
}

void CDial::emitValueChanges(bool write)
{
    if (!isBound())
        return;
    const int stored = write && m_silent == 0 ? changeMemApiValue() : value();
    if (signalsBlocked()) {
        // The write is already done, so the posted call only publishes.
        TMarshallEvent::post(this, [this] { emitValueChanges(false); });
        return;
    }
    emit memoryAPIValueChange(stored);
    publishText(stored);
    emit altAddressMode(value() == minimum());
}

void CDial::publishText(int stored)
{
    QString text;
    QPixmap picture;
    if (m_showsOnOff) {
        text = value() == minimum() ? QStringLiteral("OFF") : QStringLiteral("ON");
    } else {
        const bool countsFromMinimum = m_tableId >= 0 && minimum() < 0;
        const bool shortGain = m_tableId == Table::HeadAmpGain && maximum() == kShortGainMaximum;
        // Tables with an id of 0 or more count from zero when the range starts below it: with a
        // minimum of -12, a stored 3 is looked up as 15. Negative ids get the stored value itself.
        const auto tableValue = int(int64_t(stored) - (countsFromMinimum ? minimum() : 0));
        memAPI()->MAPI_valueToText(channel + rangeStart, m_tableId, &text, &picture, tableValue, shortGain, element,
                                   parameter);
    }

    // A picture replaces the text altogether, so the tip keeps what it showed before.
    if (!picture.isNull()) {
        emit pixmapValueChange(picture);
        return;
    }
    if (m_tip)
        m_tip->showText(text);
    emit textualValueChange(text);
}

void CDial::acceptNum(double number)
{
    if (const auto typed = typedValueWithUndo(*this, m_tableId, number))
        setValue(*typed);
}

void CDial::changeAltAddressMode(bool on)
{
    // Only marks the text as out of date; the new wording appears with the next showValue(), even
    // if the value is the same.
    if (std::exchange(m_showsOnOff, on) != on)
        m_refreshPending = true;
}

void CDial::setNumberToolTip(bool on)
{
    if (!on) {
        // Deleting also clears the QPointer, which is how numberToolTip() turns false.
        delete m_tip;
        return;
    }
    if (!m_tip)
        m_tip = new CDialTip(*this);
    // Fills the new tip with the present text; an unbound dial leaves it empty.
    emitValueChanges(false);
}

bool CDial::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::EnabledChange:
        reloadImage();
        break;
    case QEvent::Show:
        emitValueChanges(false);
        break;
    case QEvent::Enter:
        if (m_tip)
            m_tip->popUpBelow(*this);
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        if (m_tip)
            m_tip->hide();
        break;
    default:
        break;
    }
    return QDial::event(event);
}

void CDial::setStrip(TImageStrip strip)
{
    m_strip = std::move(strip);
    reloadImage();
}

void CDial::setnImageCategories(int columns)
{
    // Keeps the low three bits of the count, so 0 to 7 pass unchanged.
    setStrip({combinedImage(), nSubImages(), columns & kMaxCategories});
}

void CDial::setCurrentImage(int category)
{
    if (category < 0 || category >= nImageCategories())
        return;
    m_category = category;
    update();
}

void CDial::setdisabledImageIndex(int row)
{
    m_disabledImageIndex = row;
    reloadImage();
}

void CDial::setInverted(bool inverted)
{
    m_inverted = inverted;
    update();
}

void CDial::setTransparent(bool transparent)
{
    m_transparent = transparent;
    updateMask();
}

void CDial::reloadImage()
{
    if (!m_strip.isNull())
        setFixedSize(m_strip.cellSize());
    // The grey copy is made only for a disabled dial without a row of its own for that state;
    // otherwise the old copy is dropped.
    m_greyStrip = isEnabled() || m_disabledImageIndex >= 0 ? TImageStrip() : m_strip.greyed();
    updateMask();
    update();
}

void CDial::updateMask()
{
    // The outline comes from the first cell and serves for every row.
    if (m_transparent && !m_strip.isNull())
        setMask(m_strip.cell(0).createHeuristicMask());
    else
        clearMask();
}

QSize CDial::sizeHint() const
{
    return combinedImage().isNull() ? kSizeWithoutImage : combinedImage().size();
}

int CDial::currentIndex() const
{
    // A row reserved for the disabled state is not a position. With 31 rows, row 0 reserved and a
    // range of 0 to 100, 30 positions remain: value 50 gives position 15 and row 16, or row 15
    // when inverted. Value 100 would give position 30, so it is held at 29.
    const int positions = nSubImages() - (m_disabledImageIndex >= 0 ? 1 : 0);
    if (positions < 1)
        return -1;
    const int64_t travelled = int64_t(value()) - minimum();
    const int position = span() == 0 ? 0 : std::min(int(travelled * positions / span()), positions - 1);
    const int firstRow = m_disabledImageIndex == 0 ? 1 : 0;
    return firstRow + (m_inverted ? positions - 1 - position : position);
}

void CDial::repaintScreenPrimitive(QPainter& painter)
{
    if (isEnabled())
        m_strip.draw(painter, {}, currentIndex(), m_category);
    else if (m_disabledImageIndex >= 0)
        m_strip.draw(painter, {}, m_disabledImageIndex, m_category);
    else
        m_greyStrip.draw(painter, {}, currentIndex());
}

void CDial::repaintScreen(const QRect*)
{
    QPainter painter(this);
    repaintScreenPrimitive(painter);
}

void CDial::paintEvent(QPaintEvent* event)
{
    repaintScreen(&event->rect());
}
