// The rows of a StripBuilder that lie above the fader section.

#include "addons/common/KnobStrip.h"
#include "addons/common/strips/StripBuilder.h"
#include "addons/common/strips/StripMetrics.h"
#include "utilities/Images.h"
#include "widgets/controls/C48V.h"
#include "widgets/controls/C48VDial.h"
#include "widgets/controls/CHotspotLabel.h"
#include "widgets/controls/CPopup.h"
#include "widgets/controls/CTextSlider.h"
#include "widgets/controls/TextFace.h"
#include "widgets/graphs/CEqCurve.h"
#include "widgets/graphs/CThresholdMeter.h"

using namespace StripMetrics;
using NS_Utilities::checkImageSize;
using NS_Utilities::loadPixmap;

namespace {

// A key starts at 1 and is 12 high, so 13 is the first pixel below it. What hangs under a key
// starts at 14, one pixel further down, where the row has room for that gap.
constexpr int kKeyY = 1;
constexpr int kBelowKey = kKeyY + kKeyHeight;
constexpr int kSendsPerLayer = 4;

// The pictures stack their cells from top to bottom, so a cell has the full width and an equal
// share of the height. The division drops a remainder, so `cells` must be the true count and not
// zero.
QSize cellSize(const QPixmap& strip, int cells)
{
    return {strip.width(), strip.height() / cells};
}

/// The heights of a send block's layers. The first has no gap above it, and the sixth none below.
QString layerHeights(size_t layers)
{
    // Two layers give "33;35". All six add up to 205, which with the header of 9 fills the 214
    // pixels of the row in TInputStrip::addMixSends(). More than six layers have no height here,
    // and first() must not be asked for them.
    static const QStringList kHeights{"33", "35", "35", "35", "35", "32"};
    return kHeights.first(qsizetype(layers)).join(';');
}

} // namespace

// The input stage

std::vector<CPopup*> StripBuilder::source(const Row& row, Names popups, QSize entrySize)
{
    constexpr int kY = 3;
    constexpr int kColumns = 8;
    // The row is handed to each popup as its parent, and the vector only lends the pointers to the
    // caller.
    std::vector<CPopup*> result;
    for (const Place& place : places(addRow(row, "Source"), popups)) {
        CPopup* popup = result.emplace_back(new CPopup(place.row, place.name));
        popup->setNamedAddress(address(place.side, "kPatchInInput/kPatchIn"));
        popup->setTableId(Table::InputPorts);
        popup->setColumnsCount(kColumns);
        popup->setLabelSize(entrySize);
        popup->setButtonTextColor(Theme::kText);
        putInWell(popup, place, kY, kNameHeight, {});
    }
    return result;
}

void StripBuilder::phantomPower(const Row& row, Names keys)
{
    // The picture holds four cells for this key, and setUpKey() has to be told so. phase() leaves
    // the count at its default.
    constexpr int kStates = 4;
    for (const Place& place : places(addRow(row, "+48V"), keys)) {
        auto* key = new C48V(place.row, place.name);
        key->setNamedAddress(address(place.side, "kPatchInInput"));
        key->setXtraInfo("kKW612/kKW612Phantom1");
        key->setDisableAutoHide(true);
        key->setHasDisableImage(true);
        setUpKey(key, place, kKeyY, imageName("nsw_48v.png"), kStates);
    }
}

std::vector<C48VDial*> StripBuilder::gain(const Row& row, Names dials, Names values)
{
    constexpr int kDialY = 16;
    constexpr int kValueY = 51;
    // Loaded once for all dials of the row, since copies of a QPixmap share their data.
    const QPixmap knob = image("knb_left_61plusdisabled.png");
    std::vector<C48VDial*> result;
    for (const Place& place : places(addRow(row, "HA Gain"), dials)) {
        C48VDial* dial = result.emplace_back(new C48VDial(place.row, place.name));
        dial->setNamedAddress(address(place.side, "kPatchInInput"));
        dial->setXtraInfo("kKW612/kKW612Gain1");
        dial->setTableId(Table::HeadAmpGain);
        setKnobStrip(dial, knob);
        // The picture has one cell more than the knob has positions, so the height is divided by
        // one more than in pan(). Leaving out the extra cell would make the dial too high and
        // shift every cell.
        putInColumn(dial, place, kDialY, cellSize(knob, kKnobPositions + 1));

        // The value field is found by the side of its dial, without a check of the range, so
        // `values` needs a name for every side in `dials`.
        CLabelDisplay* value = addValue({place.row, values.begin()[place.side], place.side, place.count}, kValueY, {});
        value->setEditable(true);
        value->setDisabledText(kNoValueText);
        // Dial and field work in both directions: the dial writes its text and its enabled state
        // to the field, and a number entered in the field goes back through acceptNum(). The field
        // has no address of its own here, so without the last connection an entry would not reach
        // the dial.
        QObject::connect(dial, &C48VDial::textualValueChange, value, &CLabelDisplay::setText);
        QObject::connect(dial, &C48VDial::enabledUpdate, value, &QWidget::setEnabled);
        QObject::connect(value, &CLabelDisplay::valueChanged, dial, &C48VDial::acceptNum);
    }
    return result;
}

