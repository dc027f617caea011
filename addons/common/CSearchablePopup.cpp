/*
 * Finds which of a set of memory cells holds the code of an owner's value and shows that cell as
 * an entry of a popup. A choice in the popup goes the other way: the cells that held the code are
 * zeroed and the chosen one gets it. Cells are numbered in one run over all criteria, so the cell
 * at position p is entry p + 1. Popups that search alike share one set of notifiers, whose changes
 * are gathered into one posted round of refreshes. Setting the memory makes those notifiers from
 * the criteria present at that moment.
 */
#include "addons/common/CSearchablePopup.h"

#include "memapi/CSimpleNotifier.h"
#include "memapi/MemoryAccess.h"
#include "platform/appserver/TMarshallEvent.h"
#include "widgets/controls/CPopup.h"

#include <QHash>

namespace {

IMemAPI::TSingleBaseAddress cellAt(int element, int parameter, int channel)
{
    return {int16_t(element), IMemAPI::TMemChannel(channel), int16_t(parameter)};
}

/// Which cells of which memory a popup searches.
QString watchKey(const IMemAPI& memory, const std::vector<CSearchablePopup::searchCriteria>& criteria)
{
    // Offsets and thresholds stay out of the key: they alter the code that is sought, not the
    // cells watched, so popups that differ only in these share their notifiers.
    QString key = QString::number(quintptr(&memory));
    for (const CSearchablePopup::searchCriteria& block : criteria)
        key += QString::asprintf(";%d,%d,%d,", block.count, block.channelCount, block.table) + block.pattern;
    return key;
}

} // namespace

/// A patch window has a popup for each of its rows, and those of one kind search the same cells. A notifier for each
/// cell and each popup would make thousands of them.
struct CellWatchers : QObject {
    std::vector<std::unique_ptr<CSimpleNotifier>> notifiers;
    std::vector<QPointer<CSearchablePopup>> popups;

    /// Each popup searches every cell again, so the cells that change together, as a window's first values do, are
    /// told as one change.
    void changed()
    {
        // The first change posts a round; later ones return here until tell() clears the flag.
        if (std::exchange(m_told, true))
            return;
        TMarshallEvent::post(this, [this] { tell(); });
    }

private:
    void tell()
    {
        // Cleared before the popups are told, so that a change arriving during the round posts
        // another one.
        m_told = false;
        // A popup that is told may make others leave.
        const std::vector listening = popups;
        for (const QPointer<CSearchablePopup>& popup : listening) {
            if (popup)
                popup->changeUpdate(0);
        }
    }

    bool m_told = false;
};

CSearchablePopup::CSearchablePopup(QObject* parent) : QObject(parent) {}

CSearchablePopup::~CSearchablePopup()
{
    // The QObject part still exists here, so the QPointer in the list still compares equal to
    // `this`. The last popup to go takes the notifiers with it.
    if (m_watchers)
        std::erase(m_watchers->popups, this);
}

void CSearchablePopup::setPopup(QObject* popup)
{
    if (popup == m_popup)
        return;
    if (m_popup)
        m_popup->disconnect(this);
    // An object of another type casts to null and leaves this without a popup, as null itself
    // does.
    m_popup = qobject_cast<CPopup*>(popup);
    if (m_popup)
        connect(m_popup, qOverload<int>(&CPopup::selectionChanged), this, &CSearchablePopup::setValue);
}

CPopup* CSearchablePopup::popup() const
{
    return m_popup;
}

void CSearchablePopup::addCriteria(int table, int first, int count, int channelCount, const QString& pattern,
                                   int offset, short threshold, short alternativeOffset)
{
    // The casts bring back values above 32767 that were passed as short: 40000 arrives as -25536
    // and is stored as 40000.
    m_criteria.push_back(
        {table, first, count, channelCount, pattern, offset, uint16_t(threshold), uint16_t(alternativeOffset)});
}

void CSearchablePopup::setMemAPI(IMemAPI* memory)
{
    if (!memory)
        return;
    m_memory = memory;
    createNotifiers();
}

void CSearchablePopup::setValueSource(CSimpleNotifier* source)
{
    m_valueSource = source;
}

CSimpleNotifier* CSearchablePopup::valueSource() const
{
    return m_valueSource;
}

int CSearchablePopup::currentValue() const
{
    // The source is a QPointer, so once it is destroyed the fixed value takes over.
    return m_valueSource ? m_valueSource->getValue() : m_fixedValue;
}

int CSearchablePopup::codeOf(const searchCriteria& criteria, int value) const
{
    // With offset 1, threshold 100 and alternative offset 500, owner value 99 has code 100 and
    // owner value 100 has code 600. The choice goes by currentValue(), not by `value`.
    const bool alternative = criteria.threshold != 0 && currentValue() >= criteria.threshold;
    return value + (alternative ? criteria.alternativeOffset : criteria.offset);
}

