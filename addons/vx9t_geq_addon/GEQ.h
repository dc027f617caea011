#pragma once

#include "addons/common/forms/FormBuilders.h"

#include <QPointer>
#include <QWidget>

#include <array>

class CFader;
class CGEQCurve;
class CNameEditor;
class CSearchablePopup;
class CSimpleNotifier;
class CValueRangeProxy;
class IMemAPI;
class TCoalescedCall;
class TNameObserver;
class TUnitSelector;

/// The form of a GEQ unit: its 31 gains as faders and as a curve, on, the gain range, flat, link and the insert.
class GEQ : public QWidget, protected Form::Builder {
    Q_OBJECT

public:
    static constexpr int kUnits = 12;
    static constexpr int kBands = 31;

    explicit GEQ(QWidget* parent = nullptr, const char* name = nullptr);

    virtual IMemAPI* memAPI() const { return nullptr; }
    virtual bool isLocked() const { return false; }

public slots:
    virtual void connectSelectionProxy();
    virtual void postInitialize(int);
    virtual void setInsertSelectionByUI(int value);
    virtual void setInsertSelection(int value);
    virtual void setInsertNameSelection(int value);
    virtual void doSetInsertSelection();
    /// The pair mode numbers the channels of the insert points anew.
    void relabelInsertPoints(int);
    virtual void doEQFlatDialog();
    virtual void selectUnit(int unit);
    virtual void performUnitChange();
    virtual void updateUnitChange(int);
    virtual void doUpdateGainFaders();
    virtual void updateGainFaders(int);

protected slots:
    virtual void languageChange();

protected:
    TUnitSelector& units() const { return *m_units; }
    CValueRangeProxy* unitSelection() const;

    QWidget* main_frame;
    std::array<COnOffButton*, kUnits> modules{};
    COnOffButton* geq_on_off_switch;
    /// By limit type: ±15, ±12 and ±6 dB, and cuts of up to 24 dB.
    std::array<COnOffButton*, 4> ranges{};
    COnOffButton* library;
    CGEQCurve* the_curve;
    StateDisplayWidget* top_left_scale;
    StateDisplayWidget* top_right_scale;
    COnOffButton* eqflat;
    COnOffButton* link_button;
    StateDisplayWidget* fader_scale_bgnd;
    CPopup* insert;
    CNameEditor* insertName;

private:
    void init();
    void buildUnits();
    void buildResponse();
    void buildFaders();
    void buildInsert();
    void connectInsertName();
    void connectInsert();
    /// Each of the scales by the curve, for a unit that boosts and for one that only cuts.
    void showScales(bool cutOnly);

    int m_currentInsert = -1;
    QPointer<CSimpleNotifier> m_outPatch;
    QPointer<CSimpleNotifier> m_inPatch;
    QPointer<CSimpleNotifier> m_flat;
    QPointer<CSimpleNotifier> m_limit;
    TUnitSelector* m_units;
    TCoalescedCall* m_gainUpdates;
    TCoalescedCall* m_insertUpdates;
    /// While the insert popup shows what the console holds, which is no pick to write.
    bool m_followingConsole = false;
    QPointer<TNameObserver> m_insertNameObserver;
    QPointer<CSearchablePopup> m_insertSource;
};
