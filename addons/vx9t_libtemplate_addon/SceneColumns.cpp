/*
 * Describes the cells of a scene row in one table and builds the cell objects from it. sceneCells
 * hands out the table, and makeCell turns one of its rows into a cell for a given column and
 * owner. The cell class of a row decides which of its other fields are read.
 */
#include "addons/vx9t_libtemplate_addon/SceneColumns.h"

#include "addons/vx9t_libtemplate_addon/CItemElemDate.h"
#include "addons/vx9t_libtemplate_addon/CItemElemId.h"
#include "addons/vx9t_libtemplate_addon/CItemElemMidi.h"
#include "addons/vx9t_libtemplate_addon/CItemElemPixGroup.h"
#include "addons/vx9t_libtemplate_addon/CItemElemPixNo.h"
#include "addons/vx9t_libtemplate_addon/CItemElemStringVariable.h"
#include "memapi/ValueTable.h"

namespace NSLibraryCommon {
namespace {

constexpr int kTitleLength = 16;
constexpr int kCommentLength = 32;
constexpr int kGpiOutputs = 12;

const QString kBlank = QStringLiteral("scne_bak_blank_big.png");
const QStringList kGpiImages{"scne_bak_empty.png", "scne_bak_gpi_002.png", "scne_bak_gpi_003.png",
                             "scne_bak_gpi_004.png", "scne_bak_gpi_005.png"};

// The order is tied to the header's constants: the first three rows are the common cells, and
// eleven rows stand before the GPI outputs, so these take 11 to 22. Remote and transport follow at
// 23 and 24. A row put in before the GPI cells means changing kFirstGpiCell too.
std::vector<CellRow> makeTable()
{
    std::vector<CellRow> rows{
        {CellClass::Id, "", {}},
        {CellClass::Text, "lib_title", {}, 0, kTitleLength, "[NO DATA!]"},
        {CellClass::Pix, "None;lib_protect;lib_read_only", {kBlank, "scne_bak_key.png", "scne_bak_read.png"}},
        {CellClass::PixGroup,
         "None;lib_recallsafeonoff;lib_recallorsafe",
         {kBlank, "scne_bak_safe.png", "scne_bak_recall.png"}},
        {CellClass::Link, "lib_in_patch_num;lib_in_patch_string", {}, Table::PatchEntries},
        {CellClass::Link, "lib_out_patch_num;lib_out_patch_string", {}, Table::PatchEntries},
        {CellClass::Link, "lib_ha_patch_num;lib_ha_patch_string", {}, Table::HeadAmpEntries},
        {CellClass::Text, "lib_comment", {}, 0, kCommentLength},
        {CellClass::Date, "lib_data_time", {}},
        {CellClass::Midi, "lib_midi_msg", {}, Table::MidiWords},
        {CellClass::Pix, "None;lib_tx_on", {kBlank, "scene_bak_tx.png"}, 0, 0, nullptr, true},
    };
    // The names must outlive the table, which holds only pointers.
    static const std::vector<QByteArray> gpiNames = [] {
        std::vector<QByteArray> names;
        for (int output = 0; output < kGpiOutputs; ++output)
            names.push_back("lib_gpi_" + QByteArray::number(output));
        return names;
    }();
    // The pointers are taken only now, when the list of names is complete and no longer changes.
    for (const QByteArray& name : gpiNames)
        rows.push_back({CellClass::PixNo, name.constData(), kGpiImages});
    rows.push_back({CellClass::Choice, "lib_remote;lib_remote_string", {}, Table::RemoteTargets});
    rows.push_back({CellClass::Choice, "lib_transport;lib_transport_string", {}, Table::TransportTargets});
    return rows;
}

} // namespace

std::span<const CellRow> sceneCells()
{
    // Built at the first call and kept, so the span handed out stays valid between calls.
    static const std::vector<CellRow> table = makeTable();
    return table;
}

// The caller gets a bare pointer to a new cell. Images reach only the three picture classes, the
// length and the no-data text only the text class.
CBaseListItemElem* makeCell(const CellRow& row, int column, CBaseListItem* owner, int number)
{
    const QString names = QString::fromLatin1(row.properties);
    CBaseListItemElem* cell = nullptr;
    switch (row.cellClass) {
    case CellClass::Id: {
        // By printf rules this pattern pads to three digits, so entry 7 reads 007.
        auto* id = new CItemElemId(column, owner, number, names, "%03d");
        id->setValue(number);
        return id;
    }
    case CellClass::Text:
        return new CItemElemSring(column, owner, names, row.maxLength, QString::fromLatin1(row.noDataText));
    case CellClass::Date:
        return new CItemElemDate(column, owner, names);
    case CellClass::Pix:
    case CellClass::PixGroup:
    case CellClass::PixNo: {
        CItemElemPix* pix = nullptr;
        // The group cell takes its names in two parts: "None;lib_recallsafeonoff" from sections 0
        // to 1, and "lib_recallorsafe" from section 2 on.
        if (row.cellClass == CellClass::Pix)
            pix = new CItemElemPix(column, owner, names, row.editable);
        else if (row.cellClass == CellClass::PixNo)
            pix = new CItemElemPixNo(column, owner, names);
        else
            pix = new CItemElemPixGroup(column, owner, names.section(';', 0, 1), names.section(';', 2));
        pix->setImages(row.images);
        return pix;
    }
    case CellClass::Link:
        cell = new CItemElemStringVariable(column, owner, names, 0, " - ");
        break;
    case CellClass::Midi:
        cell = new CItemElemMidi(column, owner, names);
        break;
    case CellClass::Choice:
        cell = new CItemElemStringNo(column, owner, names, false, QString());
        break;
    }
    // Link, MIDI and choice cells get here; the others have returned, so a table id in their rows
    // would have no effect.
    cell->tableId = row.tableId;
    return cell;
}

} // namespace NSLibraryCommon
