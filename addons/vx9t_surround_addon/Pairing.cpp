#include "addons/vx9t_surround_addon/Pairing.h"

Pairing::Pairing(QWidget* parent, const char* name)
    : TPairChoiceDialog(parent, name,
                        {.objectName = "Pairing",
                         .layoutName = "PairingLayout",
                         .caption = QT_TR_NOOP("CHANNEL PAIRING"),
                         .question = QT_TR_NOOP("Make Pair?")})
{
    QFont dotFont = font();
    dotFont.setFamily("Trellisk Dot Font 3");
    setFont(dotFont);
    // The texts may take more room in the dialog's own font.
    fixSize(size());
}
