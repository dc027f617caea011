#pragma once

#include "addons/common/TEditorExtensions.h"
#include "addons/common/meters/MeterCell.h"
#include "addons/common/meters/MeterPageRow.h"

#include <QWidget>

class COnOffButton;
class CSimpleNotifier;
class StateDisplayWidget;

/// One of the meter pages that the meter window shows: rows of meter columns over a background that numbers them,
/// with the controls that choose what the meters show. Each page's library gives its row.
class TMeterPage : public QWidget, public TEditorExtensions {
    Q_OBJECT

public:
    TMeterPage(IGenericEditorPluginInterface* addOn, const MeterPageRow& row);
    ~TMeterPage() override;

    HRESULT SetMemAPI(IMemAPI* memory) override;
    // The pages keep nothing in a layout.
    HRESULT SavePrivateData(QVariant*) override { return E_NOTIMPL; }
    HRESULT RestorePrivateData(const QVariant*) override { return E_NOTIMPL; }

    /// In column order.
    std::span<const MeterCell> meterColumns() const { return m_meterColumns; }
    const QList<QWidget*>& pairIndicators() const { return m_pairIndicators; }

public slots:
    void postInitialize();
    void handle_meterModeInputChange(int point);
    void handle_meterModeOutputChange(int point);
    void handle_meterModeCueChange(int point);
    void habdle_meterModeCompChange(int state);
    void habdle_meterModeGateChange(int state);
    void handle_faderValueChange(int value, CSimpleNotifier* notifier);

private:
    enum Mode { Compressor, Gate };

    QWidget* buildBase();
    void addCell(QWidget* base, const MeterColumn& column, int index);
    void addPairs(QWidget* base, const MeterPairRow& pairs, int layout);
    void addControls(QWidget* base);
    void makeNotifiers(IMemAPI& memory);
    /// Switches to the other mode, whose button was pressed; `state` is that button's.
    void changeMode(Mode pressed, int state);

    const MeterPageRow& m_row;
    std::vector<MeterCell> m_meterColumns;
    QList<QWidget*> m_pairIndicators;
    Mode m_mode = Compressor;
    COnOffButton* m_comp = nullptr;
    COnOffButton* m_gate = nullptr;
    StateDisplayWidget* m_title = nullptr;
};
