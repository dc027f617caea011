/*
 * Supplies the pieces that strip rows are assembled from. Rows are stacked by a running height in
 * m_nextY, so the order of calls is the order on screen. Within a row, places() turns object names
 * into sides, area() turns a side into a column, and the add functions create a control there and
 * bind it to that side's address. Value fields leave their background to the row, which paints the
 * wells beneath them. The label made by addLabel is remembered for the fader section.
 */
#include "addons/common/strips/StripBuilder.h"

#include "addons/common/strips/StripMetrics.h"
#include "memapi/TNameObserver.h"
#include "utilities/Images.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/CHotspotLabel.h"
#include "widgets/controls/CNameEditor.h"
#include "widgets/controls/COnOffButton.h"

using namespace StripMetrics;
using NS_Utilities::checkImageSize;
using NS_Utilities::loadPixmap;

namespace {

constexpr int kNameFontSize = 10;
constexpr int kShortNameLength = 4;

/// The row paints the well, so the widget's is transparent; only a box for typing into it takes that colour.
void setColours(QWidget* widget, FieldColours colours)
{
    // The colours are a copy, so the caller's well stays opaque for the row to paint.
    colours.well.setAlpha(0);
    QPalette palette;
    for (const auto role : {QPalette::WindowText, QPalette::Text})
        palette.setColor(role, colours.text);
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, colours.well);
    widget->setPalette(palette);
}

} // namespace

// The strip is kept by reference and must outlive the builder, while the kind is owned.
StripBuilder::StripBuilder(TStrip& strip, Kind kind) : m_strip(strip), m_kind(std::move(kind)) {}

// The widget needs its final height beforehand, since later rows start below it: rows of 20 and 30
// go to 0 and 20, and the next one to 50. A null layer lists the row as one that does not fold.
void StripBuilder::append(QWidget* widget, const char* layer)
{
    widget->move(0, m_nextY);
    m_nextY += widget->height();
    // Also what the Edit menu calls the controls of the row.
    widget->setAccessibleName(layer);
    m_strip.layerData().appendUILayer(widget, layer != nullptr, layer);
}

TStripRow* StripBuilder::addRow(const Row& row, const char* layer)
{
    auto* frame = new TStripRow(&m_strip.outline(), row.name, {m_strip.width(), row.height});
    if (row.background) {
        frame->setBackground(loadPixmap(row.background));
        checkImageSize(*frame, row.background);
    }
    append(frame, layer);
    return frame;
}

// Two names give sides 0 and 1 with a count of 2. A single name gives side 0 with a count of 1,
// which area() takes as a control over the full width.
std::vector<StripBuilder::Place> StripBuilder::places(TStripRow* row, Names names)
{
    std::vector<Place> result;
    for (const char* name : names)
        result.push_back({row, name, int(result.size()), int(names.size())});
    return result;
}

QString StripBuilder::imageName(const QString& suffix) const
{
    return m_kind.images + suffix;
}

QPixmap StripBuilder::image(const QString& suffix) const
{
    return loadPixmap(imageName(suffix));
}

QRect StripBuilder::area(const Place& place, int y, int height) const
{
    // For example, a strip 101 wide with two columns of 40 at a pitch of 45 has a full width of 85
    // and a left edge of (101 - 1 - 85) / 2 = 7. Side 1 then starts at 52, and a lone control
    // spans all 85.
    const int fullWidth = kColumnWidth + kColumnPitch * int(m_kind.sides.size() - 1);
    // The strip's last pixel is the line between it and its neighbour.
    const int left = (m_strip.width() - 1 - fullWidth) / 2;
    return {left + place.side * kColumnPitch, y, place.count == 1 ? fullWidth : kColumnWidth, height};
}

void StripBuilder::putInColumn(QWidget* widget, const Place& place, int y, QSize size) const
{
    const QRect column = area(place, y, size.height());
    // Centres the widget: one of 30 in a column of 40 is set in by 5. A wider one sticks out on
    // both sides.
    widget->setGeometry({QPoint(column.x() + (column.width() - size.width()) / 2, y), size});
}

