/*
 * Feeds damaged documents, window layouts, preferences, parameter addresses and MIDI messages to a
 * running session, and checks that they are refused without a trace or leave only usable state.
 * The helpers build intact input, Chance damages it, and documentOf() can put fitting lengths and
 * a checksum around a damaged body, so that the damage reaches the readers behind the checksum. As
 * the damage is random, the checks state rules that hold for whatever comes, such as memory that
 * is unchanged or within its ranges.
 */
#include "console/model/Catalogue.h"
#include "console/model/DocumentFormat.h"
#include "interfaces/IPrefsQuery.h"
#include "memapi/TMemProxy.h"
#include "tests/stress/StressTest.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QMdiArea>
#include <QtEndian>

using namespace Console;

namespace {

const QString kSelectedChannel = "Windows/Selected Channel/Main View";
const QString kLockedChannel = "Windows/Selected Channel/Additional View";

// docs/console.md gives the parts of a document.
constexpr QByteArrayView kDocumentMark = "VX9TDOC2";
// The mark's eight bytes and the four of the body's length. The checksum is a SHA-256 of the body
// alone.
constexpr int kHeadBytes = 12;
constexpr int kChecksumBytes = 32;

// Puts a big-endian length of four bytes in front, the form in which QDataStream stores a
// QByteArray.
QByteArray withLength(const QByteArray& bytes)
{
    const quint32_be length(bytes.size());
    return QByteArray(reinterpret_cast<const char*>(&length), sizeof length) + bytes;
}

/// A body's count of library entries after its layout.
const QByteArray kNoLibraries(4, 0);

/// The editor's stream around a body, with lengths and a checksum that fit.
QByteArray documentOf(const QByteArray& body)
{
    return withLength(kDocumentMark.toByteArray() + withLength(body) +
                      QCryptographicHash::hash(body, QCryptographicHash::Sha256));
}

// Gives the stored parameters a value in each channel, and sets no layout. Head and checksum are
// cut off, since documentOf() makes new ones, also for a body damaged in between.
QByteArray randomBody(Chance& chance)
{
    DocumentContent content;
    for (const Element& element : catalogue().elements()) {
        for (int parameter = 0; element.isStored() && parameter < element.parameterCount(); ++parameter) {
            std::vector<int> values(element.channels);
            std::ranges::generate(values, [&] { return anyValue(chance, {element.number, parameter, 0}); });
            content.records.push_back({element.name, element.parameters[parameter].name, values});
        }
    }
    QByteArray document;
    QDataStream stream(&document, QIODevice::WriteOnly);
    writeDocument(stream, content);
    return document.sliced(kHeadBytes).chopped(kChecksumBytes);
}

/// A well-formed layout whose windows have absurd places and the states of other windows.
QByteArray withAbsurdFields(const QByteArray& layout, Chance& chance)
{
    QByteArray result;
    QDataStream in(layout);
    QDataStream out(&result, QIODevice::WriteOnly);
    // How a QVariant is stored depends on the stream's version, so reader and writer must both use
    // the layout's.
    for (QDataStream* stream : {&in, &out})
        stream->setVersion(QDataStream::Qt_3_3);
    const auto number = [&] { return chance.awkwardNumber(); };
    for (QVariant field; !in.atEnd(); out << field) {
        in >> field;
        // Rectangles stay rectangles and strings stay as they are, so names in the layout still
        // match. Any other field becomes a number, a string, a list or an invalid QVariant.
        if (field.typeId() == QMetaType::QRect)
            field = QRect(QPoint{number(), number()}, QPoint{number(), number()});
        else if (field.typeId() != QMetaType::QString)
            field = chance.among(QVariantList{number(), QString::number(number()), QVariantList{number()}, {}});
    }
    return result;
}

Message anyMessage(Chance& chance)
{
    const Cell cell = anyCell(chance);
    // Three in four are sure to be changes; the rest take any command number up to one past Bank.
    // The cell is a real one at first, then one message in four gets an awkward element or
    // position instead.
    Message message{chance.oneIn(4) ? Command(chance.below(int(Command::Bank) + 2)) : Command::Change,
                    chance.below(Message::kSerials), cell.element, catalogue().element(cell.element).positionOf(cell)};
    if (chance.oneIn(4))
        (chance.oneIn(2) ? message.element : message.position) = chance.awkwardNumber();
    message.values.resize(chance.below(8));
    std::ranges::generate(message.values, [&] { return chance.awkwardNumber(); });
    return message;
}

class BadInputTest : public StressTest {
protected:
    bool load(QByteArray document)
    {
        QBuffer buffer(&document);
        buffer.open(QIODevice::ReadOnly);
        const bool accepted = session().load(buffer);
        settle();
        return accepted;
    }
};

} // namespace

