#pragma once

#include "addons/vx9t_recallsafe_addon/RecallSafeSection.h"
#include "memapi/IMemAPI.h"

#include <QWidget>

#include <array>
#include <memory>

class RecallSafeBackground;

/// The form of the recall safe window: for every input channel and output bus the parts that a scene recall spares,
/// with the head amps and a panel of further safes. Each set and clear button is one undo step.
class RecallSafe : public QWidget {
    Q_OBJECT

public:
    explicit RecallSafe(QWidget* parent = nullptr, const char* name = nullptr);
    ~RecallSafe() override;

    /// Null in the form; the window's memory once it is bound.
    virtual IMemAPI* memAPI() { return nullptr; }

    /// The label texts of the rows; empty outside them.
    QString inputRowLabel(int row);
    static QString outputRowLabel(int row);
    bool isPairModeOne();

    /// Records the switches' cells as one undo step when there is a memory, then switches each.
    void setSafes(const std::vector<COnOffButton*>& safes, bool on);
    /// Binds each channel's head amp safe to the head amp that its patch reaches, or hides it.
    void rebindHeadAmpSafes(IMemAPI* memory);

public slots:
    /// Follows the patches and the pair mode, and labels the inputs. The argument is not used.
    void postInitialize(int);
    void inputCursorMoved(int column, int row);
    void outputCursorMoved(int column, int row);
    /// Once for a burst of changes, after it.
    void slotInputPatchChange();
    void slotPairModeChange();
    /// Repaint the grid: it watches one channel only. The argument is not used.
    void updateInputGrid(int);
    void updateOutputGrid(int);

protected slots:
    void languageChange();

private:
    /// The rows of the window's address table.
    enum Address { kInputPatch, kPairMode, kHeadAmpSafe, kHeadAmpUnits, kAddressEnd };

    void init();
    void addPanel();
    void addSetClearButtons();
    void addSetClearPair(const QString& prefix, const QString& suffix, const QString& image, const QRect& set,
                         std::function<void(bool)> action);
    void captionBackground();
    /// Repaints with `update` on a change of any channel's safe parts in `section`.
    void followSafeModes(IMemAPI& memory, const RecallSafeTables::SectionRow& section, void (RecallSafe::*update)(int));
    std::vector<COnOffButton*> channelHeadAmpSafes() const;

    RecallSafeBackground* m_background;
    std::unique_ptr<RecallSafeSection> m_input;
    std::unique_ptr<RecallSafeSection> m_output;
    std::vector<COnOffButton*> m_otherSafes;
    std::vector<COnOffButton*> m_portHeadAmpSafes;
    std::vector<COnOffButton*> m_inputChannelSafes;
    std::vector<COnOffButton*> m_outputChannelSafes;
    std::array<AddressTableEntry, kAddressEnd + 1> m_addresses{};
    bool m_rebindQueued = false;
};
