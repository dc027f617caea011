#include "host/ShowLayout.h"

#include "host/HostSite.h"
#include "interfaces/IClientServices.h"

#include <QDataStream>

namespace {
constexpr int kReadingAgeMs = 1000;
}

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

void ShowLayout::awaitReopen()
{
    m_awaitingReopen = true;
    m_sinceReading.invalidate();
}

void ShowLayout::keep()
{
    if (m_awaitingReopen)
        return;
    m_kept = current();
    m_changedWhenRead = false;
    m_sinceReading.start();
}

bool ShowLayout::changed() const
{
    return !m_awaitingReopen && current() != m_kept;
}

bool ShowLayout::changedLately()
{
    if (!m_sinceReading.isValid() || m_sinceReading.hasExpired(kReadingAgeMs)) {
        m_changedWhenRead = changed();
        m_sinceReading.start();
    }
    return m_changedWhenRead;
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