CTextSlider* StripBuilder::addTextSlider(const Place& place, const QString& parameter, const FieldColours& colours)
{
    auto* slider = new CTextSlider(place.row, place.name);
    slider->setNamedAddress(address(place.side, parameter));
    slider->setEditable(true);
    // In a low row the field first loses its gap to the key, then its height. A row of 25 gives 11
    // pixels at y 14, one of 24 gives 11 at y 13, and one of 22 gives 9 at y 13. A row must be
    // higher than 13, or nothing is left for the field.
    const int height = std::min(kValueHeight, place.row->height() - kBelowKey);
    putInWell(slider, place, std::min(kBelowKey + 1, place.row->height() - height), height, colours);
    return slider;
}

void StripBuilder::highPass(const Row& row, Names keys, Names frequencies)
{
    // Keys and frequencies share one row but are placed by separate calls, so their numbers may
    // differ, such as one key above two fields. gate(), compressor() and delay() do the same.
    TStripRow* frame = addRow(row, "HPF");
    for (const Place& place : places(frame, keys))
        addKey(place, kKeyY, "kInputHPF/kEQHPFOn", "nsw_hpf.png");
    for (const Place& place : places(frame, frequencies)) {
        CTextSlider* slider = addTextSlider(place, "kInputHPF/kEQHPFFreq", {});
        slider->setTableId(Table::Frequency);
        slider->setUseTableId(true);
    }
}

void StripBuilder::phase(const Row& row, Names keys, const char* face)
{
    for (const Place& place : places(addRow(row, "Phase"), keys)) {
        auto* key = new COnOffButton(place.row, place.name);
        key->setNamedAddress(address(place.side, "kInputPhase/kPhase"));
        // A null `face` selects the picture that imageName() finds for this strip, while any other
        // name is used as it stands.
        setUpKey(key, place, kKeyY, face ? face : imageName("nsw_phase.png"));
    }
}

// Processing

void StripBuilder::singleSwitch(const Row& row, const char* layer, const char* key, const char* parameter,
                                const char* face)
{
    // The place names only the row and the key, so side and count keep their defaults.
    addKey({addRow(row, layer), key}, kKeyY, parameter, face);
}

void StripBuilder::insert(const Row& row, const char* key)
{
    addKey({addRow(row, "Insert"), key}, kKeyY, element("k%1Insert/kInsertOn"), "nsw_insert.png");
}

CThresholdMeter* StripBuilder::addLamp(const Place& place, const QString& processor, const char* meter,
                                       const char* face, int states)
{
    // `processor` goes into both addresses. If element("k%1") gives "kInput", then "Gate" leads to
    // FEkInputGate/kGateOn and FEkInputGate/kGateThreshold, so it must be spelled as in the
    // console's names.
    auto* lamp = new CThresholdMeter(place.row, place.name);
    lamp->setNamedAddress(address(place.side, meter));
    // The lamp binds these two to its own channel, so FE is right on both sides.
    const QString parameters = "FE" + element("k%1") + processor + "/k" + processor;
    lamp->setStateNamedAddress(parameters + "On");
    lamp->setThresholdNamedAddress(parameters + "Threshold");
    lamp->setnSubImages(states);
    lamp->setCombinedImage(image(face));
    // Read back from the lamp, so the picture has to be set before this line. Unlike a text field,
    // the lamp is never shrunk: a low row only moves it up until it ends at the row's lower edge.
    const QSize size = cellSize(lamp->combinedImage(), states);
    putInColumn(lamp, place, std::min(kBelowKey + 1, place.row->height() - size.height()), size);
    return lamp;
}

