#pragma once

#include "addons/vx9t_libtemplate_addon/CBaseListItem.h"

/// A row of the event list: the event's number, its trigger, and the number and title of the scene it recalls.
/// Rows of events from the valid count on show only their number.
class CEventListListItem : public CBaseListItem {
public:
    CEventListListItem(int number, CListWidge* list, IMemAPI* memApi) : CBaseListItem(number, list, memApi) {}

    /// A pixmap only for a cell that shows no text, such as none of an event row's.
    QPixmap cellPixmap(int column, bool selected) override;
    void setupCells(int number) override;
    int lastEntryNumber(int) override { return kLastEvent; }
    int firstEntryNumber(int) override { return 0; }

    void setEventValid(bool valid);
    bool eventValid() const { return m_valid; }
    /// Points the title at the scene that the event recalls; -1 for none.
    void linkScene(int scene);

    static constexpr int kLastEvent = 999;

private:
    enum Cell { kNumber, kTrigger, kScene, kTitle };

    void enableScene(bool on);

    bool m_valid = false;
    int m_setupNumber = -1;
};
