#pragma once

#include "addons/common/units/TCoalescedCall.h"
#include "memapi/CValueRangeProxy.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <span>

class COnOffButton;
class QVariant;
class QWidget;

/// The unit that a window of effect or GEQ units shows, and its buttons. An unlocked window follows and sets the unit
/// that the console selects; a locked one starts there and then keeps a unit of its own. The window is rebuilt for
/// its unit 100 ms after the first of a burst of changes.
class TUnitSelector : public QObject {
    Q_OBJECT

public:
    /// `rebuild` shows the present unit in `window`; a change that it causes itself rebuilds again, or not.
    TUnitSelector(QWidget* window, std::function<void()> rebuild,
                  TCoalescedCall::DuringCall duringRebuild = TCoalescedCall::DuringCall::JoinsBurst);

    /// Marks the caption, and makes the window keep a unit of its own once connected.
    void lock();
    bool locked() const { return m_locked; }

    /// The console's selected unit in `address`, among `unitCount`, for the window to bind. Its changes rebuild.
    CValueRangeProxy* create(IMemAPI& memory, const QString& address, int unitCount);
    CValueRangeProxy* selection() const { return m_selection; }
    /// Once bound: button n shows and chooses unit n - 1, and `library` works only in an unlocked window.
    void connectButtons(std::span<COnOffButton* const> buttons, QWidget* library);

    /// 0 before create().
    int unit() const;
    void select(int unit);

    /// A locked window keeps its unit in a show.
    HRESULT save(QVariant* out) const;
    /// Takes only a unit of the range: a damaged show's number would unbind every control.
    HRESULT restore(const QVariant* in);

    void scheduleRebuild();
    /// Until this, nothing is rebuilt.
    void enableRebuilds();

private:
    void showUnit();

    QWidget* m_window;
    std::function<void()> m_show;
    TCoalescedCall* m_rebuild;
    QPointer<CValueRangeProxy> m_selection;
    /// Children of the window, as this is.
    QList<COnOffButton*> m_buttons;
    int m_unitCount = 0;
    bool m_locked = false;
};
