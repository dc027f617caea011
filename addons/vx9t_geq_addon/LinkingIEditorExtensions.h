#pragma once

#include "addons/common/TPairDialogExtensions.h"
#include "addons/vx9t_geq_addon/Linking.h"

/// "GEQ LINKING": makes or breaks the link of a pair of GEQ units, 1 and 2, 3 and 4 and so on.
class LinkingIEditorExtensions : public Linking, public TPairDialogExtensions {
    Q_OBJECT
    /// Either unit of the pair, 0-11.
    Q_PROPERTY(int channel READ channel WRITE setChannel)
    /// The link, whose channel field FE takes the unit.
    Q_PROPERTY(QString address READ address WRITE setAddress)
    /// Not used by the GEQ.
    Q_PROPERTY(int chNameTableOffs READ chNameTableOffs WRITE setchNameTableOffs)

public:
    explicit LinkingIEditorExtensions(QWidget* parent = nullptr, const char* name = nullptr);

    QString address() const { return m_address; }

public slots:
    void setChannel(int ch) { m_channel = ch; }
    void setAddress(const QString& addr) { m_address = addr; }
    void setchNameTableOffs(int offset) { m_nameOffset = offset; }

private:
    void run(int16_t unit) override;
};