int CSearchablePopup::findMatches(const std::vector<searchCriteria>& criteria, int value,
                                  std::vector<searchResult>& hits, bool firstOnly) const
{
    // -1 is also the result when nothing matches; a single match gives 0.
    if (!m_memory)
        return -1;
    int found = 0;
    int position = 0;
    for (const searchCriteria& block : criteria) {
        const int code = codeOf(block, value);
        for (int cell = 0; cell < block.channelCount * block.count; ++cell, ++position) {
            // With first 0 and count 16, cell 18 is parameter 2 of channel 1. Unlike `cell`,
            // `position` runs on into the next block.
            const searchResult candidate{block.table, block.first + cell % block.count, cell / block.count, position};
            if (readValue(*m_memory, cellAt(candidate.table, candidate.parameter, candidate.channel)) != code)
                continue;
            hits.push_back(candidate);
            ++found;
            if (firstOnly)
                return 0;
        }
    }
    return found - 1;
}

void CSearchablePopup::refreshSelection(int value)
{
    if (!m_popup)
        return;
    std::vector<searchResult> hits;
    findMatches(m_criteria, value, hits, true);
    // Without a match, or without memory, the popup shows entry 0.
    m_popup->setSelectText(hits.empty() ? 0 : hits.front().position + 1, false);
}

bool CSearchablePopup::applySelection(int position, int value)
{
    if (!m_memory)
        return false;
    const TMemoryLock lock(*m_memory);
    // Must come before the write, as the chosen cell would otherwise hold the code too and be
    // zeroed with the rest.
    clearMatches(value);
    // Entry 0 becomes -1, which lies in no block, so that only the clearing remains. With blocks
    // of 32 and 16 cells, entry 35 is cell 34, and the second block sees it as its cell 2.
    int cell = position - 1;
    for (const searchCriteria& block : m_criteria) {
        const int cellCount = block.channelCount * block.count;
        if (cell >= 0 && cell < cellCount) {
            writeValue(*m_memory, cellAt(block.table, block.first + cell % block.count, cell / block.count),
                       codeOf(block, value));
        }
        cell -= cellCount;
    }
    return true;
}

void CSearchablePopup::clearMatches(int value)
{
    std::vector<searchResult> hits;
    findMatches(m_criteria, value, hits, false);
    // Without memory the search finds no hits, so the pointer is not dereferenced.
    for (const searchResult& hit : hits)
        writeValue(*m_memory, cellAt(hit.table, hit.parameter, hit.channel), 0);
}

void CSearchablePopup::setValue(int position)
{
    if (m_readOnly)
        return;
    applySelection(position, currentValue());
    // With no criteria a refresh would find nothing and put the popup back to entry 0.
    if (!m_criteria.empty())
        refreshSelection(currentValue());
}

void CSearchablePopup::changeUpdate(int)
{
    refreshSelection(currentValue());
}

void CSearchablePopup::createNotifiers()
{
    if (m_watchers)
        std::erase(m_watchers->popups, this);
    m_watchers.reset();
    if (m_criteria.empty())
        return;
    // GUI thread only, as the popups.
    static QHash<QString, std::weak_ptr<CellWatchers>> shared;
    // The table holds weak pointers, so it keeps no notifiers alive; an entry whose popups have
    // all gone locks to null and is filled anew below.
    std::weak_ptr<CellWatchers>& known = shared[watchKey(*m_memory, m_criteria)];
    m_watchers = known.lock();
    if (m_watchers) {
        m_watchers->popups.push_back(this);
        // As the first values of its own notifiers would.
        QMetaObject::invokeMethod(
            this, [this] { changeUpdate(0); }, Qt::QueuedConnection);
        return;
    }
    m_watchers = std::make_shared<CellWatchers>();
    known = m_watchers;
    m_watchers->popups.push_back(this);
    CellWatchers* watchers = m_watchers.get();
    for (const searchCriteria& block : m_criteria) {
        for (int channel = 0; channel < block.channelCount; ++channel) {
            for (int number = 1; number <= block.count; ++number) {
                // Number 3 of channel 10 turns a pattern "kCell%1" into "0AkCell3". A pattern
                // without "%1" names the same cell for every number.
                const QString name = block.pattern.contains("%1") ? block.pattern.arg(number) : block.pattern;
                auto& watcher = watchers->notifiers.emplace_back(std::make_unique<CSimpleNotifier>());
                // Connected before Create, so that no value reported while binding is missed.
                connect(watcher.get(), &CSimpleNotifier::valueChanged, watchers, &CellWatchers::changed);
                CSimpleNotifier::Create(*m_memory, watchers, QString::asprintf("%02X", channel) + name, channel,
                                        nullptr, watcher.get());
            }
        }
    }
}
