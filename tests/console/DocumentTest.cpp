/*
 * Saves shows to byte arrays, loads them back and checks what a load changes, refuses and resets.
 * Documents come from three sources: a second console whose state is saved, records written
 * directly by documentOf(), and bodies that sealed() wraps with a correct length and checksum. The
 * last kind gets past the checksum, so that the reading of the body itself is tested. Two rules
 * return throughout: a refused document leaves the memory as it was, and an accepted one replaces
 * its stored state whole, undo steps and dirty mark included.
 */
#include "console/model/DocumentFormat.h"
#include "memapi/CSimpleNotifier.h"
#include "tests/console/Cells.h"
#include "tests/console/Listener.h"
#include "utilities/TDocuSaveLoad.h"

#include <QCryptographicHash>
#include <QSignalSpy>
#include <QtEndian>

#include <numeric>

namespace {

using Records = std::vector<Console::DocumentContent::Record>;

QByteArray save(IMemAPI& memory)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    EXPECT_EQ(memory.MAPI_saveViaStream(stream), S_OK);
    return bytes;
}

HRESULT load(IMemAPI& memory, const QByteArray& bytes)
{
    QDataStream stream(bytes);
    return memory.MAPI_loadViaStream(stream);
}

// Writes records alone; the layout and the library entries stay empty.
QByteArray documentOf(const Records& records)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    Console::writeDocument(stream, {records, {}, {}});
    return bytes;
}

/// A document whose checksum is right, whatever its body.
QByteArray sealed(const QByteArray& body)
{
    QByteArray length(4, 0);
    qToBigEndian(quint32(body.size()), length.data());
    // Eight bytes of signature, four of big-endian length, the body and a SHA-256 of 32 bytes. The
    // tests below cut off 12 bytes in front and 32 at the end to get back to the body.
    return "VX9TDOC2" + length + body + QCryptographicHash::hash(body, QCryptographicHash::Sha256);
}

class ConsoleDocumentTest : public ConsoleTest {
protected:
    // The document interface is reached by a cast across from the QObject. As a cast to a
    // reference it throws if the object does not offer that interface.
    bool isDirty() { return dynamic_cast<NS_Utilities::TDocuSaveLoad&>(*memory().MAPI_qself()).DSL_documentDirty(); }
};

TEST_F(ConsoleDocumentTest, EveryCellSurvivesSavingAndLoading)
{
    const std::vector defaults = storedValues(memory());
    const auto author = ComPtr<IMemAPI>::query(ComPtr<IUnknown>::adopt(MemAPI_Factory()).get());
    changeEveryCell(*author);
    const std::vector changed = storedValues(*author);
    // Counts the positions at which both lists agree: {1, 2, 3} against {1, 0, 3} gives 2.
    const auto same =
        std::inner_product(changed.begin(), changed.end(), defaults.begin(), 0, std::plus(), std::equal_to());
    // Fewer than one cell in twenty may still have its default, or a load that did nothing could
    // pass for a good one.
    EXPECT_LT(same, int(changed.size()) / 20);

    Listener window("05kMixFader");
    bind(window);
    ASSERT_EQ(load(memory(), save(*author)), S_OK);
    settle();
    EXPECT_TRUE(storedValues(memory()) == changed);
    // One call for binding and one for the load. A third would mean that the load announced the
    // cell more than once.
    EXPECT_EQ(window.calls, 2);
    for (int unit = 0; unit < 8; ++unit) {
        // These views are not compared with the saved list but with what the author's console
        // shows, so they must follow the loaded patches.
        for (const char* view : {"kBackupEffectSrc/kEffectIn1", "kBackupEffectDst/kEffectOut2"})
            EXPECT_EQ(get(view, unit), readValue(*author, cellOf(*author, view, unit))) << view;
    }
}

