#pragma once

#include <QObject>
#include <QPointer>

class IClientServices;
class IMemAPI;
class QMenu;

/// Titles the unit items of the host's "Effect Editor" menu with the effects that the units run, each time the menu
/// is about to show.
class EFFECTMenuHelper : public QObject {
    Q_OBJECT

public:
    EFFECTMenuHelper(IMemAPI* memory, QMenu* menu, IClientServices* services);

public slots:
    void effectMenuActivated();

private:
    IMemAPI* m_memory;
    /// The host deletes its menus when it builds them anew.
    QPointer<QMenu> m_menu;
    IClientServices* m_services;
};