void StripBuilder::gate(const Row& row, Names keys, Names lamps)
{
    constexpr int kStates = 3;
    // This is 4095, a fixed level for the lamp. The compressor's lamp gets the id of a table
    // instead.
    constexpr int kFullyOpen = 0xFFF;
    TStripRow* frame = addRow(row, "Gate");
    for (const Place& place : places(frame, keys))
        addKey(place, kKeyY, "kInputGate/kGateOn", "nsw_gate.png");
    for (const Place& place : places(frame, lamps))
        addLamp(place, "Gate", "kMeterInputRaw/kMeterInGateGR", "lmt_gate.png", kStates)->setThresholdLevel(kFullyOpen);
}

void StripBuilder::compressor(const Row& row, Names keys, Names lamps, const char* meter)
{
    constexpr int kStates = 7;
    // Passed on as a table id, not as a number of cells. The cells of the picture are counted by
    // kStates.
    constexpr int kReductionSteps = 6;
    TStripRow* frame = addRow(row, "Comp");
    for (const Place& place : places(frame, keys))
        addKey(place, kKeyY, element("k%1Comp/kCompOn"), "nsw_comp.png");
    for (const Place& place : places(frame, lamps))
        addLamp(place, "Comp", meter, "lmt_comp.png", kStates)->setMeterThresholdTableId(kReductionSteps);
}

void StripBuilder::equaliser(const Row& row, const char* key, const EqCurve& curve, int top)
{
    TStripRow* frame = addRow(row, "EQ");
    // `top` moves key and graph down together: with 0 they start at 1 and 14, with 10 at 11 and
    // 24. The graph takes the size of its background and is not fitted to the row, so the row must
    // be high enough for both.
    addKey({frame, key}, top + kKeyY, element("k%1EQ/kEQOn"), "nsw_eq.png");
    auto* graph = new CEqCurve(frame, curve.name);
    graph->setNamedAddress(address(0, curve.element));
    graph->setPixmap(loadPixmap(curve.background));
    putInColumn(graph, {frame, curve.name}, top + kBelowKey + 1, graph->pixmap().size());
}

void StripBuilder::delay(const Row& row, Names keys, Names times, const FieldColours& colours)
{
    // Two decimals show every single step: 1234 steps are 12.34 ms. A different divisor would need
    // a different format.
    constexpr int kStepsPerMillisecond = 100;
    constexpr int kNoTable = -1;
    TStripRow* frame = addRow(row, "Delay");
    for (const Place& place : places(frame, keys))
        addKey(place, kKeyY, element("k%1Delay/kDelayOn"), "nsw_delay.png");
    for (const Place& place : places(frame, times)) {
        CTextSlider* slider = addTextSlider(place, element("k%1Delay/kDelayTime"), colours);
        slider->setFormatLabel("%0.02f");
        slider->setRangeDiv(kStepsPerMillisecond);
        // The time is a plain division, so the table is switched off. highPass() does the reverse
        // and reads its frequency from a table.
        slider->setTableId(kNoTable);
        slider->setUseTableId(false);
    }
}

// Labels

CHotspotLabel* StripBuilder::channelLabel(const Row& row, const char* label)
{
    // With `label`, the label sits in a row of its own that carries the row's background. Without
    // it the label is itself the row: it takes the row's name and picture, lies directly on the
    // outline and has to be appended here. addLabel() leaves the new label in m_label, which the
    // later lines read.
    const QSize size(m_strip.width(), row.height);
    if (label)
        return addLabel(addRow(row, nullptr), label, size);
    addLabel(&m_strip.outline(), row.name, size)->setcombinedImage(loadPixmap(row.background));
    checkImageSize(*m_label, row.background);
    append(m_label, nullptr);
    return m_label;
}

CLabelDisplay* StripBuilder::textRow(const Row& row, const char* layer)
{
    // Here too the label is the row itself, so it gets its picture, size and check directly
    // instead of through addRow(). It is returned without a text, which is left to the caller.
    auto* text = new CLabelDisplay(&m_strip.outline(), row.name);
    text->setcombinedImage(loadPixmap(row.background));
    text->resize(m_strip.width(), row.height);
    checkImageSize(*text, row.background);
    append(text, layer);
    return text;
}

// Sends and pan

