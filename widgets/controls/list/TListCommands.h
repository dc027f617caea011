#pragma once

#include "widgets/controls/list/CListWidgeItem.h"

#include <QPointer>

#include <array>

class COnOffButton;

/// The library commands on the selected rows of a list, and the five buttons that show which of them can run.
/// Questions run an event loop, in which the list, and with it this object, may be destroyed.
class VX9T_EXPORT TListCommands {
public:
    enum Button { kStore, kRecall, kClear, kUndo, kProtect, kButtonCount };

    explicit TListCommands(CListWidge& list) : m_list(list) {}

    /// Disables the button at once.
    void attach(Button role, COnOffButton* button);
    void setDoRecall(bool allowed) { m_recallAllowed = allowed; }
    void updateButtons();
    void disableAllButtons();

    void store();
    void recall();
    void clear();
    void clearAll();
    void protect();

    /// False when the row has no memory, or the memory no preferences.
    static bool getPreference(int id, CListWidgeItem& row);
    static bool confirm(QWidget& parent, const QString& question);
    static QString storeQuestion(CListWidgeItem& row);

private:
    void showState(Button role, bool enabled, bool on);

    CListWidge& m_list;
    std::array<QPointer<COnOffButton>, kButtonCount> m_buttons;
    bool m_recallAllowed = true;
};
