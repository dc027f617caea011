#include "addons/common/pages/EmbedPageEditor.h"

#include <QGridLayout>

QWidget* embedPageEditor(QWidget& page, const PageEditorOpener& open)
{
    // An editor opened for a page that cannot take it would stay behind, hidden, in the workspace.
    if (page.findChild<QGridLayout*>(QString(), Qt::FindDirectChildrenOnly))
        return nullptr;
    QWidget* editor = nullptr;
    if (open(&editor) != S_OK || !editor)
        return nullptr;
    auto* layout = new QGridLayout(&page);
    layout->setContentsMargins({});
    // The frame of the workspace that held the editor lets go of it here.
    editor->setParent(&page);
    editor->move(0, 0);
    editor->show();
    layout->addWidget(editor, 0, 0);
    page.update();
    return editor;
}