TEST_F(ConsoleDocumentTest, ADamagedDocumentIsRefusedAndChangesNothing)
{
    const QByteArray good = documentOf({{"kInputFader", "kFader", {1, 2, 3}}, {"kMixOn", "kChannelOn", {0}}});
    set("kInputFader", 1, 700);
    const QByteArray before = save(memory());

    // Cuts the document at every length and damages every byte in three ways, so signature,
    // length, body and checksum are all hit.
    for (int at = 0; at < good.size(); ++at) {
        EXPECT_EQ(load(memory(), good.first(at)), E_FAIL) << "cut at " << at;
        for (const int flip : {0x01, 0x80, 0xFF}) {
            QByteArray damaged = good;
            damaged[at] = char(damaged[at] ^ flip);
            EXPECT_EQ(load(memory(), damaged), E_FAIL) << "flipped at " << at;
        }
    }
    const QByteArray body = good.sliced(12, good.size() - 12 - 32);
    // The checksum is right in these two, so the reader of the body has to notice the missing byte
    // and the four surplus ones by itself.
    EXPECT_EQ(load(memory(), sealed(body.chopped(1))), E_FAIL);
    EXPECT_EQ(load(memory(), sealed(body + "\x7F\xFF\xFF\xFF")), E_FAIL);
    // Compares whole saved shows, which also covers cells that the document did not name.
    EXPECT_EQ(save(memory()), before);
    // The mark comes from the edit before the loop; a refused load must not clear it.
    EXPECT_TRUE(isDirty());

    // The same body loads when sealed unchanged, so the two refusals above were not caused by
    // sealed() itself.
    EXPECT_EQ(load(memory(), sealed(body)), S_OK);
    EXPECT_EQ(get("kInputFader", 1), 2);
}

TEST_F(ConsoleDocumentTest, ADocumentOfAnotherCatalogueLoadsByName)
{
    set("kMixFader", 0, 1);
    set("kSetupCueMix", 0, 1);
    // The records differ from the catalogue on purpose: a gain stands before its limit type, some
    // lists are too short, one is too long, and one element is unknown. None of this may refuse
    // the document.
    ASSERT_EQ(load(memory(), documentOf({
                                 {"kGEQ", "kGEQGain2", {-240, -240}},
                                 {"kGEQ", "kGEQLimitType", {3}},
                                 {"kEffect", "kEffectType", {53}},
                                 {"kMatrixOn", "kChannelOn", std::vector(20, 0)},
                                 {"kStereoFader", "kFader", {5}},
                                 {"kSetupCueMix", "kCueOn", {0}},
                                 {"kFromTheFuture", "kFader", {1}},
                             })),
              S_OK);
    EXPECT_EQ(get("kGEQ/kGEQGain2", 0), -240) << "the limit is set first";
    // The limit type has a value for channel 0 alone. Channel 1 keeps the default limit, which
    // stops -240 at -150.
    EXPECT_EQ(get("kGEQ/kGEQGain2", 1), -150) << "clamped";
    EXPECT_EQ(get("kEffect/kEffectParam2"), 180) << "the default of the loaded type";
    EXPECT_EQ(get("kMatrixOn", 7), 0);
    // One value was given for the stereo fader. An ordinary write to one side would also set the
    // other, but here channel 1 gets its default.
    EXPECT_EQ(get("kStereoFader", 1), 823) << "the rules between parameters do not apply";
    // It was set to 1 before the load and has no record, so it returns to its default.
    EXPECT_EQ(get("kMixFader"), 823);
    EXPECT_EQ(get("kSetupCueMix"), 1) << "transient";
}

TEST_F(ConsoleDocumentTest, OnlyStoredDataDirtiesAndALoadStartsAfresh)
{
    set("kSetupCueMix", 0, 1);
    set("kMixOn", 0, 7);
    // Neither write counts: the first goes to a transient cell, and the 7 of the second is clamped
    // back to the value the cell already has.
    EXPECT_FALSE(isDirty());
    const QByteArray clean = save(memory());

    const auto notifier = memory().MAPI_fsNotifier(nullptr);
    memory().MAPI_save4undo(notifier);
    set("kSetupSampleRate", 0, 0);
    EXPECT_TRUE(isDirty());

    load(memory(), clean);
    EXPECT_FALSE(isDirty());
    // The step saved before the load belongs to the old show and must be gone.
    EXPECT_EQ(memory().MAPI_performUndoRedo(false), E_FAIL);
}

