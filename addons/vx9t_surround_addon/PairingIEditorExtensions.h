#pragma once

#include "addons/common/TPairDialogExtensions.h"
#include "addons/vx9t_surround_addon/Pairing.h"

/// "CHANNEL PAIRING": makes or breaks the pair of an even channel and the odd one after it.
class PairingIEditorExtensions : public Pairing, public TPairDialogExtensions {
    Q_OBJECT
    /// Either channel of the pair.
    Q_PROPERTY(int channel READ channel WRITE setChannel)
    /// The pair flag, whose channel field FE takes the channel; it may list alternatives.
    Q_PROPERTY(QString pairAddress READ pairAddress WRITE setPairAddress)
    /// Added to both channels where their names are looked up.
    Q_PROPERTY(int chNameTableOffs READ chNameTableOffs WRITE setchNameTableOffs)

public:
    explicit PairingIEditorExtensions(QWidget* parent = nullptr, const char* name = nullptr);

    QString pairAddress() const { return m_address; }

public slots:
    void setChannel(int ch) { m_channel = ch; }
    void setPairAddress(const QString& addr) { m_address = addr; }
    void setchNameTableOffs(int offset) { m_nameOffset = offset; }

private:
    void run(int16_t channel) override;
    QString nameOf(int channel, bool pairedNumbering);
};
