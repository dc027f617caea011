#pragma once

#include "platform/Export.h"

#include <QPainter>

namespace NS_Utilities {

/// A painter whose finished picture reaches the widget in one step. Qt's backing store already is that off-screen
/// picture, so a second one would only cost a copy. For use in a paint event.
class VX9T_EXPORT KPainter : public QPainter {
public:
    explicit KPainter(QWidget* widget);
    virtual ~KPainter();
};

} // namespace NS_Utilities
