/*
 * Paints a section as a rounded card with an accent bar and a bold title, or marks its place as
 * vacant. The card is painted in the section's own coordinates, the vacancy in those of the parent
 * whose painter is passed in.
 */
#include "addons/common/forms/CSection.h"

#include "utilities/Absence.h"

#include <QPainter>

namespace {

constexpr qreal kRadius = 4;
constexpr QRect kAccentBar{5, 5, 3, 10};
constexpr QPoint kTitleBaseline{11, 14};
constexpr int kTitleFont = 11;

} // namespace

CSection::CSection(QWidget* parent, const char* name, const QRect& place, QString title, QColor accent)
    : QFrame(parent), m_title(std::move(title)), m_accent(accent)
{
    setObjectName(name);
    // Reads the member, because the parameter has already been moved from.
    setAccessibleName(m_title);
    setGeometry(place);
}

void CSection::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::kPanel);
    painter.drawRoundedRect(rect(), kRadius, kRadius);
    drawTitle(painter, {}, m_accent, Theme::kText);
}

void CSection::drawVacancy(QPainter& painter) const
{
    // geometry() is relative to the parent, as the painter is; rect() would put the mark in the
    // parent's corner.
    drawAbsence(painter, geometry(), m_title);
}

void CSection::drawAbsence(QPainter& painter, const QRect& place, const QString& title)
{
    static const QFont font = Theme::font(kTitleFont, QFont::Bold);
    Theme::drawAbsence(painter, place, kRadius);
    painter.setFont(font);
    painter.setPen(Theme::kDim);
    painter.drawText(place, Qt::AlignCenter, title);
}

void CSection::drawTitle(QPainter& painter, QPoint corner, const QColor& bar, const QColor& text) const
{
    static const QFont font = Theme::font(kTitleFont, QFont::Bold);
    painter.fillRect(kAccentBar.translated(corner), bar);
    painter.setFont(font);
    // Needed for the title to show at all, since paintEvent has switched the pen off for the card.
    painter.setPen(text);
    painter.drawText(corner + kTitleBaseline, m_title);
}