CCompositeAux* StripBuilder::makeSends(const Row& row, const SendBlock& block)
{
    const auto bar = [&](const char* look) {
        return loadPixmap(QStringLiteral("%1lmt_send_%2.png").arg(m_kind.sendImages, look));
    };
    // Every block is also noted in m_sendBlocks, from which pan() takes its connections. A block
    // made after pan() would never show its values in the pan fields.
    CCompositeAux* sends = m_sendBlocks.emplace_back(new CCompositeAux(&m_strip.outline(), row.name));
    sends->setAddrMode(block.mode);
    // Six layers make 24 sends. The header list then reads "1;3;3;3;3;3", one entry for each
    // layer, as in the list of heights. The block needs at least one layer.
    sends->setNumChildren(kSendsPerLayer * int(block.layers.size()));
    sends->setNamedAddress(block.address);
    sends->setTableId(Table::Level);
    sends->setMargin(block.margin);
    sends->setHeaderHeight(block.headerHeight);
    sends->setHeaderList("1" + QString(";3").repeated(std::ssize(block.layers) - 1));
    sends->setLayerList(layerHeights(block.layers.size()));
    sends->setPixmap(loadPixmap(row.background));
    sends->setThumbImage(bar("on_post_single"));
    sends->setOnPreFader(bar("on_pre_single"));
    sends->setOffPostFader(bar("off_post_single"));
    sends->setOffPreFader(bar("off_pre_single"));
    sends->setThumbNailPostImage(bar("nail_post"));
    sends->setThumbNailPreImage(bar("nail_pre"));
    // The width comes from the picture and the height from the row, so the check that follows can
    // only find a difference in height.
    sends->resize(sends->pixmap().width(), row.height);
    checkImageSize(*sends, row.background);
    return sends;
}

CCompositeAux* StripBuilder::sends(const Row& row, const SendBlock& block)
{
    CCompositeAux* sends = makeSends(row, block);
    // The same widget is listed once for each layer, so that every layer has its own bit in the
    // fold mask. TStrip::fold() relies on this and places the block only at its first entry.
    append(sends, block.layers.front());
    for (const char* layer : block.layers.subspan(1))
        m_strip.layerData().appendUILayer(sends, true, layer);
    return sends;
}

void StripBuilder::sendsBeside(CCompositeAux& left, const Row& row, const SendBlock& block)
{
    // The right block is not appended, so TStrip::fold() never sees it. It folds and moves only
    // through the left block's signals, and as it gets the same mask, its layers must match those
    // on the left.
    CCompositeAux* right = makeSends(row, block);
    right->move(left.width(), left.y());
    QObject::connect(&left, &CCompositeAux::layerChanged, right, &CCompositeAux::setLayerCollapsed);
    QObject::connect(&left, &CCompositeAux::layerMoved, right, &CCompositeAux::setLayerMoved);
}

void StripBuilder::pan(const Row& row, const char* layer, const PanDials& dials, Names values,
                       const FieldColours& colours)
{
    constexpr int kDialY = 11;
    constexpr int kValueY = 39;
    const QPixmap knob = loadPixmap(dials.image);
    for (const Place& place : places(addRow(row, layer), dials.names)) {
        auto* dial = new CDial(place.row, place.name);
        // `firstSide` shifts only the address. With 1, the first dial controls side 1 but still
        // takes the first name in `values`.
        dial->setNamedAddress(address(dials.firstSide + place.side, dials.parameter));
        dial->setTableId(Table::Pan);
        dial->setnSubImages(kKnobPositions);
        dial->setCombinedImage(knob);
        putInColumn(dial, place, kDialY, cellSize(knob, kKnobPositions));

        auto* value = addValue({place.row, values.begin()[place.side], place.side, place.count}, kValueY, colours);
        value->setText(dials.firstText);
        // The dial sets the lasting text. The sends borrow the field between the begin and end
        // signals and write to it with setText(), so a send's level does not replace the pan value
        // for good. Call pan() after all send blocks are made.
        QObject::connect(dial, &CDial::textualValueChange, value, &CLabelDisplay::setLastingText);
        for (CCompositeAux* sends : m_sendBlocks) {
            QObject::connect(sends, &CCompositeAux::alternativeDisplayBegin, value, &CLabelDisplay::altDisplayBegin);
            QObject::connect(sends, &CCompositeAux::textualValueChange, value, &CLabelDisplay::setText);
            QObject::connect(sends, &CCompositeAux::alternativeDisplayEnd, value, &CLabelDisplay::altDisplayEnd);
        }
    }
}
