#pragma once

#include "addons/common/forms/FormBuilders.h"
#include "addons/vx9t_selectedChannel_addon/FormImages.h"

/// One send of the shown channel. The first cell of a paired bus holds the pair's pan instead of a level.
class CSendCell : public QFrame, private Form::Builder {
    Q_OBJECT

public:
    /// `number` counts from 1.
    CSendCell(QWidget* parent, int number);

    /// The address that dial() must be bound to.
    QString dialAddress(bool pan) const;
    CDial* dial() const { return m_dial; }
    /// Dresses the cell for what its dial has been bound to.
    void showAsPan(bool pan);
    /// A send to a fixed bus has neither a level nor a choice of PRE.
    void setVariable(bool variable);

private:
    void addDial();

    int m_number;
    COnOffButton* m_preButton;
    StateDisplayWidget* m_dialBackground;
    CDial* m_dial = nullptr;
    CLabelDisplay* m_display = nullptr;
};
