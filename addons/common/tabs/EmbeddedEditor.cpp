#include "addons/common/tabs/EmbeddedEditor.h"

#include "interfaces/IClientServices.h"

#include <QGridLayout>

namespace NSTabCommon {

QWidget* embedEditor(IClientServices& services, const K_GUID& id, QWidget& page, const QColor& background)
{
    QWidget* editor = nullptr;
    if (services.OpenEditor(id, 1, &editor, nullptr, false) != S_OK || !editor)
        return nullptr;
    // The host takes the editor's frame out of the workspace as the editor leaves it.
    services.ReparentEditorWindow(editor, &page, {}, true);
    auto* layout = new QGridLayout(&page);
    layout->setContentsMargins({});
    QPalette colours = editor->palette();
    colours.setColor(QPalette::Window, background);
    editor->setPalette(colours);
    layout->addWidget(editor, 0, 0);
    return editor;
}

} // namespace NSTabCommon
