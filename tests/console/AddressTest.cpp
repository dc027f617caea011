/*
 * Checks how address texts turn into cells of the console's memory and how proxies connect to
 * those cells. Many tests give a Listener a text, bind it to a position with MAPI_bindChannel and
 * compare its address with that of cellOf. Others resolve texts or tables without a proxy, or go
 * over the whole catalogue. The last tests bind the root of a small tree of proxies, which reaches
 * its descendants, and watch the callbacks. First values are posted, not delivered during the
 * binding, so settle() must run before they are heard.
 */
#include "console/model/Catalogue.h"
#include "memapi/CSimpleNotifier.h"
#include "tests/console/Listener.h"
#include "tests/support/ConsoleTest.h"

#include <set>

namespace {

using ConsoleAddress = ConsoleTest;
using Address = IMemAPI::TSingleBaseAddress;

constexpr const char* kWindowAddresses[] = {
#include "tests/console/WindowAddresses.inc"
};

// The ranges of the alternatives follow one another, and the first two hex digits of each later
// one give its size. kInputEQ takes 0 to 63; 0x18 = 24 gives kMixEQ 64 to 87, 08 gives kMatrixEQ
// 88 to 95, and 04 gives kStereoEQ 96 to 99.
constexpr const char* kEqOfEveryKind = "FEkInputEQ;18FEkMixEQ;08FEkMatrixEQ;04FEkStereoEQ";
constexpr const char* kFifthBand = "FEkInputEQ;18FEkMixEQ/kEQ5G;08FEkMatrixEQ;04FEkStereoEQ/kEQ5G";

TEST_F(ConsoleAddress, BindsToTheCellThatTheGrammarNames)
{
    // The two digits before the name choose the channel. FE takes the position inside the range:
    // 95 - 88 = 7 for kMatrixEQ. FD swaps neighbours, here 6 and 7. FC adds 48 and FA adds 56, so
    // 2 gives 50 and 6 gives 62; FB and F9 add the same to the neighbour, so 2 gives 48 + 3 = 51.
    // Other digits are a fixed channel in hex: 0a is 10. After @ or # the position moves the
    // parameter instead, and 2 turns kToMatrix1Level into kToMatrix3Level.
    const struct {
        const char* text;
        int boundTo;
        const char* cell; // null when the proxy stays unconnected
        int channel = 0;
    } cases[] = {
        {kEqOfEveryKind, 63, "kInputEQ", 63},
        {kEqOfEveryKind, 64, "kMixEQ", 0},
        {kEqOfEveryKind, 95, "kMatrixEQ", 7},
        {kEqOfEveryKind, 99, "kStereoEQ", 3},
        {kEqOfEveryKind, 100, nullptr},
        {kEqOfEveryKind, -1, nullptr},
        {kFifthBand, 3, nullptr},
        {kFifthBand, 90, nullptr},
        {kFifthBand, 97, "kStereoEQ/kEQ5G", 1},
        {"FEkInputGate/kGateOn", 70, nullptr},
        {"FEkInputToMix/kMix11Level;18FE;08FE;04FE", 70, nullptr},
        {"FEkPatchInInsertInput/kPatchIn;24FEkPatchOutInsertInput/kPatchIn", 99, "kPatchOutInsertInput", 35},
        {"FEkMixEQ;", 5, "kMixEQ", 5},
        {"feKMixEQ", 5, nullptr},
        {"fekEffect/", 5, "kEffect", 5},
        {"FDkInputPan", 6, "kInputPan", 7},
        {"FDkInputPan", 7, "kInputPan", 6},
        {"FCkInputPan", 2, "kInputPan", 50},
        {"FBkInputPan", 2, "kInputPan", 51},
        {"FAkInputPan", 6, "kInputPan", 62},
        {"F9kInputPan", 6, "kInputPan", 63},
        {"0akInputOn;18FEkMixOn", 70, "kInputOn", 10},
        {"05kMixToMatrixLevel/@kToMatrix1Level", 2, "kMixToMatrixLevel/kToMatrix3Level", 5},
        {"01kStereoToMatrixLevel/#kToMatrix1Level", 7, "kStereoToMatrixLevel/kToMatrix8Level", 1},
        {"01kStereoToMatrixLevel/#kToMatrix1Level", 8, nullptr},
        {"FEkInputEQ/kNoSuchThing", 0, nullptr},
        {"FEkNoSuchThing", 0, nullptr},
        {"kInputEQ", 0, nullptr},
        {"F", 0, nullptr},
        {"", 0, nullptr},
    };
    for (const auto& [text, boundTo, cell, channel] : cases) {
        // The proxy begins with an address that names a cell, so a text that resolves to nothing
        // must also leave no earlier connection behind.
        Listener proxy("00kInputOn");
        memory().MAPI_bindChannel(&proxy, 0);
        proxy.setNamedAddress(text);
        memory().MAPI_bindChannel(&proxy, boundTo);
        EXPECT_EQ(proxy.isConnected(), cell != nullptr) << text << ' ' << boundTo;
        EXPECT_EQ(Address(proxy.address()), cell ? cellOf(memory(), cell, channel) : Address())
            << text << ' ' << boundTo;
    }
}

TEST_F(ConsoleAddress, UnresolvedAlternativesKeepTheirRanges)
{
    // Writes each alternative as channel@start+count; a channel of -1 marks one that names no
    // cell.
    const auto describe = [this](const char* text) {
        AddressList list;
        memory().MAPI_resolveNamedAddress(&list, text);
        QStringList entries;
        for (const auto& entry : list)
            entries << QString::asprintf("%d@%d+%d", entry.channel, entry.rangeStart, entry.rangeCount);
        return entries.join(' ');
    };
    EXPECT_EQ(describe(kFifthBand), "-1@0+64 0@64+24 -1@88+8 0@96+4");
    // The empty piece before the first semicolon takes no range, so the 24 positions of 18FE start
    // at 0.
    EXPECT_EQ(describe(";18FE;08FE"), "-1@0+24 -1@24+8");
    // A fixed channel still spans the 64 inputs. In 0100 the 01 is the size of the range and the
    // 00 the channel.
    EXPECT_EQ(describe("03kInputMute/kMuteAssign;0100kMuteSafeInput/kMuteSafeOn"), "3@0+64 0@64+1");
}

TEST_F(ConsoleAddress, EveryAddressOfTheWindowsReachesEachOfItsAlternatives)
{
    for (const QString text : kWindowAddresses) {
        Listener proxy(text);
        memory().MAPI_bindChannel(&proxy, 0);
        const AddressList list = proxy.addressList();
        const QStringList parts = text.split(';', Qt::SkipEmptyParts);
        ASSERT_EQ(list.size(), parts.size()) << qPrintable(text);

        for (int n = 0; n < parts.size(); ++n) {
            // Strips the channel digits, and from later alternatives the range digits too:
            // 18FEkMixEQ leaves kMixEQ.
            const QByteArray name = parts[n].sliced(n == 0 ? 2 : 4).toLatin1();
            // Where another alternative names a parameter, one without it resolves to no cell,
            // like kInputEQ in kFifthBand.
            if (parts.size() > 1 && !name.contains('/') && text.contains('/'))
                continue;
            // With FE the last position of the range must reach the last channel: a range of 24
            // that starts at 64 is bound at 87 and expects channel 23.
            const int last = text.startsWith("FE") ? list[n].rangeCount - 1 : 0;
            memory().MAPI_bindChannel(&proxy, list[n].rangeStart + last);
            const Address bound = text.startsWith('F') ? proxy.address() : list[n];
            EXPECT_EQ(bound, cellOf(memory(), name, text.startsWith("FE") ? last : bound.channel)) << qPrintable(text);
            EXPECT_TRUE(Console::catalogue().contains({bound.element, bound.parameter, bound.channel}))
                << qPrintable(text);
        }
    }
}

TEST_F(ConsoleAddress, NamesHaveTheNumbersThatWindowsUseAsLiterals)
{
    const struct {
        const char* name;
        int element;
        int parameter;
    } cases[] = {
        {"kInputGate/kGateRange", 41, 9},
        {"kInputHPF/kEQHPFFreq", 46, 1},
        {"kInputEQ/kEQ1Q", 47, 8},
        {"kMixEQ/kEQ5Type", 66, 23},
        {"kMatrixEQ/kEQ4G", 85, 22},
        {"kStereoEQ/kEQ8G", 99, 42},
        {"kMixGroup", 73, 0},
        {"kStereoDCA", 107, 0},
        {"kGEQ/kGEQGain31", 113, 34},
        {"kEffect/kEffectParam1", 114, 11},
        {"kPatchInInput", 121, 0},
        {"kPatchOutD2trSrc", 133, 0},
        {"kNameInputChannel", 127, 0},
        {"kSetupKW612", 160, 0},
        {"kSetupTCEvent/kTCEventSceneNumber", 236, 1},
        {"kBackupKeySelect/kKeySelectEQUpper", 270, 47},
        {"kBackupLibrary/kLibEditFlag", 285, 2},
    };
    for (const auto& [name, element, parameter] : cases)
        EXPECT_EQ(cellOf(memory(), name), (Address{int16_t(element), 0, int16_t(parameter)})) << name;
    // These pairs are tied by distance, not by number: each level element lies a fixed step after
    // its partner.
    EXPECT_EQ(cellOf(memory(), "kMixToMatrixLevel").element - 2, cellOf(memory(), "kMixToMatrixOn").element);
    EXPECT_EQ(cellOf(memory(), "kStereoToMatrixLevel").element - 1, cellOf(memory(), "kStereoToMatrixPre").element);

    // The call gets no count, so an empty entry ends the table. One bad name makes the result
    // E_FAIL and leaves -1 in its entry, but the entries after it are still resolved.
    AddressTableEntry table[] = {{"kGEQ/kNoSuchThing"}, {"kGEQ"}, {}};
    EXPECT_EQ(memory().MAPI_resolveAddressTable(table), E_FAIL);
    EXPECT_EQ(table[0].element, -1);
    EXPECT_EQ(table[1].element, 113);
}

TEST_F(ConsoleAddress, NoNameIsUsedTwiceAndEveryDefaultIsInItsRange)
{
    std::set<QString> names;
    for (const Console::Element& element : Console::catalogue().elements()) {
        for (const Console::Parameter& parameter : element.parameters) {
            const QString name = element.name + '/' + parameter.name;
            EXPECT_TRUE(names.insert(name).second) << qPrintable(name);
            for (int channel = 0; channel < element.channels; ++channel) {
                const int value = parameter.type.defaultFor(channel);
                // A type that hands its default back unchanged has it in range. Each channel is
                // tried, as defaults may differ between them.
                EXPECT_EQ(parameter.type.accept(value), value) << qPrintable(name);
            }
        }
    }
}

TEST_F(ConsoleAddress, FirstValuesArePostedChildrenFirstAndRebindingLeavesTheOldCell)
{
    Listener root("FEkInputOn");
    Listener child("FEkInputOn", &root);
    Listener unresolved("FEkNoSuchThing", &root);
    QString order;
    root.onProcess = [&] { order += "root "; };
    child.onProcess = [&] { order += "child "; };

    memory().MAPI_bindChannel(&root, 1);
    // The binding has only queued the first values; no callback may run inside it.
    EXPECT_EQ(order, "");
    settle();
    EXPECT_EQ(order, "child root ");
    EXPECT_EQ(unresolved.calls, 0);
    // A proxy whose text names nothing still learns which memory it belongs to.
    EXPECT_EQ(unresolved.memAPI(), &memory());

    bind(root, 2);
    set("kInputOn", 1, 0);
    // One call came from each binding. The write to channel 1, which the child has left, must add
    // none.
    EXPECT_EQ(child.calls, 2);
    set("kInputOn", 2, 0);
    EXPECT_EQ(child.calls, 3);
}

TEST_F(ConsoleAddress, ProxiesMayDeleteAndBindOthersWhileTheyConnect)
{
    // The proxies are freed with root, their parent; victim is deleted earlier and leaves the tree
    // by itself.
    QObject root;
    auto* first = new Listener("FEkInputOn", &root);
    auto* victim = new Listener("FEkInputOn", &root);
    auto* leaving = new Listener("FEkInputOn", &root);
    Listener* made = nullptr;
    // Runs in the middle of root's binding: a sibling vanishes and a new one appears, already
    // bound to 7. The walk over the children must neither touch the deleted one nor bind the new
    // one again to 3.
    first->onConnect = [&] {
        delete victim;
        made = new Listener("FEkMixOn", &root);
        memory().MAPI_bindChannel(made, 7);
    };
    auto* inner = new Listener("FEkInputOn", leaving);
    // Here a child changes the address of its own parent during the binding, and the parent must
    // end at the new cell.
    inner->onConnect = [leaving] { leaving->setNamedAddress("FEkInputPan"); };

    bind(root, 3);
    EXPECT_EQ(made->channel, 7);
    EXPECT_EQ(made->calls, 1);
    EXPECT_EQ(Address(leaving->address()), cellOf(memory(), "kInputPan", 3));
}

TEST_F(ConsoleAddress, OnlyANotifierKeepsANumericAddress)
{
    const Address fader = cellOf(memory(), "kMixFader", 2);
    QObject root;
    CSimpleNotifier notifier(&root);
    Listener other({}, &root);
    // Both proxies get the same address in numbers, without a text. After the binding the notifier
    // reports a value, while the plain Listener is not ready.
    notifier.setMemAPIaddress(fader.element, fader.parameter, fader.channel);
    other.setMemAPIaddress(fader.element, fader.parameter, fader.channel);
    int heard = 0;
    QObject::connect(&notifier, &CSimpleNotifier::valueChanged, [&](int value) { heard = value; });

    bind(root, 9);
    EXPECT_EQ(heard, 823);
    EXPECT_FALSE(other.memAPIReady());
}

} // namespace
