#pragma once

#include "utilities/K_GUID.h"

class IClientServices;
class QColor;
class QWidget;

namespace NSTabCommon {

/// Opens editor 1 of that add-on, hidden, and moves it into `page`, which it then fills. Null when it cannot be
/// opened, and the page stays empty.
QWidget* embedEditor(IClientServices& services, const K_GUID& id, QWidget& page, const QColor& background);

} // namespace NSTabCommon