void StripBuilder::putInWell(QWidget* field, const Place& place, int y, int height, const FieldColours& colours) const
{
    // The geometry has to be set first, because the well is painted where the field lies.
    field->setGeometry(area(place, y, height));
    place.row->addWell(field->geometry(), colours.well);
    setColours(field, colours);
}

void StripBuilder::setUpKey(COnOffButton* key, const Place& place, int y, const QString& face, int states) const
{
    const QPixmap faces = loadPixmap(face);
    key->setnSubImages(states);
    key->setCombinedImage(faces);
    // The key is as wide as the whole picture, which suits states drawn one above another.
    putInColumn(key, place, y, {faces.width(), kKeyHeight});
    checkImageSize(*key, face, states);
}

COnOffButton* StripBuilder::addKey(const Place& place, int y, const QString& parameter, const char* face)
{
    auto* key = new COnOffButton(place.row, place.name);
    key->setNamedAddress(address(place.side, parameter));
    setUpKey(key, place, y, imageName(face));
    return key;
}

CLabelDisplay* StripBuilder::addValue(const Place& place, int y, const FieldColours& colours)
{
    auto* value = new CLabelDisplay(place.row, place.name);
    putInWell(value, place, y, kValueHeight, colours);
    return value;
}

// Bound to side 0 even in a stereo strip, as one fader serves both sides. The fader and its level
// are connected both ways: the fader sends its text to the label, and a value entered there goes
// back to the fader.
CFader* StripBuilder::addFader(const Place& place, const QRect& rect, const char* capImage, CLabelDisplay* level)
{
    auto* fader = new CFader(place.row, place.name);
    fader->setAccessibleName(QStringLiteral("FADER"));
    fader->setNamedAddress(address(0, element("k%1Fader/kFader")));
    fader->setFlipValues(true);
    fader->setTableId(Table::Level);
    fader->setThumbImage(loadPixmap(capImage));
    fader->setGeometry(rect);
    level->setEditable(true);
    QObject::connect(fader, &CFader::textualValueChange, level, &CLabelDisplay::setText);
    QObject::connect(level, &CLabelDisplay::valueChanged, fader, &CFader::acceptNum);
    return fader;
}

CNameEditor* StripBuilder::addNameEditor(const Place& place, int y, const QString& element, const FieldColours& colours)
{
    auto* editor = new CNameEditor(place.row, place.name);
    editor->setMaxLength(kShortNameLength);
    editor->setFrame(false);
    editor->setTextMargins(0, 1, 0, 0);
    editor->setAlignment(Qt::AlignCenter);
    editor->setFocusPolicy(Qt::ClickFocus);
    editor->setAcceptDrops(false);
    editor->setFont(Theme::font(kNameFontSize, QFont::Bold));
    putInWell(editor, place, y, kNameHeight, colours);
    // The element arrives without a field name; the short name is added here, matching the limit
    // of four characters above.
    TNameObserver::CreateAndConnect(editor, address(place.side, element + "/kNameShort"), false);
    return editor;
}

// A later call replaces the remembered label, and the fader section uses the latest one.
CHotspotLabel* StripBuilder::addLabel(QWidget* parent, const char* name, QSize size)
{
    m_label = new CHotspotLabel(parent, name);
    m_label->resize(size);
    m_label->setContentsMargins(0, 1, 0, 0);
    // Taken from the label's rectangle, so the resize must come first. A label of 50 by 20 reacts
    // from (1, 1) to (49, 19), which leaves out its top and left edge.
    m_label->setHotSpot({QPoint(1, 1), m_label->rect().bottomRight()});
    m_label->setFont(Theme::font(kNameFontSize, QFont::Bold));
    setColours(m_label, {.text = Qt::white});
    return m_label;
}
