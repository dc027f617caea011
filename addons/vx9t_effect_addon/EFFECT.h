#pragma once

#include "addons/vx9t_effect_addon/TapTempo.h"
#include "widgets/controls/COnOffButton.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <vector>

class CDial;
class CNameEditor;
class CPopup;
class CSimpleNotifier;
class IMemAPI;
class IMemAPIxtnd;
class QLabel;
class QProgressBar;
class TNameObserver;
class TUnitSelector;

/// The generic effect window: any type of any of the eight effect units, with the knobs and control groups that the
/// console's layout of the type shows. Its memory is the console's, whose effect extension it needs.
class EFFECT : public QWidget {
    Q_OBJECT

public:
    static constexpr int kUnits = 8;
    static constexpr int kKnobs = 32;

    explicit EFFECT(QWidget* parent = nullptr);

    virtual IMemAPI* memAPI() const { return nullptr; }
    virtual bool isLocked() const { return false; }

    TUnitSelector& units() const { return *m_units; }
    /// The unit's channel, 0-7.
    int unit() const;

signals:
    void elapsedBPM(int bpm);

public slots:
    void connectSelectionProxy();
    void postInitialize(int unused = -1);
    void stripNumber(int index, CPopup* popup);
    void setupNameEdit();
    void handle_in1Change(int value);
    void handle_in2Change(int value);
    void handle_in3Change(int value);
    void handle_in4Change(int value);
    void performUnitChange();
    void handle_popupTypeChange(int index);
    void handle_typeChange(int) { updateUnitChange(); }
    void updateUnitChange(int unused = -1);
    void tapTime();
    void handle_FrzPrgBarChanged(int value);
    void FreezeRecEvent();
    void FreezePlayPressEvent();
    void FreezePlayReleaseEvent();
    void setInLabelColor(int value, CPopup* popup);
    void setOutLabelColor(int value, CPopup* popup);
    void handle_QL774doFlat();
    void handle_pair_mode_change(int mode);

protected:
    /// The console's effect extension, or null: the window then stays inert.
    IMemAPIxtnd* extension() const;

private:
    /// The four patch popups, their name fields and the observers of those names.
    struct PatchSide {
        CPopup* popup = nullptr;
        CNameEditor* name = nullptr;
        TNameObserver* observer = nullptr;
        bool output = false;
    };
    /// The widgets of one slot of the knob layout, by their names.
    struct SlotWidgets {
        QPointer<QLabel> name;
        QPointer<QWidget> group;
        QPointer<QLabel> value;
    };

    void buildHeader(QWidget* main);
    void buildKnobs(QWidget* main);
    void buildPatches(QWidget* main);
    void buildTempo(QWidget* main);
    void buildFreeze(QWidget* main);
    void buildSolo(QWidget* main);
    void buildReduction(QWidget* main);
    void buildEqualiser(QWidget* main);
    void connectForm();
    void setupPatchConfirmations();
    void showSlots(IMemAPIxtnd& extension, int unit);
    /// Found once: a unit change shows every slot anew, and the window has hundreds of widgets to search.
    const std::vector<SlotWidgets>& slotWidgets();
    void showPatch(PatchSide& side, int value);
    void endNameEdit();
    void sendTrigger(const char* command, int value);

    TUnitSelector* m_units;
    std::array<COnOffButton*, kUnits> m_unitButtons{};
    COnOffButton* m_library = nullptr;
    CPopup* m_type = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_ioType = nullptr;
    CDial* m_tempo = nullptr;
    COnOffButton* m_tap = nullptr;
    COnOffButton* m_record = nullptr;
    COnOffButton* m_play = nullptr;
    COnOffButton* m_flat = nullptr;
    QProgressBar* m_freezeProgress = nullptr;
    std::array<PatchSide, 4> m_patches{};
    std::vector<SlotWidgets> m_slotWidgets;
    TapTempo m_tapTempo;
};
