/*
 * Keeps a cached name, the memory words that hold it and a line edit in step. A change in the
 * memory reaches process(), which queues one emission; emitChanges() then reads all the words
 * afresh and sends both nameChange signals. An edit goes the other way through setName(), which
 * caches the text, writes it if the observer is bound, and announces it at once.
 */
#include "memapi/TNameObserver.h"

#include "memapi/MemAPITask.h"
#include "memapi/MemoryAccess.h"
#include "platform/appserver/TMarshallEvent.h"
#include "utilities/Threads.h"

#include <QLineEdit>
#include <QtEndian>

#include <array>

namespace {

constexpr int kWordBytes = 4;
constexpr int kLongNameWords = 4;

using WordBytes = std::array<char, kWordBytes>;

} // namespace

TNameObserver::TNameObserver(QObject* parent, const QString& namedAddress, int, int lengthBytes)
    : QObject(parent), m_wordCount(lengthBytes / kWordBytes)
{
    TMemProxy::setNamedAddress(namedAddress);
}

TNameObserver* TNameObserver::CreateAndConnect(QObject* lineEdit, const QString& namedAddress, bool longName)
{
    if (!lineEdit)
        return nullptr;
    // A long name takes 4 * 4 = 16 bytes and so four words, a short name 4 bytes and one word.
    auto* observer = new TNameObserver(lineEdit, namedAddress, 0, (longName ? kLongNameWords : 1) * kWordBytes);

    // By name, since the name editors are in a library above this one. A plain line edit lacks their two signals.
    const char* store = longName ? SLOT(setLongNameFromParent()) : SLOT(setShortNameFromParent());
    connect(lineEdit, SIGNAL(returnPressed()), observer, store);
    if (lineEdit->metaObject()->indexOfSignal("acceptEdit()") >= 0) {
        connect(lineEdit, SIGNAL(acceptEdit()), observer, store);
        connect(lineEdit, SIGNAL(abortEdit()), observer, SLOT(reloadValues()));
    }
    connect(observer, SIGNAL(nameChange(QString)), lineEdit, SLOT(setText(QString)));
    return observer;
}

void TNameObserver::connectMemAPI()
{
    if (!NS_Utilities::mainThreadRunning() || !isBound() || !isConnected())
        return;
    for (int word = 0; word < m_wordCount; ++word)
        observe(wordAddress(word));
    doReloadValues();
    // Posted even if the reload found no difference, so that an empty name is announced too. If
    // the reload has already posted, this only raises the count and no second event is queued.
    postEmission();
}

void TNameObserver::process(const uint8_t*, int operation, uint32_t)
{
    if (operation == kValueChanged && isBound())
        postEmission();
}

void TNameObserver::doReloadValues(bool)
{
    if (!NS_Utilities::mainThreadRunning() || !isBound())
        return;
    if (const QString name = readName(); name != m_name) {
        m_name = name;
        postEmission();
    }
}

void TNameObserver::emitChanges()
{
    // The count is cleared before the words are read. A change that arrives during the read then
    // finds 0 and posts a new event; cleared afterwards, that change would be lost.
    if (m_emitCount.exchange(0) <= 0)
        return;
    if (isBound())
        m_name = readName();
    announce(m_wordCount <= 1);
}

void TNameObserver::emitChanges_bridge(QObject* observer)
{
    if (auto* nameObserver = qobject_cast<TNameObserver*>(observer))
        nameObserver->emitChanges();
}

void TNameObserver::setName(bool bShortName, const QString& text)
{
    // An observer of several words ignores a short name, and a text equal to the cached one is
    // neither written nor announced.
    if ((bShortName && m_wordCount != 1) || text == m_name)
        return;
    m_name = text;
    if (isBound())
        writeName(m_name);
    announce(bShortName);
}

IMemAPI::TSingleBaseAddress TNameObserver::wordAddress(int word) const
{
    // The words of a name lie in consecutive parameters: word 2 of a name that begins at parameter
    // 10 is at 12.
    return {element, channel, int16_t(parameter + word)};
}

QString TNameObserver::readName() const
{
    // One lock spans all the words, so that the name is not pieced together from two different
    // ones. The caller must have checked isBound().
    const TMemoryLock lock(*memAPI());
    QString name;
    for (int word = 0; word < m_wordCount; ++word) {
        WordBytes bytes;
        // The top byte comes first: 0x4B49434B gives "KICK". A zero byte ends only its own word's
        // part, and the next word is still appended.
        qToBigEndian<int32_t>(readValue(*memAPI(), wordAddress(word)), bytes.data());
        name += QLatin1StringView(bytes.data(), qsizetype(qstrnlen(bytes.data(), bytes.size())));
    }
    return name;
}

void TNameObserver::writeName(const QString& text)
{
    IMemAPI& memory = *memAPI();
    // Spaces fill the text up to 16 characters, which keeps every index below in range and
    // overwrites what is left of a longer name: "AB" is stored as 0x41422020.
    const QString padded = text.leftJustified(kLongNameWords * kWordBytes);
    const TMemoryLock lock(memory);
    {
        const TNotificationPause pause(memory);
        for (int word = 0; word < std::min(m_wordCount, kLongNameWords); ++word) {
            WordBytes bytes;
            for (int byte = 0; byte < kWordBytes; ++byte)
                bytes[byte] = padded[word * kWordBytes + byte].toLatin1();
            writeValue(memory, wordAddress(word), qFromBigEndian<int32_t>(bytes.data()));
        }
    }
    // The pause has ended here but the lock is still held. One alert, for the first word, stands
    // for the whole name. Its arguments run element, parameter, channel, unlike those of an
    // address.
    if (MemAPITask* worker = memory.MAPI_memAPITask(nullptr))
        worker->alertProxy(element, parameter, channel);
}

void TNameObserver::setNameFromParent(bool shortName)
{
    // Slots called from setName() may delete the line edit, and this observer with it as its
    // child. Hence the guarded pointer, and no member is used afterwards.
    if (const QPointer lineEdit = qobject_cast<QLineEdit*>(parent())) {
        setName(shortName, lineEdit->text());
        if (lineEdit)
            lineEdit->clearFocus();
    }
}

void TNameObserver::postEmission()
{
    // Only the step from 0 to 1 posts, so three changes before the event runs lead to a single
    // emission.
    if (m_emitCount++ == 0)
        TMarshallEvent::post(this, &emitChanges_bridge);
}

void TNameObserver::announce(bool shortName)
{
    // A slot may delete this observer or change m_name during the first signal, so the second
    // depends on the guard and both use a copy.
    const QPointer alive(this);
    const QString name = m_name;
    emit nameChange(shortName, name);
    if (alive)
        emit nameChange(name);
}
