#include "addons/common/pages/CEditorPage.h"

#include "utilities/Theme.h"

#include <QGridLayout>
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

bool embedPageEditor(QWidget& page, QWidget& editor)
{
    if (page.findChild<QGridLayout*>(QString(), Qt::FindDirectChildrenOnly))
        return false;
    auto* layout = new QGridLayout(&page);
    layout->setContentsMargins({});
    // A frame of the workspace that held the editor lets go of it here.
    editor.setParent(&page);
    editor.move(0, 0);
    editor.show();
    layout->addWidget(&editor, 0, 0);
    page.update();
    return true;
}
