#pragma once

#include "platform/Export.h"

#include <QObject>

/// Gets modal dialogs out of the way, one for each pass of the event loop.
class VX9T_EXPORT TModalDialogObserver : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// True while a modal dialog is open.
    bool moreProcessingNeeded() const;

public slots:
    /// Has the topmost modal dialog rejected when the event loop next runs. Does nothing off the GUI thread.
    void cancelAllDialogs();
};
