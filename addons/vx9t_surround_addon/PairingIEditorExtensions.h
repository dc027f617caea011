#pragma once

#include "addons/common/TEditorExtensions.h"
#include "addons/vx9t_surround_addon/Pairing.h"

/// "CHANNEL PAIRING": makes or breaks the pair of an even channel and the odd one after it. Openers set the
/// properties and run Execute, after which the dialog deletes itself.
class PairingIEditorExtensions : public Pairing, public TEditorExtensions {
    Q_OBJECT
    /// Either channel of the pair.
    Q_PROPERTY(int channel READ channel WRITE setChannel)
    /// The pair flag, whose channel field FE takes the channel; it may list alternatives.
    Q_PROPERTY(QString pairAddress READ pairAddress WRITE setPairAddress)
    /// Added to both channels where their names are looked up.
    Q_PROPERTY(int chNameTableOffs READ chNameTableOffs WRITE setchNameTableOffs)

public:
    explicit PairingIEditorExtensions(QWidget* parent = nullptr, const char* name = nullptr);

    int channel() const { return m_channel; }
    QString pairAddress() const { return m_pairAddress; }
    int chNameTableOffs() const { return m_nameOffset; }

    HRESULT SavePrivateData(QVariant*) override { return E_FAIL; }
    HRESULT RestorePrivateData(const QVariant*) override { return E_FAIL; }
    /// Binds nothing: Execute binds what it asks about.
    HRESULT SetMemAPI(IMemAPI* memory) override;
    HRESULT Execute() override;
    /// The dialog belongs to no add-on.
    HRESULT GetAddOn(IGenericEditorPluginInterface** out) override;

public slots:
    void setChannel(int ch) { m_channel = ch; }
    void setPairAddress(const QString& addr) { m_pairAddress = addr; }
    void setchNameTableOffs(int offset) { m_nameOffset = offset; }

private:
    void run(int16_t channel);
    QString nameOf(int channel, bool pairedNumbering);

    int m_channel = 0;
    QString m_pairAddress = "FEkInputPair/kPair";
    int m_nameOffset = 0;
    IMemAPI* m_memory = nullptr;
};
