#pragma once

#include "addons/common/TEditorExtensions.h"
#include "addons/vx9t_geq_addon/Linking.h"

/// "GEQ LINKING": makes or breaks the link of a pair of GEQ units, 1 and 2, 3 and 4 and so on. The opener sets the
/// properties and runs Execute, after which the dialog deletes itself.
class LinkingIEditorExtensions : public Linking, public TEditorExtensions {
    Q_OBJECT
    /// Either unit of the pair, 0-11.
    Q_PROPERTY(int channel READ channel WRITE setChannel)
    /// The link, whose channel field FE takes the unit.
    Q_PROPERTY(QString address READ address WRITE setAddress)
    /// Not used by the GEQ.
    Q_PROPERTY(int chNameTableOffs READ chNameTableOffs WRITE setchNameTableOffs)

public:
    explicit LinkingIEditorExtensions(QWidget* parent = nullptr, const char* name = nullptr);

    int channel() const { return m_channel; }
    QString address() const { return m_address; }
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
    void setAddress(const QString& addr) { m_address = addr; }
    void setchNameTableOffs(int offset) { m_nameOffset = offset; }

private:
    void run(int16_t unit);

    int m_channel = 0;
    QString m_address = "FEkGEQ/kGEQLink";
    int m_nameOffset = 0;
    IMemAPI* m_memory = nullptr;
};
