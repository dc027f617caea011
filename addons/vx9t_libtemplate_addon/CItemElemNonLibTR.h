#pragma once

#include <QObject>
#include <QPointer>

class CBaseListItemElem;
class CSimpleNotifier;
class IMemAPI;

/// Follows a console parameter for a cell and hands every new value to it. It has no parent, so that binding the
/// window to a channel leaves it alone.
class CItemElemNonLibTR : public QObject {
    Q_OBJECT

public:
    CItemElemNonLibTR(CBaseListItemElem& cell, IMemAPI* memApi, const QString& namedAddress, int channel);
    ~CItemElemNonLibTR() override;

public slots:
    void slotTimeUpdate(int value);

private:
    CBaseListItemElem& m_cell;
    QPointer<CSimpleNotifier> m_notifier;
};
