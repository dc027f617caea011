#pragma once

#include <QObject>
#include <QPointer>

class CListWidge;
class CSimpleNotifier;
class IMemAPI;

/// Fills the event list, and follows the console's current event and its count of valid events.
class CEventListMemMemApi : public QObject {
    Q_OBJECT

public:
    void fillEventList(int kind);

    IMemAPI* memory = nullptr;
    QPointer<CListWidge> list;
    int first = 0;
    int last = 0;

public slots:
    /// Half a page of blank rows above the first event, so that it too can stand in the middle.
    void bringTopItemIntoView();
    void slotCurrItem(int event);
    void slotValidStartItem(int count);

private:
    void addBlankRows(int number, int visible);

    QPointer<CSimpleNotifier> m_current;
    QPointer<CSimpleNotifier> m_valid;
};
