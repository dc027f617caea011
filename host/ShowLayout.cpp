/*
 * Compares the serialised window layout with a kept copy, and reports no change while a show's
 * windows are still to be opened.
 */
#include "host/ShowLayout.h"

#include "host/HostSite.h"
#include "interfaces/IClientServices.h"

#include <QDataStream>

ShowLayout::ShowLayout(HostSite& site) : m_site(site)
{
    m_site.onWindowsReopened([this] {
        // Cleared first, since keep() returns without taking the layout while this is set.
        m_awaitingReopen = false;
        keep();
    });
}

ShowLayout::~ShowLayout()
{
    m_site.onWindowsReopened(nullptr);
}

void ShowLayout::awaitReopen()
{
    m_awaitingReopen = true;
    m_changedWhenChecked = false;
}

void ShowLayout::keep()
{
    if (m_awaitingReopen)
        return;
    m_kept = current();
    m_changedWhenChecked = false;
}

bool ShowLayout::changed() const
{
    return !m_awaitingReopen && current() != m_kept;
}

QByteArray ShowLayout::current() const
{
    QByteArray layout;
    // Without the add-on's services the layout is an empty array.
    if (IClientServices* services = m_site.editorServices()) {
        QDataStream stream(&layout, QIODevice::WriteOnly);
        services->SaveWindowLayout(stream);
    }
    return layout;
}