TEST_F(BadInputTest, ADamagedDocumentIsRefusedAndChangesNothing)
{
    const QByteArray document = documentOf(randomBody(m_chance));
    set("kInputOn/kChannelOn", 0, 0);
    const std::vector before = memoryContent();
    const QByteArray layout = savedLayout();

    // mutated() can also return the same bytes. The outer length is left out of the comparison, so
    // a document damaged only there is not tried.
    repeat(300, [&] {
        // The stream may go on after the document, so damage behind its end is none.
        if (const QByteArray damaged = m_chance.mutated(document); !damaged.mid(4).startsWith(document.mid(4))) {
            EXPECT_FALSE(load(damaged));
        }
    });
    EXPECT_TRUE(memoryContent() == before);
    EXPECT_EQ(savedLayout(), layout);
    // The change made above must still count as unsaved after all the refusals.
    EXPECT_TRUE(session().isDirty());
    // Shows that it was the damage that got the others refused.
    EXPECT_TRUE(load(document));
}

TEST_F(BadInputTest, ADamagedDocumentWithAGoodChecksumLoadsWholeOrNotAtAll)
{
    showOnly({kSelectedChannel});
    const QByteArray body = randomBody(m_chance);
    const QByteArray otherShow = documentOf(randomBody(m_chance));
    repeat(25, [&] {
        const QByteArray damaged = documentOf(m_chance.mutated(body));
        const std::vector before = memoryContent();
        const bool accepted = load(damaged);
        const std::vector after = memoryContent();
        if (!accepted) {
            EXPECT_TRUE(after == before);
            return;
        }

        expectCellsInRange();
        // Loading another show and then the same damaged one must give the same memory again, or
        // the load left some cells untouched.
        EXPECT_TRUE(load(otherShow) && load(damaged));
        EXPECT_TRUE(memoryContent() == after) << "Some of the previous show remains";
    });
    expectWindowsShowMemory();
}

TEST_F(BadInputTest, ADamagedLayoutOpensOnlyWindowsThatCanBeUsed)
{
    showOnly({"Windows/DCA", "Windows/STEREO", kLockedChannel});
    const QByteArray layout = savedLayout();
    repeat(30, [&] {
        const QByteArray damaged = m_chance.oneIn(3) ? withAbsurdFields(layout, m_chance) : m_chance.mutated(layout);
        // The checksum fits, and bad fields in the layout are no reason to refuse the document.
        EXPECT_TRUE(load(documentOf(withLength(damaged) + kNoLibraries)));
        for (const QWidget* editor : editors())
            EXPECT_FALSE(editor->size().isEmpty()) << qPrintable(editor->windowTitle());
    });

    // The intact layout must bring back its three windows, whatever the damaged ones did to the
    // workspace.
    EXPECT_TRUE(load(documentOf(withLength(layout) + kNoLibraries)));
    EXPECT_EQ(editors().size(), 3);
    expectWindowsShowMemory();
}

