#include "host/ShowLayout.h"

#include "host/HostSite.h"
#include "interfaces/IClientServices.h"

#include <QDataStream>

ShowLayout::ShowLayout(HostSite& site) : m_site(site)
{
    m_site.onWindowsReopened([this] {
        m_awaitingReopen = false;
        keep();
    });
}

ShowLayout::~ShowLayout()
{
    m_site.onWindowsReopened(nullptr);
}

void ShowLayout::keep()
{
    if (!m_awaitingReopen)
        m_kept = current();
}

bool ShowLayout::changed() const
{
    return !m_awaitingReopen && current() != m_kept;
}

QByteArray ShowLayout::current() const
{
    QByteArray layout;
    if (IClientServices* services = m_site.editorServices()) {
        QDataStream stream(&layout, QIODevice::WriteOnly);
        services->SaveWindowLayout(stream);
    }
    return layout;
}
