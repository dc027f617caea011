/*
 * Reads a set of memory cells, turns their bits into lit bands and paints these over the dark
 * picture. Settings go into m_record, which other displays may share, and most then run rebuild(),
 * as value changes do. Once the settings fit together, rebuild() takes over the pictures and the
 * bands, and paintEvent() uses nothing else. A setting made through another display shows here
 * only after this one's own next rebuild().
 */
#include "widgets/controls/CStateDisplayMulti.h"

#include "memapi/MemoryAccess.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <array>

namespace {

constexpr int kFullColumn = 18;
/// A shorter column lacks this many of the full one's lamps at its top.
constexpr int kLampsLeftOut = 6;
/// For each cell, the lamp of the full column that shows its bit 0.
constexpr std::array kFirstLampOfCell{0, 8, 16, 17, 18};
constexpr int kBitsInCell = 32;

bool isLit(int lamp, const std::vector<int>& values)
{
    // Finds the last cell whose first lamp is not above this one: lamp 9 lies between 8 and 16, so
    // it is bit 1 of cell 1. A lamp whose cell has no value stays dark.
    const size_t cell = std::ranges::upper_bound(kFirstLampOfCell, lamp) - kFirstLampOfCell.begin() - 1;
    const int bit = lamp - kFirstLampOfCell[cell];
    return cell < values.size() && bit < kBitsInCell && (values[cell] >> bit & 1) != 0;
}

} // namespace

CStateDisplayMulti::CStateDisplayMulti(QWidget* parent, const char* name)
    : QWidget(parent), TBoundControl(this, {.followsEditState = false, .lastOperation = kValueChanged}),
      m_recordKey(name)
{
    setObjectName(m_recordKey);
}

void CStateDisplayMulti::setImgOnList(const QPixmap& image)
{
    m_record->onImage = image;
    setFixedSize(image.size());
    rebuild();
}

void CStateDisplayMulti::setImgOffList(const QPixmap& image)
{
    m_record->offImage = image;
    setFixedSize(image.size());
    rebuild();
}

void CStateDisplayMulti::setTtlNumber(int lampCount)
{
    m_record->lampCount = lampCount;
    rebuild();
}

void CStateDisplayMulti::setItemGroups(const QString& lamps)
{
    m_record->itemGroups = lamps;
    parseGroups();
}

void CStateDisplayMulti::setItemStarts(const QString& rows)
{
    m_record->itemStarts = rows;
    parseGroups();
}

void CStateDisplayMulti::setImageHeight(int height)
{
    m_record->bandHeight = height;
    rebuild();
}

void CStateDisplayMulti::setXtraInfo(const QString& namedAddress)
{
    // Addresses found under the old name are dropped; cells() resolves the new one when next
    // asked.
    if (std::exchange(m_record->xtraInfo, namedAddress) != namedAddress)
        m_record->extraAddresses.clear();
}

void CStateDisplayMulti::parseGroups()
{
    // Entries pair up by place: "0;8" with "4;100" puts lamp 0 at row 4 and lamp 8 at row 100.
    // Lists of unequal length yield no groups, and the column then runs on from row 0.
    const QStringList lamps = m_record->itemGroups.split(';', Qt::SkipEmptyParts);
    const QStringList rows = m_record->itemStarts.split(';', Qt::SkipEmptyParts);
    m_record->groupStarts = {{0, 0}};
    // Backwards, so that a lamp that is named twice keeps its first row.
    for (qsizetype i = lamps.size() == rows.size() ? lamps.size() : 0; i-- > 0;)
        m_record->groupStarts.insert(lamps[i].toInt(), rows[i].toInt());
    rebuild();
}

// Needs memAPI(), which rebuild() checks before it calls litBands(). The extra addresses are kept
// in the record, so displays that share it share them too.
std::vector<IMemAPI::TSingleBaseAddress> CStateDisplayMulti::cells()
{
    if (m_record->extraAddresses.empty())
        memAPI()->MAPI_resolveNamedAddress(&m_record->extraAddresses, m_record->xtraInfo);
    std::vector<IMemAPI::TSingleBaseAddress> all{address()};
    for (const auto& extra : m_record->extraAddresses)
        all.push_back({extra.element, channel, extra.parameter});
    return all;
}

void CStateDisplayMulti::connectMemAPI()
{
    if (!isBound())
        return;
    for (const auto& cell : cells())
        observe(cell);
}

void CStateDisplayMulti::showValue(int, int operation, uint32_t)
{
    // Whichever cell changed, rebuild() reads them all again, so the passed value is not used.
    if (operation != kCopy)
        rebuild();
}

QList<QRect> CStateDisplayMulti::litBands()
{
    std::vector<int> values;
    // An invalid cell counts as 0 and is not skipped, because isLit() finds cells by their place.
    for (const auto& cell : cells())
        values.push_back(cell.isValid() ? readValue(*memAPI(), cell) : 0);

    const CStateDisplayMulti_PD& record = *m_record;
    const int bandHeight = record.bandHeight != 0 ? record.bandHeight : record.onImage.height() / record.lampCount;
    const int leftOut = record.lampCount == kFullColumn ? 0 : kLampsLeftOut;
    QList<QRect> bands;
    for (int lamp = 0, row = 0; lamp < record.lampCount && bandHeight > 0; ++lamp) {
        // The row moves on for dark lamps too. With bands of 10 and lamp 8 set to row 100, lamp 7
        // lies at row 70, lamp 8 at 100 and lamp 9 at 110.
        row = record.groupStarts.value(lamp, row + bandHeight);
        if (isLit(lamp + leftOut, values))
            bands.emplace_back(0, row, record.onImage.width(), bandHeight);
    }
    return bands;
}

void CStateDisplayMulti::rebuild()
{
    const CStateDisplayMulti_PD& record = *m_record;
    if (!memAPI() || record.lampCount < 1 || record.onImage.isNull() || record.onImage.size() != record.offImage.size())
        return;
    setFixedSize(record.onImage.size());
    m_shownOn = record.onImage;
    m_shownOff = record.offImage;
    m_litBands = litBands();
    update();
}

bool CStateDisplayMulti::event(QEvent* event)
{
    // A display without a name keeps its record to itself. A shared record may bring other
    // settings, so the picture is built anew.
    if (event->type() == QEvent::Polish && !m_recordKey.isEmpty()) {
        if (TCacheServer* server = findCacheServer(parentWidget())) {
            m_record = server->share(m_recordKey, m_record);
            rebuild();
        }
    }
    return QWidget::event(event);
}

void CStateDisplayMulti::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_shownOff);
    for (const QRect& band : std::as_const(m_litBands))
        painter.drawPixmap(band.topLeft(), m_shownOn, band);
}
