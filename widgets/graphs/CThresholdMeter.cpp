/*
 * Chooses the lamp's image from the last level, the processor's state and a table of steps.
 * Readings and the two notifiers store their value and call triggerUpdate, which asks
 * thresholdState for the image and repaints only if it differs from the current one. The notifiers
 * live from connection to disconnection, and the table is chosen anew on each connection.
 */
#include "widgets/graphs/CThresholdMeter.h"

#include "memapi/CSimpleNotifier.h"
#include "utilities/Images.h"
#include "utilities/Threads.h"

#include <algorithm>

namespace {
enum Image { kOff, kBelowThreshold, kAtThreshold };
}

CThresholdMeter::CThresholdMeter(QWidget* parent, const char* name) : TBoundMeter(parent, name)
{
    setFocusPolicy(Qt::ClickFocus);
}

void CThresholdMeter::connectMemAPI()
{
    setupMeterThresholdTable();
    TBoundMeter::connectMemAPI();
    if (!isSubscribed())
        return;
    follow(m_stateNotifier, m_stateAddress, SLOT(changeState(int)));
    follow(m_thresholdNotifier, m_thresholdAddress, SLOT(changeThreshold(int)));
}

void CThresholdMeter::follow(QPointer<CSimpleNotifier>& notifier, const QString& name, const char* slot)
{
    // Deleting first lets a new connection replace the old notifier. With an empty name the
    // QPointer is simply left null.
    delete notifier;
    // The lamp's own channel, which in a stereo strip is not the one that the strip was bound with.
    if (!name.isEmpty())
        notifier = CSimpleNotifier::Create(*memAPI(), this, name, channel, slot);
}

void CThresholdMeter::disconnectMemAPI()
{
    TBoundMeter::disconnectMemAPI();
    delete m_stateNotifier;
    delete m_thresholdNotifier;
    resetMeter();
}

void CThresholdMeter::setupMeterThresholdTable()
{
    m_table = consoleTable(m_tableId);
    // The span refers to the member itself, so a later setThresholdLevel counts at the next update
    // without a new connection.
    if (m_table.empty())
        m_table = {&m_thresholdLevel, 1};
    m_threshold = 0;
}

int CThresholdMeter::thresholdState() const
{
    if (!isOnline() || m_state == 0 || !m_level)
        return kOff;
    if (m_table.size() == 1)
        return *m_level < m_table.front() ? kBelowThreshold : kAtThreshold;
    // A level below the first step counts as that step.
    const auto steps = m_table.subspan(1);
    // The image is the number of steps still above the level. With steps 10, 20 and 30, a level of
    // 5 gives 3, 25 gives 1, and 30 gives 0, the off image.
    return int(steps.end() - std::ranges::upper_bound(steps, *m_level));
}

void CThresholdMeter::setCurrentImage(int image)
{
    // An index outside the strip leaves the lamp as it is.
    if (!NS_Utilities::mainThreadRunning() || image < 0 || image >= m_subImageCount)
        return;
    if (std::exchange(m_currentImage, image) != image)
        updateErasePixmap();
}

void CThresholdMeter::setCombinedImage(const QPixmap& image)
{
    m_image = NS_Utilities::forFrequentDrawing(image);
    noteCoverage();
    updateErasePixmap();
}

void CThresholdMeter::setnSubImages(int count)
{
    m_subImageCount = count;
    noteCoverage();
}

void CThresholdMeter::noteCoverage()
{
    // The first test also keeps the division from meeting a count of 0. An opaque widget gets no
    // background from Qt, so the image has to cover all of it or old pixels would remain.
    const bool coversParent = m_currentImage < m_subImageCount && !m_image.hasAlpha() && m_image.width() >= width() &&
                              m_image.height() / m_subImageCount >= height();
    setAttribute(Qt::WA_OpaquePaintEvent, coversParent);
}

void CThresholdMeter::adjustParams()
{
    if (!m_image.isNull() && m_subImageCount > 0)
        setFixedSize(m_image.width(), m_image.height() / m_subImageCount);
    setCurrentImage(kOff);
    // Has to follow setFixedSize, because coverage is measured against the widget's size.
    noteCoverage();
}

void CThresholdMeter::polish()
{
    adjustParams();
    triggerUpdate();
}

void CThresholdMeter::resetMeter()
{
    // Forgetting the level keeps a later change of state or threshold from lighting the lamp with
    // an old reading.
    m_level.reset();
    setCurrentImage(kOff);
}

void CThresholdMeter::showReading(uint16_t level, uint16_t)
{
    m_level = level;
    triggerUpdate();
}

void CThresholdMeter::changeState(int state)
{
    if (std::exchange(m_state, state) != state)
        triggerUpdate();
}

void CThresholdMeter::changeThreshold(int threshold)
{
    if (std::exchange(m_threshold, threshold) != threshold)
        triggerUpdate();
}

void CThresholdMeter::repaintScreenPrimitive(QPainter& painter)
{
    NS_Utilities::drawPartialPixmap(painter, {0, m_currentImage}, m_image, {1, m_subImageCount});
}
