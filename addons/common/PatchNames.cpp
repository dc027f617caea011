#include "addons/common/PatchNames.h"

#include "addons/common/Channels.h"
#include "memapi/TNameObserver.h"

#include <QWidget>

namespace PatchNames {
QString nameAddress()
{
    return Channels::byPart({"kNameInputChannel/kNameShort", "kNameMixModule/kNameShort",
                             "kNameMatrixModule/kNameShort", "kNameStereoOutModule/kNameShort"});
}

int nameIndex(std::span<const Run> runs, int value)
{
    for (const Run& run : runs) {
        if (value >= run.first && value <= run.last)
            return value + run.offset;
    }
    return -1;
}

void showName(IMemAPI& memory, TNameObserver& observer, QWidget& field, std::span<const Run> runs, int value)
{
    const int index = nameIndex(runs, value);
    field.setVisible(index >= 0);
    if (index < 0)
        return;
    memory.MAPI_bindProxyChannel(&observer, index);
    QPalette colours = field.palette();
    colours.setColor(QPalette::Text, index < Channels::kMixes.first ? kInputName : kOutputName);
    field.setPalette(colours);
}

} // namespace PatchNames
