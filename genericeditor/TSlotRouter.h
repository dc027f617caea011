#pragma once

#include "genericeditor/TAddOnDescriptor.h"

#include <QObject>

/// Turns the choice of a menu item into a request for the entry behind it.
class TSlotRouter : public QObject {
    Q_OBJECT

public:
    TSlotRouter(QObject* parent, TAddOnDescriptor& descriptor, quint32 index);

public slots:
    void menuActionRouter();

signals:
    void trigger_editor_helper(quint32 index, TAddOnDescriptor* descriptor, quint32 modifierFlags);

private:
    TAddOnDescriptor& m_descriptor;
    const quint32 m_index;
};
