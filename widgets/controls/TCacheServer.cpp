#include "widgets/controls/TCacheServer.h"

#include <QWidget>

TCacheServer* findCacheServer(QObject* start, QString* caption)
{
    for (QObject* object = start; object; object = object->parent()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (auto* server = dynamic_cast<TCacheServer*>(widget)) {
            if (caption)
                *caption = widget->windowTitle();
            return server;
        }
    }
    return nullptr;
}
