#pragma once

#include "addons/common/strips/TStripRow.h"
#include "utilities/CLayerData.h"

class CHotspotLabel;

/// The base of every channel strip: an outline in which rows are stacked, some of which fold away.
class TStrip : public QWidget {
    Q_OBJECT

public:
    virtual CLayerData& layerData() { return m_layerData; }
    /// Shows the strip's number, counted from 1, on its label.
    virtual void setLayerNumber(int number);

    TStripRow& outline() { return *m_outline; }
    /// Stacks the rows that `mask` shows, and takes their height. Bit n is the n-th collapsible row.
    void fold(unsigned mask);

protected:
    TStrip(QWidget* parent, const char* name, const char* outlineName, QSize size);

    /// The label shows `format` with the strip's number for "%1".
    void setLabel(CHotspotLabel* label, const QString& format = QStringLiteral("%1"));
    CHotspotLabel& label() { return *m_label; }

private:
    CLayerData m_layerData;
    TStripRow* m_outline;
    CHotspotLabel* m_label = nullptr;
    QString m_labelFormat;
};
