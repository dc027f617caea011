#pragma once

#include "addons/common/FollowCell.h"
#include "addons/common/forms/FormBuilders.h"
#include "addons/vx9t_selectedChannel_addon/ChannelKind.h"
#include "addons/vx9t_selectedChannel_addon/FormImages.h"

#include <array>
#include <optional>
#include <vector>

class C48VDial;
class CFader;
class CNameEditor;
class CSearchablePopup;
class CSection;
class CSendCell;
class CValueRangeProxy;

/// The form that edits every parameter of one channel, of any kind. Its controls have one alternative of their
/// address for each kind, so showing another channel is one rebinding and a few corrections.
///
/// Each section is built, and its slots are defined, in a file of its own under sections/.
class selectedChannel : public QWidget, protected Form::Builder {
    Q_OBJECT

public:
    explicit selectedChannel(QWidget* parent = nullptr, const char* name = nullptr);

    virtual IMemAPI* memAPI() const { return nullptr; }
    /// A locked view keeps its own channel, apart from the console's selection.
    virtual bool isLocked() const { return false; }

    /// A ChannelKind, or 0.
    static int channelKind(unsigned index) { return kindRangeOf(int(index)).kind; }
    /// The button of the pair that send `sendNumber` (1, 3, 5 ...) begins, and the reverse; null and -1 for none.
    COnOffButton* pairButton(int sendNumber) const;
    int pairIndexOf(QObject* button) const;

public slots:
    void languageChange();
    /// Makes the notifiers and confirmations, once the form has been bound.
    void postInitialize(int unused);
    /// Any number of calls ahead of the event loop lead to one perform_channelChange().
    void handle_channelChanged(int index);
    void perform_channelChange();

    // Channel
    void handle_pair_mode_change(int pairMode);
    void handle_pairModeChange(int pairFlag);
    /// Shows what depends on how the inputs are numbered, and returns whether the channel is paired.
    bool pairModeUpdate();

    // Input and patch
    void haGainEnabledChange(bool on);
    void handle_popupListsCreated(CPopup* popup);
    void syncIOLabel(bool inputSide);

    // Gate and compressor
    void handleGateMeterOnOff(int on);
    void filterModeChanged(int type);
    void handleCompMeterOnOff(int on);
    void compModeChanged(int type);

    // EQ
    void setEightBand(bool upper);
    void upperModeChanged(int upper);
    void upperEQTypeChanged(int unused);
    void lowerEQTypeChanged(int unused);
    void eqShelfLowEnabled(int shelf);
    void eqShelfHighEnabled(int shelf);
    void resetEQ();

    // Pan
    void setPan(bool shown);
    void setBalance(bool shown);

    // Groups
    void DCAMuteGroupChanged(int bits);
    void MuteGroupChanged(int bits);
    void syncDCAGroup();
    void syncMuteGroup();

    // Sends
    void OnWidgetCreated(QWidget* cell);
    void OnPairCreated(QWidget* button);
    void busModeChanged(int unused);
    void syncMixPairs();

protected:
    void paintEvent(QPaintEvent* event) override;

    /// The channel that the controls are bound to, which lags behind m_channelProxy by one event; -1 at first.
    int shownChannel() const { return m_shownChannel; }
    int shownKind() const { return channelKind(m_shownChannel); }

    /// Null until postInitialize().
    CValueRangeProxy* m_channelProxy = nullptr;
    COnOffButton* m_pairButton = nullptr;
    COnOffButton* m_channelLibraryButton = nullptr;
    COnOffButton* m_gateLibraryButton = nullptr;
    COnOffButton* m_compLibraryButton = nullptr;
    COnOffButton* m_eqLibraryButton = nullptr;

private:
    /// A widget that is shown, or enabled, for some kinds of channel only.
    struct KindRule {
        QWidget* widget;
        int kinds;
    };

    /// The dials of one band, and for the outermost bands the buttons that choose its shape.
    struct EqBand {
        Form::DialCell q, frequency, gain;
        COnOffButton* shelf = nullptr;
        COnOffButton* filter = nullptr;
    };

    struct AssignGroup {
        Form::ButtonRow buttons{};
        CSimpleNotifier* notifier = nullptr;
    };

    /// How a MIX takes its sends. The first two are values of the console's bus type.
    enum BusMode : int { kVariableBus = 0, kFixedBus = 1, kSurroundBus = 2 };

