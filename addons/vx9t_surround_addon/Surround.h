#pragma once

#include "addons/common/forms/FormBuilders.h"
#include "addons/vx9t_surround_addon/SurroundHalf.h"

#include <QWidget>

class CNameEditor;
class CSimpleNotifier;
class CSurround;
class CValueRangeProxy;
class IMemAPI;
class PictureFrame;

/// The Surround editor's form: the surround panning of a pair of input channels, the even one on the left half and
/// its partner on the right, with the controls of the pair between them. It follows the console's selected input.
class Surround : public QWidget, protected Form::Builder {
    Q_OBJECT

public:
    explicit Surround(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    /// Null in the form itself.
    virtual IMemAPI* memApi() const { return nullptr; }

    /// Gives a preset its speaker, or an empty place, and its sign.
    void setLabels(COnOffButton& button, const SurroundLayout::Speaker& speaker, StateDisplayWidget& sign, bool rear,
                   bool enabled);
    /// Binds an LFE send switch to the bus that carries the LFE, and disables it when there is none.
    void setLFEonOff(int position, int channel, COnOffButton* button);
    /// Records the pad's position for undo and moves it there.
    void setCoordinate(CSurround& pad, int x, int y);

public slots:
    void handle_pairModeChange(int value);
    /// Labels and layout anew; the value is not used.
    void handle_surroundModeChange(int);
    void postInitialize(int channel);
    void handle_dynamicListCreated(CPopup* popup);
    void handle_channelChanged(int channel);
    void perform_channelChange();
    void left_set_tl() { setPreset(m_left, SurroundLayout::kTopLeft); }
    void left_set_tc() { setPreset(m_left, SurroundLayout::kTopCentre); }
    void left_set_tr() { setPreset(m_left, SurroundLayout::kTopRight); }
    void left_set_bl() { setPreset(m_left, SurroundLayout::kBottomLeft); }
    void left_set_bc() { setPreset(m_left, SurroundLayout::kBottomCentre); }
    void left_set_br() { setPreset(m_left, SurroundLayout::kBottomRight); }
    void right_set_tl() { setPreset(m_right, SurroundLayout::kTopLeft); }
    void right_set_tc() { setPreset(m_right, SurroundLayout::kTopCentre); }
    void right_set_tr() { setPreset(m_right, SurroundLayout::kTopRight); }
    void right_set_bl() { setPreset(m_right, SurroundLayout::kBottomLeft); }
    void right_set_bc() { setPreset(m_right, SurroundLayout::kBottomCentre); }
    void right_set_br() { setPreset(m_right, SurroundLayout::kBottomRight); }
    /// Lays the window out for a surround mode; a negative one is read from the console.
    void stereoModeChange(int mode);

protected slots:
    virtual void languageChange();

protected:
    /// A layout skipped while the window was hidden, as when minimised, is made up here.
    void showEvent(QShowEvent* event) override;

    PictureFrame* main_frame;
    CPopup* channel_select_popup;
    COnOffButton* prev_channel_button;
    COnOffButton* next_channel_button;
    CPopup* surround_mode_popup;
    COnOffButton* pair_button;
    COnOffButton* link_button;
    StateDisplayWidget* patt_link_display;
    Form::ButtonRow patt_link_buttons;
    CLabelDisplay* left_ch_id;
    CLabelDisplay* right_ch_id;
    CNameEditor* left_ch_name_edit;
    CNameEditor* right_ch_name_edit;

    /// Made by postInitialize.
    CValueRangeProxy* m_channelProxy = nullptr;
    CSimpleNotifier* m_pairNotifier = nullptr;

private:
    // The entries of the address table that are read, in its order.
    enum Address : int {
        kSurroundMode = 3,
        kBusAssign = 4,
        kInputNames = 5,
        kBusGroup = 6,
        kPairMode = 7,
    };

    void buildCentre();
    void connectHalves();
    void setPreset(const SurroundHalf& half, int position);
    void layOutHalf(const SurroundHalf& half, int channel, int mode, int controls);
    /// Binds a send switch to the send of `channel` to a MIX bus, counted from 0; without a bus it is disabled.
    void bindBusButton(COnOffButton* button, int channel, int bus);
    int busOfPosition(int position, int mode) const;
    int read(int entry, int channel = 0, int parameterOffset = 0) const;

    SurroundHalf m_left{"left", 4};
    SurroundHalf m_right{"right", 414};
    int m_pendingChanges = 0;
    int m_shownChannel = -1;
};
