#include "addons/vx9t_geq_addon/Linking.h"

Linking::Linking(QWidget* parent, const char* name)
    : TPairChoiceDialog(parent, name,
                        {.objectName = "Linking",
                         .layoutName = "LinkingLayout",
                         .caption = QT_TR_NOOP("GEQ LINKING"),
                         .question = QT_TR_NOOP("Make Link?")})
{
}