    void init();
    CSection* addSection(const char* name, const QRect& place, const QString& title, const QColor& accent,
                         int kinds = kAllKinds);
    void showFor(int kinds, std::initializer_list<QWidget*> widgets);
    void enableFor(int kinds, std::initializer_list<QWidget*> widgets);
    /// Calls `report` with the parameter's value. With a channel of -1 it waits for the next channel change.
    template <typename Report>
    CSimpleNotifier* watch(const QString& address, int channel, Report report)
    {
        return followCell(this, *memAPI(), address, channel, report);
    }
    int read(const QString& address, int index = 0) const;
    void rebindControl(TMemProxy* control, const QString& address);
    void cancelPopups();
    void endUserInput();

    void buildChannel();
    void connectChannel();
    void showChannelName();
    void fillKeyInLabels(CPopup* popup, int channel, bool pairMode);

    void buildHeadAmp();
    void buildInputStage();

    void buildPatch();
    void buildInsert();
    void buildDirectOut();
    CSearchablePopup* makeSearchable(CPopup* popup);
    void connectPatches();
    void showPatches();

    void buildGate();
    void buildKeyFilter(QWidget* section);
    /// The dynamics' displays show their values and take no typed numbers.
    static void showValuesOnly(const std::vector<Form::DialCell>& cells);
    void buildCompressor();

    void buildEqualiser();
    void buildEqBands(QWidget* section);
    void buildEqLinks(QWidget* section);
    void connectEqualiser();
    int eqUpperHalf() const;
    void updateEightBand(bool eightBandChannel);
    void showBandType(int strip, const char* filterName);

    void buildDelay();
    void buildRouting();
    void buildPan();
    void addressBalance();
    void buildFader();
    void showFaderCap();

    void buildGroups();
    void createDCANotifier(IMemAPI* memory);
    void createMuteNotifier(IMemAPI* memory);
    void writeAssignment(const AssignGroup& group);

    void buildSends();
    void buildSendPoints();
    void connectSends();
    void updateMixPoint(int kind);
    void drawAbsentSends(QPainter& painter) const;
    int busPreMode(int bus) const;
    void updatePreButtons(int kind);
    void enablePreButtons(int index, bool enable);

    int m_shownChannel = -1;
    int m_deferredChanges = 0;
    QPixmap m_background;
    std::vector<CSection*> m_sections;
    std::vector<KindRule> m_showRules;
    std::vector<KindRule> m_enableRules;

    COnOffButton* m_previousButton = nullptr;
    COnOffButton* m_nextButton = nullptr;
    CPopup* m_channelPopup = nullptr;
    QLabel* m_channelLabel = nullptr;
    CNameEditor* m_nameEditor = nullptr;

    QLabel* m_headAmpBackground = nullptr;
    C48VDial* m_headAmpDial = nullptr;
    CLabelDisplay* m_headAmpDisplay = nullptr;

    StateDisplayWidget* m_patchLabel = nullptr;
    CPopup* m_inputPatch = nullptr;
    CPopup* m_insertPosition = nullptr;
    CSearchablePopup* m_mixPatch = nullptr;
    CSearchablePopup* m_outputPatch = nullptr;
    CSearchablePopup* m_directOut = nullptr;
    CSearchablePopup* m_inputInsertOut = nullptr;
    CSearchablePopup* m_outputInsertOut = nullptr;
    CSearchablePopup* m_insertIn = nullptr;

    CPopup* m_gateSource = nullptr;
    COnOffButton* m_gateCue = nullptr;
    CMeter* m_gateMeter = nullptr;
    Form::DialCell m_keyFilterQ;

    CPopup* m_compSource = nullptr;
    CMeter* m_compMeter = nullptr;
    CDial* m_compKnee = nullptr;
    CDial* m_compGain = nullptr;
    StateDisplayWidget* m_kneeCaption = nullptr;

    std::array<EqBand, 4> m_eqBands;
    StateDisplayWidget* m_upperBandNumbers = nullptr;

    QFrame* m_panGroup = nullptr;
    QFrame* m_balanceGroup = nullptr;
    Form::DialCell m_balance;
    CFader* m_fader = nullptr;

    AssignGroup m_dca;
    AssignGroup m_mute;

    std::vector<CSendCell*> m_sendCells;
    std::vector<COnOffButton*> m_sendPairButtons;
    /// Whether each pair of sends is shown as paired, since the shown channel's sends were last all bound.
    std::vector<std::optional<bool>> m_sendPairsShown;

    /// Binds the sends of the pairs whose pairing differs from what they show, or of every pair.
    void syncMixPairs(bool everyPair);
    /// Each pair's flag is watched, and a window's first values bring all of them at once.
    void syncChangedMixPairs() { syncMixPairs(false); }
    CSection* m_sendsSection = nullptr;
    StateDisplayWidget* m_sendsTitle = nullptr;
    StateDisplayWidget* m_prePostPoint = nullptr;
};
