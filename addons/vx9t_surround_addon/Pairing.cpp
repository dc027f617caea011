#include "addons/vx9t_surround_addon/Pairing.h"

#include "utilities/Theme.h"
#include "utilities/Widgets.h"

Pairing::Pairing(QWidget* parent, const char* name)
    : TPairChoiceDialog(parent, name,
                        {.objectName = "Pairing",
                         .layoutName = "PairingLayout",
                         .caption = QT_TR_NOOP("CHANNEL PAIRING"),
                         .question = QT_TR_NOOP("Make Pair?")})
{
    NS_Utilities::setFontFamily(*this, Theme::kDotFont3);
    // The texts may take more room in the dialog's own font.
    fixSize(size());
}
