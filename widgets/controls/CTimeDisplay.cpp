#include "widgets/controls/CTimeDisplay.h"

#include "utilities/KPainter.h"

#include <QEvent>

#include <algorithm>

namespace {

constexpr char kFrameRateAddress[] = "00kSetupTCEventParams/kTCEventFrameRate";
constexpr char kWidestText[] = "00:00:00.00.";
constexpr int kRequestIntervalMs = 8000;
constexpr int kMillisecondsPerSecond = 1000;
constexpr int kTextLeft = 5;
constexpr int kAboveText = 7;
constexpr int kBelowText = 3;

/// These frame rates are marked with a point after the frames.
bool dropsFrames(int format)
{
    return format == 1 || format == 3;
}

int threeQuarters(int size)
{
    return std::max(size * 3 / 4, 1);
}

} // namespace

CTimeDisplay::CTimeDisplay(QWidget* parent, const char* name) : QWidget(parent), TBoundControl(this, {})
{
    setObjectName(name);
    setNumDefaultKind(0);
    setUndoEnable(false);
    connect(&m_requestTimer, &QTimer::timeout, this, &CTimeDisplay::postTimecodeRequest);
    m_requestTimer.start(kRequestIntervalMs);
    m_lastPaint.start();
}

void CTimeDisplay::connectMemAPI()
{
    if (!memAPI())
        return;
    if (!m_frameRate) {
        followServiceSignal(true);
        m_frameRate = CSimpleNotifier::Create(*memAPI(), this, kFrameRateAddress, 0, SLOT(setTimeCodeFormat(int)));
    }
    postTimecodeRequest();
}

void CTimeDisplay::disconnectMemAPI()
{
    if (m_frameRate) {
        followServiceSignal(false);
        delete m_frameRate;
    }
    TMemProxy::disconnectMemAPI();
}

void CTimeDisplay::followServiceSignal(bool on)
{
    memAPI()->MAPI_signalSlot(SIGNAL(frequentServiceEvent()), this, SLOT(updateIfNeeded()), on);
}

void CTimeDisplay::postTimecodeRequest()
{
    if (memAPI())
        memAPI()->MAPI_reqTimeCodeCounter(true, this);
}

bool CTimeDisplay::receive(const uint8_t* data, int operation, uint32_t)
{
    if (data && operation == kValueChanged) {
        const TTimeCounterInfo counter{data[0], data[1], data[2], data[3]};
        if (m_counter.exchange(counter) != counter)
            m_dirty = true;
    }
    return true;
}

void CTimeDisplay::setTimeCodeFormat(int format)
{
    if (std::exchange(m_timeCodeFormat, format) != format)
        m_dirty = true;
}

void CTimeDisplay::updateIfNeeded()
{
    if (!isVisible() || m_lastPaint.elapsed() <= kMillisecondsPerSecond / updateFrequency())
        return;
    m_dirty ? update() : m_lastPaint.start();
}

int CTimeDisplay::textOffset() const
{
    return threeQuarters(fontMetrics().ascent());
}

QSize CTimeDisplay::sizeHint() const
{
    ensurePolished();
    return {kTextLeft + fontMetrics().boundingRect(kWidestText).width(), kAboveText + textOffset() + kBelowText};
}

bool CTimeDisplay::event(QEvent* event)
{
    if (event->type() == QEvent::Polish) {
        QFont smaller = font();
        if (smaller.pointSize() > 0)
            smaller.setPointSize(threeQuarters(smaller.pointSize()));
        else
            smaller.setPixelSize(threeQuarters(smaller.pixelSize()));
        setFont(smaller);
    }
    return QWidget::event(event);
}

void CTimeDisplay::paintEvent(QPaintEvent*)
{
    m_dirty = false;
    const TTimeCounterInfo counter = m_counter;
    m_text = QString::asprintf(dropsFrames(m_timeCodeFormat) ? "%02d:%02d:%02d.%02d." : "%02d:%02d:%02d.%02d",
                               counter.hours, counter.minutes, counter.seconds, counter.frames);
    NS_Utilities::KPainter painter(this);
    painter.fillRect(rect(), palette().color(backgroundRole()));
    painter.drawText(kTextLeft, kAboveText + textOffset(), m_text);
    m_lastPaint.start();
}
