/*
 * Draws a centred note on a page for as long as it has no child widget. The children are looked up
 * at each paint, so no flag needs updating when an editor moves in.
 */
#include "addons/common/pages/CEditorPage.h"

#include "utilities/Theme.h"

#include <QPainter>

namespace {
constexpr int kNoteFont = 12;
}

CEditorPage::CEditorPage(QWidget* parent, const char* name, QString title) : QWidget(parent), m_title(std::move(title))
{
    setObjectName(name);
}

bool CEditorPage::holdsEditor() const
{
    // Any direct child widget counts, even a hidden one.
    return findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

void CEditorPage::paintEvent(QPaintEvent*)
{
    if (holdsEditor())
        return;
    QPainter painter(this);
    painter.setFont(Theme::font(kNoteFont));
    painter.setPen(Theme::kDim);
    painter.drawText(rect(), Qt::AlignCenter, tr("%1\nnot installed").arg(m_title));
}
