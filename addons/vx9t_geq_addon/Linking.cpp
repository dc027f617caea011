#include "addons/vx9t_geq_addon/Linking.h"

namespace {

/// The host substitutes a face that it has.
constexpr char kFontFamily[] = "Trellisk Dot Font 3";

} // namespace

Linking::Linking(QWidget* parent, const char* name)
    : TPairChoiceDialog(parent, name,
                        {.objectName = "Linking",
                         .layoutName = "LinkingLayout",
                         .caption = QT_TR_NOOP("GEQ LINKING"),
                         .question = QT_TR_NOOP("Make Link?")})
{
    QFont dotFont = font();
    dotFont.setFamily(kFontFamily);
    setFont(dotFont);
    // The texts may take more room in the dialog's own font.
    fixSize(size());
}