TEST_F(BadInputTest, DamagedPreferencesCanBeUsedAndWrittenAgain)
{
    IPrefsQuery& preferences = *memory().MAPI_prefs();
    const auto written = [&](int version) {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(version);
        preferences.WritePreferences(stream);
        return bytes;
    };
    const auto read = [&](const QByteArray& bytes, int version) {
        QDataStream stream(bytes);
        stream.setVersion(version);
        preferences.ReadPreferences(stream);
    };

    for (const int version : {QDataStream::Qt_3_3, QDataStream::Qt_DefaultCompiledVersion}) {
        const QByteArray intact = written(version);
        repeat(1000, [&] {
            read(m_chance.mutated(intact), version);
            // What was saved from the damage must be stable: read and written again, it gives the
            // same bytes. The next round starts from these preferences, not from the intact ones.
            const QByteArray salvaged = written(version);
            read(salvaged, version);
            EXPECT_EQ(written(version), salvaged);
            memory().MAPI_setPortsFromPreferences();
        });
        read(intact, version);
        EXPECT_EQ(written(version), intact);
    }
}

TEST_F(BadInputTest, ADamagedAddressNamesARealParameterOrNone)
{
    choose(kSelectedChannel);
    std::vector<TMemProxy*> controls;
    for (QWidget* widget : workspace().findChildren<QWidget*>()) {
        if (auto* control = dynamic_cast<TMemProxy*>(widget); control && !control->namedAddress().isEmpty())
            controls.push_back(control);
    }
    const std::vector before = memoryContent();

    repeat(2000, [&] {
        TMemProxy& control = *m_chance.among(controls);
        const QString intact = control.namedAddress();
        const QString damaged = QString::fromLatin1(m_chance.mutated(intact.toLatin1()));
        control.setNamedAddress(damaged);
        memory().MAPI_bindProxyChannel(&control, m_chance.awkwardNumber());
        // Has the control take in a change and then paint itself, both with the damaged address
        // and an odd channel. Neither may write to the memory.
        control.process(nullptr, kValueChanged, 0);
        // The channel asked about is 0, so only the element and the parameter are judged.
        EXPECT_TRUE(!control.isConnected() || catalogue().contains({control.element, control.parameter, 0}))
            << qPrintable(damaged);
        dynamic_cast<QWidget&>(control).grab();
        control.setNamedAddress(intact);
    });
    settle();
    EXPECT_TRUE(memoryContent() == before);
}

TEST_F(BadInputTest, DamagedMidiIsDroppedAndAbsurdMidiIsHeldInRange)
{
    showOnly({kSelectedChannel, "Windows/ST IN"});
    const auto sendBothWays = [this](const std::vector<uint8_t>& message) {
        session().site().ports().deliver(message);
        desk().receive(message);
    };

    const std::vector before = memoryContent();
    repeat(3000, [&] {
        // The first byte is kept out of the damage. The sum below skips it and takes off the last
        // byte of the intact message; where the rest comes to 0 modulo 128, the checksum would
        // pass, so the message is not sent.
        const std::vector intact = anyMessage(m_chance).encode();
        const QByteArray body = m_chance.mutated(QByteArrayView(intact).sliced(1).toByteArray());
        std::vector<uint8_t> damaged{intact.front()};
        damaged.insert(damaged.end(), body.begin(), body.end());
        // A checksum of seven bits misses some accidents.
        if (std::reduce(damaged.begin() + 1, damaged.end(), -intact.back()) % 0x80 != 0)
            sendBothWays(damaged);
    });
    EXPECT_TRUE(memoryContent() == before);

    repeat(30, [&] {
        // These messages are encoded whole, with a fitting checksum, so only their contents are
        // absurd. They arrive in bursts of 100 before the session may settle.
        for (int count = 0; count < 100; ++count)
            sendBothWays(anyMessage(m_chance).encode());
        settle();
    });
    EXPECT_FALSE(memoryContent() == before);
    expectCellsInRange();
    expectWindowsShowMemory();
}
