#pragma once

#include "console/library/EntryRecord.h"
#include "memapi/ValueTable.h"

#include <QObject>
#include <QVariant>

#include <functional>

namespace Console {

class LibraryBanks;

/// One entry of a library bank, as the editor's rows see it: every "lib_" property reads or writes the entry's
/// record. A property that an empty entry lacks reads as an invalid QVariant. GUI thread only.
class LibraryEntry : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant lib_valid READ valid WRITE ignore)
    Q_PROPERTY(QVariant lib_read_only READ readOnly WRITE ignore)
    Q_PROPERTY(QVariant lib_protect READ protect WRITE setProtect)
    Q_PROPERTY(QVariant lib_buffer READ buffer WRITE setBuffer)
    Q_PROPERTY(QVariant lib_clear READ none WRITE clear)
    Q_PROPERTY(QVariant lib_title READ title WRITE setTitle)
    Q_PROPERTY(QVariant lib_comment READ comment WRITE setComment)
    Q_PROPERTY(QVariant lib_data_time READ time WRITE ignore)
    Q_PROPERTY(QVariant lib_recallsafeonoff READ recallSafe WRITE setRecallSafe)
    Q_PROPERTY(QVariant lib_recallorsafe READ recallNotSafe WRITE setRecallNotSafe)
    Q_PROPERTY(QVariant lib_tx_on READ tx WRITE setTx)
    Q_PROPERTY(QVariant lib_gpi_0 READ gpi0 WRITE setGpi0)
    Q_PROPERTY(QVariant lib_gpi_1 READ gpi1 WRITE setGpi1)
    Q_PROPERTY(QVariant lib_gpi_2 READ gpi2 WRITE setGpi2)
    Q_PROPERTY(QVariant lib_gpi_3 READ gpi3 WRITE setGpi3)
    Q_PROPERTY(QVariant lib_gpi_4 READ gpi4 WRITE setGpi4)
    Q_PROPERTY(QVariant lib_gpi_5 READ gpi5 WRITE setGpi5)
    Q_PROPERTY(QVariant lib_gpi_6 READ gpi6 WRITE setGpi6)
    Q_PROPERTY(QVariant lib_gpi_7 READ gpi7 WRITE setGpi7)
    Q_PROPERTY(QVariant lib_gpi_8 READ gpi8 WRITE setGpi8)
    Q_PROPERTY(QVariant lib_gpi_9 READ gpi9 WRITE setGpi9)
    Q_PROPERTY(QVariant lib_gpi_10 READ gpi10 WRITE setGpi10)
    Q_PROPERTY(QVariant lib_gpi_11 READ gpi11 WRITE setGpi11)
    Q_PROPERTY(QVariant lib_in_patch_num READ inPatch WRITE setInPatch)
    Q_PROPERTY(QVariant lib_out_patch_num READ outPatch WRITE setOutPatch)
    Q_PROPERTY(QVariant lib_ha_patch_num READ headAmpPatch WRITE setHeadAmpPatch)
    Q_PROPERTY(QVariant lib_in_patch_string READ inPatchTitle WRITE ignore)
    Q_PROPERTY(QVariant lib_out_patch_string READ outPatchTitle WRITE ignore)
    Q_PROPERTY(QVariant lib_ha_patch_string READ headAmpPatchTitle WRITE ignore)
    Q_PROPERTY(QVariant lib_midi_msg READ midi WRITE setMidi)
    Q_PROPERTY(QVariant lib_remote READ remote WRITE setRemote)
    Q_PROPERTY(QVariant lib_transport READ transport WRITE setTransport)
    Q_PROPERTY(QVariant lib_remote_string READ remoteLabel WRITE ignore)
    Q_PROPERTY(QVariant lib_transport_string READ transportLabel WRITE ignore)
    Q_PROPERTY(QVariant lib_undo READ none WRITE undo)
    Q_PROPERTY(QVariant lib_has_undo READ hasUndo WRITE ignore)
    Q_PROPERTY(QVariant lib_clear_undo READ none WRITE clearUndo)
    Q_PROPERTY(QVariant lib_store READ none WRITE store)
    Q_PROPERTY(QVariant lib_recall_lib READ none WRITE recall)
    Q_PROPERTY(QVariant lib_recallstoreerr READ commandError WRITE ignore)

