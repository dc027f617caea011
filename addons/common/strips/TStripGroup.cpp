/*
 * Sets strips edge to edge, each new one widening the group to its right edge, and later folds
 * them all by one mask; relayout() needs at least one strip, since it takes the first one's
 * height.
 */
#include "addons/common/strips/TStripGroup.h"

void TStripGroup::addStrip(TStrip* strip, int number)
{
    strip->setObjectName(QStringLiteral("ChannelStrip%1").arg(number));
    strip->setLayerNumber(number);
    strip->move(strip->width() * int(m_strips.size()), 0);
    m_strips.push_back(strip);
    resize(strip->x() + strip->width(), strip->height());
}

void TStripGroup::relayout(unsigned visibilityMask)
{
    m_visibilityMask = visibilityMask;
    for (TStrip* strip : m_strips)
        strip->fold(visibilityMask);
    resize(width(), m_strips.front()->height());
}
