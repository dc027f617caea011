#pragma once

#include "utilities/TDocuSaveLoad.h"

#include <QObject>

class StdIMemAPI;

namespace Console {

/// The object behind IMemAPI::MAPI_qself: the console's signals, its dirty flag, and the document as a file of its own.
class ConsoleDocument : public QObject, public NS_Utilities::TDocuSaveLoad {
    Q_OBJECT

public:
    explicit ConsoleDocument(StdIMemAPI& memory);

    QString DSL_documentTitle() override { return DSL_documentName(); }
    void DSL_reserved() override {}
    HRESULT DSL_write(QDataStream& stream, int typeIndex) override;
    HRESULT DSL_read(QDataStream& stream, int typeIndex) override;
    HRESULT DSL_loadTest(QDataStream& stream, int typeIndex) override;
    /// Nothing to do: reading replaces every value.
    void DSL_clearDocument(int) override {}
    void DSL_documentLoaded(const QString& path) override;
    const char* DSL_applicationName() override { return "VX9T Editor"; }
    /// Raises the dirty flag, and tells of it when it was down. Any thread, under the memory lock.
    void markDirty();

signals:
    /// Follows every change of the online word: true while the editor edits online and the desk answers. A desk
    /// that has gone takes the editor offline, as switching online editing off does.
    void onlineChanged(bool online);
    void frequentServiceEvent();
    void libAttrChanged(int kind, int number, int attribute);
    /// The flag was down and an edit raised it. Whoever lowers it again, as a save does, knows it.
    void madeDirty();

public slots:
    void toggleBlinkOnOffState();

private:
    StdIMemAPI& m_memory;
};

} // namespace Console