public:
    struct Place {
        int kind;
        int number;
        bool fileEntry;
    };

    LibraryEntry(const LibraryBanks& banks, Place place, bool readOnly, EntryRecord record = {});

    const EntryRecord& record() const { return m_record; }
    /// Takes the record as it is, forgetting undo, and reports nothing.
    void load(EntryRecord record)
    {
        m_record = std::move(record);
        m_undo.reset();
        m_recallUndo.reset();
    }

    QVariant valid() const { return m_record.valid; }
    QVariant readOnly() const { return m_readOnly; }
    QVariant buffer() const;
    void setBuffer(const QVariant& bytes);
    void clear(const QVariant&);
    QVariant time() const { return held(m_record.time); }
    QVariant midi() const;
    void setMidi(const QVariant& words);
    QVariant inPatchTitle() const { return linkTitle(m_record.inPatch, kInputPatch); }
    QVariant outPatchTitle() const { return linkTitle(m_record.outPatch, kOutputPatch); }
    QVariant headAmpPatchTitle() const { return linkTitle(m_record.headAmpPatch, kHeadAmps); }
    QVariant remoteLabel() const;
    QVariant transportLabel() const;
    void undo(const QVariant&);
    QVariant hasUndo() const { return m_undo.has_value() || m_recallUndo.has_value(); }
    void clearUndo(const QVariant&)
    {
        m_undo.reset();
        m_recallUndo.reset();
    }
    /// Takes the console's present cells of the kind, for its selected channel or unit where it has one.
    void store(const QVariant&);
    /// Gives the cells back, sparing what is recall safe; a scene also recalls the entries that it links.
    void recall(const QVariant&);
    QVariant commandError() const { return m_commandError; }
    QVariant none() const { return {}; }
    void ignore(const QVariant&) {}

    QVariant title() const { return held(text(m_record.title)); }
    void setTitle(const QVariant& v);
    QVariant comment() const { return held(text(m_record.comment)); }
    void setComment(const QVariant& v);
    QVariant protect() const { return held(m_record.protect); }
    void setProtect(const QVariant& v);
    QVariant recallSafe() const { return held(m_record.recallSafe); }
    void setRecallSafe(const QVariant& v);
    QVariant recallNotSafe() const { return held(m_record.recallNotSafe); }
    void setRecallNotSafe(const QVariant& v);
    QVariant tx() const { return held(m_record.tx); }
    void setTx(const QVariant& v);
    QVariant inPatch() const { return held(m_record.inPatch); }
    void setInPatch(const QVariant& v);
    QVariant outPatch() const { return held(m_record.outPatch); }
    void setOutPatch(const QVariant& v);
    QVariant headAmpPatch() const { return held(m_record.headAmpPatch); }
    void setHeadAmpPatch(const QVariant& v);
    QVariant remote() const { return held(m_record.remote); }
    void setRemote(const QVariant& v);
    QVariant transport() const { return held(m_record.transport); }
    void setTransport(const QVariant& v);

    QVariant gpi0() const { return gpi(0); }
    QVariant gpi1() const { return gpi(1); }
    QVariant gpi2() const { return gpi(2); }
    QVariant gpi3() const { return gpi(3); }
    QVariant gpi4() const { return gpi(4); }
    QVariant gpi5() const { return gpi(5); }
    QVariant gpi6() const { return gpi(6); }
    QVariant gpi7() const { return gpi(7); }
    QVariant gpi8() const { return gpi(8); }
    QVariant gpi9() const { return gpi(9); }
    QVariant gpi10() const { return gpi(10); }
    QVariant gpi11() const { return gpi(11); }
    void setGpi0(const QVariant& v) { setGpi(0, v); }
    void setGpi1(const QVariant& v) { setGpi(1, v); }
    void setGpi2(const QVariant& v) { setGpi(2, v); }
    void setGpi3(const QVariant& v) { setGpi(3, v); }
    void setGpi4(const QVariant& v) { setGpi(4, v); }
    void setGpi5(const QVariant& v) { setGpi(5, v); }
    void setGpi6(const QVariant& v) { setGpi(6, v); }
    void setGpi7(const QVariant& v) { setGpi(7, v); }
    void setGpi8(const QVariant& v) { setGpi(8, v); }
    void setGpi9(const QVariant& v) { setGpi(9, v); }
    void setGpi10(const QVariant& v) { setGpi(10, v); }
    void setGpi11(const QVariant& v) { setGpi(11, v); }

private:
    enum LinkKind { kInputPatch = 1, kOutputPatch = 2, kHeadAmps = 11 };

    /// The value of an entry that holds data, else null.
    template <typename Value>
    QVariant held(const Value& value) const
    {
        return m_record.valid ? QVariant::fromValue(value) : QVariant();
    }
    /// An entry's texts are never null: null stands for an empty entry.
    static QString text(const QString& field) { return field.isNull() ? QStringLiteral("") : field; }
    QVariant gpi(int output) const { return held(m_record.gpi[size_t(output)]); }
    void setGpi(int output, const QVariant& v);
    QVariant linkTitle(int link, int kind) const;

    /// Changes a copy of the record, and keeps the old one for undo when the change is allowed and takes.
    void edit(const std::function<bool(EntryRecord&)>& change);
    void replace(EntryRecord record);
    static bool setText(QString& field, const QVariant& v, int length);
    static bool setFlag(bool& field, const QVariant& v);
    static bool setLink(int& field, const QVariant& v);
    static bool setChoice(int& field, const QVariant& v, int count);
    static int choices(int tableId);
    static QString notYet() { return tr("Not available yet"); }
    /// The title of an entry that a store makes, such as "Scene 005".
    QString newTitle() const;
    /// The kinds and numbers of the entries that a recall gives, this one first.
    std::vector<std::pair<int, const EntryRecord*>> recalled() const;

    /// The cells of each kind as they were before a recall, and where they were.
    struct Before {
        int kind;
        int selection;
        std::vector<DocumentContent::Record> cells;
    };
    using Cells = std::vector<Before>;

    const LibraryBanks& m_banks;
    const int m_kind;
    const int m_number;
    const bool m_fileEntry;
    const bool m_readOnly;
    EntryRecord m_record;
    std::optional<EntryRecord> m_undo;
    std::optional<Cells> m_recallUndo;
    QString m_commandError;
};

} // namespace Console
