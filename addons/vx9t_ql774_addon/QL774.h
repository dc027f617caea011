#pragma once

#include "addons/common/effects/TEffectForm.h"

class CDial;
class CHotspotLabel;
class CLabelDisplay;
class COnOffButton;
class CVEQGraph;
class QTimer;
class TMemProxy;

/// The vintage six-band equaliser: its 27 parameters around the response graph, which folds away below them.
class QL774 : public TEffectForm {
    Q_OBJECT

public:
    QL774();

    bool barStatus() const { return m_folded; }
    void refreshAfterBind() override;

public slots:
    void updateSize();
    void handleCloseBar();
    void translateControls();
    void setFlatTimer();
    void resetFlatTimer();
    void handleChageLowFilterType(int type);
    void handleChangeHighFilterType(int type);
    void startFlatSeq();
    void setBarStatus(bool folded);
    void typeButtonPushed();

private:
    void buildBands(QWidget* background);
    void buildLevels(QWidget* background);
    void buildGraph();
    void showGraph(bool shown);

    QFrame* m_background = nullptr;
    CVEQGraph* m_graph = nullptr;
    COnOffButton* m_zoomIn = nullptr;
    COnOffButton* m_zoomOut = nullptr;
    CHotspotLabel* m_closeBar = nullptr;
    COnOffButton* m_flat = nullptr;
    COnOffButton* m_type = nullptr;
    COnOffButton* m_driveClean = nullptr;
    /// What a flat changes, in the order of its undo record.
    std::vector<TMemProxy*> m_flatRecord;
    /// Repeats the default while the flat button is held.
    QTimer* m_defaultTimer;
    int m_fullHeight = 0;
    int m_foldedHeight = 0;
    int m_currentHeight = 0;
    bool m_folded = false;
    bool m_controlsPlaced = false;
};
