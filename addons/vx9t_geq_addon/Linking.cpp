#include "addons/vx9t_geq_addon/Linking.h"

#include "utilities/Theme.h"
#include "utilities/Widgets.h"

namespace {

} // namespace

Linking::Linking(QWidget* parent, const char* name)
    : TPairChoiceDialog(parent, name,
                        {.objectName = "Linking",
                         .layoutName = "LinkingLayout",
                         .caption = QT_TR_NOOP("GEQ LINKING"),
                         .question = QT_TR_NOOP("Make Link?")})
{
    NS_Utilities::setFontFamily(*this, Theme::kDotFont3);
    // The texts may take more room in the dialog's own font.
    fixSize(size());
}
