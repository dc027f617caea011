#include "addons/common/forms/CSection.h"

#include "utilities/Theme.h"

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
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Theme::kPanel);
    painter.drawRoundedRect(QRectF(geometry()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    drawTitle(painter, pos(), Theme::kRaised, Theme::kLine);
}

void CSection::drawTitle(QPainter& painter, QPoint corner, const QColor& bar, const QColor& text) const
{
    static const QFont font = Theme::font(kTitleFont, QFont::Bold);
    painter.fillRect(kAccentBar.translated(corner), bar);
    painter.setFont(font);
    painter.setPen(text);
    painter.drawText(corner + kTitleBaseline, m_title);
}
