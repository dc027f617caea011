/*
 * Ties a window to the number of the unit it shows: a change of the selection reaches the buttons
 * directly and the window through a delayed rebuild. The order matters: create() makes the
 * selection, the window binds it, connectButtons() reads it and links the buttons, and
 * enableRebuilds() lets the first rebuild through. lock() has to come before connectButtons(),
 * which is where a locked window is cut off from the console.
 */
#include "addons/common/units/TUnitSelector.h"

#include "addons/common/units/TCoalescedCall.h"
#include "memapi/CValueRangeProxy.h"
#include "widgets/controls/COnOffButton.h"

#include <QVariant>
#include <QWidget>

namespace {

constexpr std::chrono::milliseconds kRebuildDelay{100};

} // namespace

TUnitSelector::TUnitSelector(QWidget* window, std::function<void()> rebuild, TCoalescedCall::DuringCall duringRebuild)
    : QObject(window), m_window(window), m_show(std::move(rebuild)),
      m_rebuild(new TCoalescedCall(
          this, kRebuildDelay, [this] { showUnit(); }, duringRebuild))
{
    // Changes reported while the window is still being set up are dropped, until enableRebuilds().
    m_rebuild->hold();
}

void TUnitSelector::showUnit()
{
    m_show();
    // The rebuild read the unit, which swallows a report of it that is still queued: the buttons would miss it.
    for (COnOffButton* button : m_buttons)
        button->setNonBoolValue(unit());
}

void TUnitSelector::lock()
{
    m_locked = true;
    m_window->setWindowTitle(tr("%1 [Locked]").arg(m_window->windowTitle()));
}

CValueRangeProxy* TUnitSelector::create(IMemAPI& memory, const QString& address, int unitCount)
{
    m_unitCount = unitCount;
    m_selection = new CValueRangeProxy(m_window);
    m_selection->setRange(0, unitCount);
    CSimpleNotifier::Create(memory, m_window, address, -1, nullptr, m_selection);
    // The selection belongs to the window and is held in a QPointer, so unit() falls back to 0
    // once it is gone.
    connect(m_selection, &CSimpleNotifier::valueChanged, this, &TUnitSelector::scheduleRebuild);
    return m_selection;
}

void TUnitSelector::connectButtons(std::span<COnOffButton* const> buttons, QWidget* library)
{
    if (!m_selection)
        return;
    // A new locked window starts on the console's unit, not on the value before the first reading.
    m_selection->getValue();
    if (m_locked) {
        m_selection->disableActiveMode();
        library->setEnabled(false);
    }
    for (COnOffButton* button : buttons) {
        connect(m_selection, &CSimpleNotifier::valueChanged, button, &COnOffButton::setNonBoolValue);
        button->setSelectionObject(m_selection);
        m_buttons.append(button);
    }
    // The buttons were linked after the reading above, so the present value is reported again for
    // them.
    m_selection->triggerValueChanged();
}

int TUnitSelector::unit() const
{
    return m_selection ? m_selection->getValue() : 0;
}

void TUnitSelector::select(int unit)
{
    if (m_selection)
        m_selection->setValue(unit);
}

HRESULT TUnitSelector::save(QVariant* out) const
{
    // An unlocked window leaves the output as it was and still reports success, since its unit is
    // the console's.
    if (m_locked && out && m_selection)
        *out = unit();
    return S_OK;
}

HRESULT TUnitSelector::restore(const QVariant* in)
{
    if (!m_locked || !in || in->typeId() != QMetaType::Int)
        return S_OK;
    // With 8 units, 0 to 7 pass and 8 is ignored. Before create() the count is 0, so no number
    // passes.
    if (const int unit = in->toInt(); unit >= 0 && unit < m_unitCount)
        select(unit);
    return S_OK;
}

void TUnitSelector::scheduleRebuild()
{
    m_rebuild->request();
}

void TUnitSelector::enableRebuilds()
{
    m_rebuild->release();
}
