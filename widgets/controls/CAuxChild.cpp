/*
 * Holds the level, range and state of one send and tells the block when its look changes. Memory
 * changes arrive in showValue(), which reads the two switches afresh because the value passed in
 * is the level. The mouse enters through setValue() and toggle(); the latter writes only to memory
 * and leaves m_state to showValue().
 */
#include "widgets/controls/CAuxChild.h"

#include "memapi/MemoryAccess.h"
#include "memapi/UndoStep.h"
#include "widgets/controls/CCompositeAux.h"

#include <algorithm>

namespace {

// An input send is pre or post; a send to the matrix has three tap points, of which one is pre-fader.
constexpr int kInputPreFader = 1;
constexpr int kTapPointMask = 3;
constexpr int kTapPreFader = 2;

constexpr int kPlainAndAlternativeDefault = 2;

} // namespace

CAuxChild::CAuxChild(CCompositeAux& block)
    : QObject(&block),
      TBoundControl(this, {.followsEditState = false, .takesRange = true, .lastOperation = kResetToAltDefault}),
      m_block(block)
{
    setNumDefaultKind(kPlainAndAlternativeDefault);
}

CAuxChild::Switches CAuxChild::switches() const
{
    // For inputs the switches are the parameters just before the level: level 20 has pre/post at
    // 19 and on at 18. Otherwise the element steps back instead, and the parameter is 0.
    const auto before = [this](int distance) -> IMemAPI::TSingleBaseAddress {
        if (m_block.addrMode() == CCompositeAux::eInputs)
            return {element, channel, int16_t(parameter - distance)};
        return {int16_t(element - distance), channel, 0};
    };
    return {.on = before(2), .prePost = before(1)};
}

std::vector<TBoundControl::Cell> CAuxChild::observedCells() const
{
    const auto [on, prePost] = switches();
    return {address(), on, prePost};
}

int CAuxChild::readState() const
{
    const auto [on, prePost] = switches();
    const int tap = readValue(*memAPI(), prePost);
    const bool preFader =
        m_block.addrMode() == CCompositeAux::eInputs ? tap == kInputPreFader : (tap & kTapPointMask) == kTapPreFader;
    return (readValue(*memAPI(), on) & 1 ? kOn : 0) | (preFader && !m_fixed ? kPreFader : 0);
}

void CAuxChild::showRange(int min, int max)
{
    m_min = min;
    m_max = max;
}

void CAuxChild::showValue(int value, int, uint32_t)
{
    // Reported separately, since setValue() returns early when the level is unchanged and the bar
    // would keep its old look.
    if (const int state = readState(); state != m_state) {
        m_state = state;
        m_block.valueChange(m_fixed ? kNominalLevel : value, this);
    }
    setValue(value);
}

void CAuxChild::setValue(int value)
{
    if (m_fixed)
        value = kNominalLevel;
    if (value == m_value)
        return;
    // Stored before the write: if the write is reported back here, the comparison above ends the
    // round.
    m_value = value;
    if (!m_fixed)
        writeBack(value);
    m_block.valueChange(value, this);
}

void CAuxChild::setFixed(bool fixed)
{
    m_fixed = fixed;
    process(nullptr, kValueChanged, 0);
}

void CAuxChild::toggle()
{
    if (!isBound())
        return;
    const auto on = switches().on;
    recordUndoStep(*memAPI(), {&on, 1});
    writeValue(*memAPI(), on, readValue(*memAPI(), on) == 0);
}

int CAuxChild::levelAt(int x) const
{
    if (m_rect.isEmpty())
        return m_value;
    const double level = m_min + double(x - m_rect.left()) * (m_max - m_min) / m_rect.width();
    // With a range of 0 to 1000 on a bar 200 wide that starts at 10, x = 60 gives 250; points
    // beyond the bar give the nearest end.
    return int(std::clamp<double>(level, m_min, m_max));
}

int CAuxChild::barLength() const
{
    // Before a range is known both limits are 0, and the test prevents a division by zero.
    return m_max > m_min ? int(double(m_value - m_min) * m_rect.width() / (m_max - m_min)) : 0;
}