TEST_F(ConsoleDocumentTest, AnEditOfACleanShowIsToldOfOnce)
{
    const auto store = [this](int number) {
        QObject* scene = nullptr;
        ASSERT_EQ(memory().MAPI_libraryObject(0, short(number), &scene, nullptr, false, 0), S_OK);
        scene->setProperty("lib_store", 1);
    };
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"cells", [&] { set("kInputFader", 3, 100), set("kInputFader", 4, 100); }},
        {"library entries", [&] { store(6), store(7); }},
    };
    const QByteArray clean = save(memory());
    for (const auto& [what, edit] : edits) {
        // Loading the clean show resets the mark for each case. The spy is created afterwards, so
        // it does not hear the load.
        ASSERT_EQ(load(memory(), clean), S_OK);
        const QSignalSpy told(memory().MAPI_qself(), SIGNAL(madeDirty()));
        edit();
        EXPECT_TRUE(isDirty()) << what;
        EXPECT_EQ(told.size(), 1) << what;
    }
}

TEST_F(ConsoleDocumentTest, TheInternalLibrariesTravelWithTheShowWholeOrNotAtAll)
{
    const auto entry = [](IMemAPI& memory, int kind, int number) {
        QObject* object = nullptr;
        memory.MAPI_libraryObject(kind, short(number), &object, nullptr, false, 0);
        return object;
    };
    const auto author = ComPtr<IMemAPI>::query(ComPtr<IUnknown>::adopt(MemAPI_Factory()).get());
    entry(*author, 0, 5)->setProperty("lib_store", 1);
    entry(*author, 0, 5)->setProperty("lib_comment", "loud");
    entry(*author, 7, 3)->setProperty("lib_store", 1);
    EXPECT_TRUE(dynamic_cast<NS_Utilities::TDocuSaveLoad&>(*author->MAPI_qself()).DSL_documentDirty());
    // An entry that the loaded show does not contain. It has to survive the refused load and
    // vanish with the accepted one.
    entry(memory(), 2, 9)->setProperty("lib_store", 1);
    const QByteArray show = save(*author);

    // A damaged entry refuses the show.
    QByteArray damaged;
    QDataStream stream(&damaged, QIODevice::WriteOnly);
    Console::writeDocument(stream, {{}, {}, {{0, 5, "\xFF\x01"}}});
    EXPECT_EQ(load(memory(), damaged), E_FAIL);
    EXPECT_TRUE(entry(memory(), 2, 9)->property("lib_valid").toBool());

    ASSERT_EQ(load(memory(), show), S_OK);
    EXPECT_EQ(entry(memory(), 0, 5)->property("lib_comment"), "loud");
    // Stored without a title of its own, so it travels with the default title, made from its kind
    // and number.
    EXPECT_EQ(entry(memory(), 7, 3)->property("lib_title"), "Gate 003");
    EXPECT_FALSE(entry(memory(), 2, 9)->property("lib_valid").toBool()) << "a load replaces the banks whole";

    // A show of the first version has no count of library entries after its layout, which here is null.
    const QByteArray body = documentOf({{"kInputFader", "kFader", {1, 2}}}).sliced(12).chopped(32);
    // Drops bytes 4 to 7 of the body, which hold the count of library entries. The four bytes
    // before them are the null layout, and the records follow.
    const QByteArray firstBody = body.first(4) + body.sliced(8);
    QByteArray length(4, 0);
    qToBigEndian(quint32(firstBody.size()), length.data());
    ASSERT_EQ(load(memory(),
                   "VX9TDOC1" + length + firstBody + QCryptographicHash::hash(firstBody, QCryptographicHash::Sha256)),
              S_OK);
    EXPECT_EQ(get("kInputFader", 1), 2);
    // A show without library entries still replaces the banks, so the entry of the previous show
    // goes, while the preset at number 0 stays.
    EXPECT_FALSE(entry(memory(), 0, 5)->property("lib_valid").toBool());
    EXPECT_EQ(entry(memory(), 0, 0)->property("lib_title"), "Initial Data");
}

} // namespace
