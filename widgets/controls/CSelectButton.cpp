/*
 * Lights a key while the selection cell holds this strip's overall channel index, and makes it
 * blink while the cell holds the pair partner's. connectMemAPI() works out the index and starts
 * watching both the selection and the pair mode. Changes of either lead to checkBlinkState(),
 * which starts or stops the blinking, and switching the key on writes its index into the cell.
 */
#include "widgets/controls/CSelectButton.h"

#include "memapi/MemoryAccess.h"
#include "utilities/Threads.h"

#include <QTimer>

namespace {

constexpr char kPairAddress[] = "FEkInputPair/kPair;18FEkMixPair/kPair;08FEkMatrixPair/kPair;04FEkStereoPair/kPair";

constexpr int partnerOf(int channel)
{
    // Flipping the lowest bit pairs each even index with the odd one after it: 4 gives 5, and 5
    // gives 4.
    return channel ^ 1;
}

} // namespace

CSelectButton::CSelectButton(QWidget* parent, const char* name) : COnOffButton(parent, name)
{
    traits().followsEditState = false;
}

void CSelectButton::connectMemAPI()
{
    if (!isBound())
        return;
    if (isConnected()) {
        // The strip's channel must go into the sum before it is set to 0 for the shared cell. A
        // start of 0, channel 3 and offset 48 give 51.
        m_selectValue = uint16_t(rangeStart + channel + m_selBaseOffset);
        channel = 0;
        observe(followedCell());
        if (!m_pairNotifier) {
            m_pairNotifier =
                CSimpleNotifier::Create(*memAPI(), this, kPairAddress, m_selectValue, SLOT(pairModeChanged(int)));
        }
        pairModeChanged(m_pairNotifier->isBound() ? m_pairNotifier->getValue() : 0);
    }
    process(nullptr, kValueChanged, 0);
}

void CSelectButton::disconnectMemAPI()
{
    // Deleting the notifier also clears the QPointer, so the next connection creates one for the
    // index valid then.
    delete m_pairNotifier;
    COnOffButton::disconnectMemAPI();
}

int CSelectButton::selectedChannel() const
{
    return readValue(*memAPI(), followedCell());
}

void CSelectButton::showValue(int selected, int operation, uint32_t)
{
    checkBlinkState();
    handleProcessChange(operation, selected == m_selectValue);
}

void CSelectButton::handleStateChanged(int state)
{
    if (!NS_Utilities::mainThreadRunning() || !isBound())
        return;
    m_settled = true;
    if (state == On)
        writeBack(m_selectValue);
    else if (selectedChannel() == m_selectValue)
        setOn(true);
    update();
}

void CSelectButton::mousePressEvent(QMouseEvent* event)
{
    m_settled = false;
    COnOffButton::mousePressEvent(event);
}

void CSelectButton::pairModeChanged(int paired)
{
    m_paired = paired != 0;
    checkBlinkState();
}

void CSelectButton::checkBlinkState()
{
    if (!m_paired || !isBound() || selectedChannel() != partnerOf(m_selectValue)) {
        stopBlinking();
    } else if (!std::exchange(m_blinking, true)) {
        // The exchange lets this connection be made once per blinking spell. The first repaint
        // follows at once instead of waiting for the timer.
        QTimer* timer = memAPI()->MAPI_blinkingTimer(nullptr, nullptr);
        m_blinkConnection = connect(timer, &QTimer::timeout, this, &CSelectButton::doBlink);
        doBlink();
    }
}

void CSelectButton::stopBlinking()
{
    if (!std::exchange(m_blinking, false))
        return;
    disconnect(m_blinkConnection);
    // m_blinking is already false here, so this last repaint shows the steady state.
    doBlink();
}

void CSelectButton::doBlink()
{
    if (NS_Utilities::mainThreadRunning())
        update();
}
