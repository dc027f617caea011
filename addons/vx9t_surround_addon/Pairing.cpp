#include "addons/vx9t_surround_addon/Pairing.h"

Pairing::Pairing(QWidget* parent, const char* name)
    : TPairChoiceDialog(parent, name,
                        {.objectName = "Pairing",
                         .layoutName = nullptr,
                         .caption = QT_TR_NOOP("CHANNEL PAIRING"),
                         .question = QT_TR_NOOP("Make Pair?")})
{
}
