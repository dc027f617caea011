#pragma once

#include "platform/Export.h"

#include <QStringList>

class QWidget;

/// The rows of one strip, top to bottom. It does not own them.
class VX9T_EXPORT CLayerData {
public:
    /// Without a `name` the row goes by its object name.
    void appendUILayer(QWidget* row, bool collapsible, const char* name = nullptr);

    const QList<QWidget*>& getLayers() const { return m_rows; }
    const QStringList& getLayerNames() const { return m_names; }
    /// Bit n is set when row n may be folded.
    unsigned getCollapsibleMask() const { return m_collapsibleMask; }

private:
    QList<QWidget*> m_rows;
    QStringList m_names;
    unsigned m_collapsibleMask = 0;
};
