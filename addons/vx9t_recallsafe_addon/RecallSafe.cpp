/*
 * Builds the recall safe window from an input section, an output section and a panel of other
 * switches, and keeps it in step with the memory. The constructor makes the widgets and sorts the
 * switches into the lists that the SET ALL and CLEAR ALL buttons act on. postInitialize then
 * resolves the addresses, labels the input rows and follows the cells whose changes alter a label,
 * a grid or a head amp binding. The head amp switches of the channel rows have no fixed address:
 * each patch change leads to one queued pass that binds them again or hides them.
 */
#include "addons/vx9t_recallsafe_addon/RecallSafe.h"

#include "addons/common/FollowCell.h"
#include "addons/common/forms/FormBuilders.h"
#include "addons/vx9t_recallsafe_addon/RecallSafeBackground.h"
#include "utilities/Theme.h"
#include "utilities/Widgets.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/grid/CGrid.h"

#include <QBuffer>
#include <QDataStream>
#include <QGridLayout>
#include <QLabel>

#include <functional>
#include <map>

using namespace RecallSafeTables;

namespace {

constexpr int kChannelLabelTable = 23;
constexpr int kPortsPerUnit = 8;
constexpr int kHeadAmpSafes = 128;
// Input rows by kind: 0 to 63 are channels, 64 to 111 single AD inputs, 112 to 119 AD pairs, and
// those from 120 on external head amps.
constexpr int kFirstAdRow = 64;
constexpr int kFirstAdPairRow = 112;
constexpr int kFirstExternalRow = 120;
constexpr std::array kStereoLabels{"ST AL", "ST AR", "ST BL", "ST BR"};
constexpr int kMatrixRow = 24;
constexpr int kStereoRow = 32;

// Where the captions lie in the background.
constexpr int kTitleY = 5;
constexpr int kTitleHeight = 14;
constexpr QRect kHeadingBand{0, 24, 0, 52};
constexpr int kGroupTitleGap = 16;
// The last column needs no gap after it, so one gap is taken off the sum of the pitches.
constexpr int kPanelWidth = kPanelColumns * kPanelPitch.x() - (kPanelPitch.x() - kPanelSwitch.width());
constexpr int kSetClearCaptionWidth = 52;
// Bound with the window, which the caller binds after postInitialize.
constexpr int kWithWindow = -1;

const Form::Builder kImages(kImagePrefix);

// The part counts from a or from 1: index 2 gives "c" in a lettered group and "3" in the others.
QString panelPart(const PanelGroup& group, int index)
{
    return group.lettered ? QString(QChar(u'a' + index)) : QString::number(index + 1);
}

/// A pattern with "%1" for the part, or the name of a group of one switch.
QString named(const char* pattern, const QString& part)
{
    const QString name(pattern);
    // QString::arg warns when it finds no marker to replace, so a name without one is returned as
    // it is.
    return name.contains(QLatin1String("%1")) ? name.arg(part) : name;
}

QPoint panelPlace(const PanelGroup& group, int index)
{
    // Fills row by row: index kPanelColumns is the first switch of the second row.
    return group.place + QPoint(index % kPanelColumns * kPanelPitch.x(), index / kPanelColumns * kPanelPitch.y());
}

} // namespace

// The background is made in the initialiser list because the sections, the panel and the buttons
// are all placed on it. The sections come before addSetClearButtons, which asks them for
// positions, and the panel before languageChange, which looks its switches up by name.
RecallSafe::RecallSafe(QWidget* parent, const char* name)
    : QWidget(parent), m_background(new RecallSafeBackground(this))
{
    setObjectName(name ? name : "RecallSafe");
    NS_Utilities::setFontFamily(*this, Theme::kDotFont1);
    setMinimumSize(kMinimumWindow);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Theme::kGround);
    setPalette(colours);
    setAutoFillBackground(true);
    auto* layout = new QGridLayout(this);
    layout->setObjectName("RecallSafeLayout");
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_background, 0, 0);

    m_input = std::make_unique<RecallSafeSection>(m_background, kInputSection);
    m_output = std::make_unique<RecallSafeSection>(m_background, kOutputSection);
    addPanel();
    addSetClearButtons();
    languageChange();
    resize(size().expandedTo(kMinimumWindow));
    init();
}

// Defined here, where RecallSafeSection is a complete type, as the unique_ptr members need it to
// delete the sections.
RecallSafe::~RecallSafe() = default;

// Splits the section's switches by row. The head amp safes of the first kInputChannelRows rows
// follow the patch, so the set and clear lists take only those after them, which belong to ports;
// of the channel safes they take only the channel rows. The output labels are fixed text and can
// be made now, while the input labels wait for the memory.
void RecallSafe::init()
{
    const auto& headAmps = m_input->headAmpSafes();
    m_portHeadAmpSafes.assign(headAmps.begin() + kInputChannelRows, headAmps.end());
    const auto& inputs = m_input->channelSafes();
    m_inputChannelSafes.assign(inputs.begin(), inputs.begin() + kInputChannelRows);
    m_outputChannelSafes = m_output->channelSafes();
    m_output->makeLabels(&RecallSafe::outputRowLabel);
    connect(m_input->grid(), &CGrid::cursorMoved, this, &RecallSafe::inputCursorMoved);
    connect(m_output->grid(), &CGrid::cursorMoved, this, &RecallSafe::outputCursorMoved);
    captionBackground();
}

// The same part goes into the object name and the image name. No address is given here;
// languageChange adds it after finding the switch by that name, so both must build names alike.
void RecallSafe::addPanel()
{
    for (const PanelGroup& group : kPanelGroups) {
        for (int index = 0; index < group.count; ++index) {
            const QString part = panelPart(group, index);
            auto* button =
                Form::add<COnOffButton>(m_background, named(group.name, part), {panelPlace(group, index), QSize()});
            kImages.dressButton(button, named(group.image, part), kImageRows);
            button->setInvertedLogic(group.inverted);
            if (group.inOtherSafes)
                m_otherSafes.push_back(button);
        }
    }
}

// Makes two push buttons, one above the other at the same x. With prefix "input" and suffix "x"
// they are named "input_set_all_x" and "input_clr_all_x"; an empty suffix also drops the
// underscore.
void RecallSafe::addSetClearPair(const QString& prefix, const QString& suffix, const QString& image, const QRect& set,
                                 std::function<void(bool)> action)
{
    const QString tail = suffix.isEmpty() ? QString() : '_' + suffix;
    for (const bool on : {true, false}) {
        const QString name = prefix + (on ? "_set_all" : "_clr_all") + tail;
        const QPoint place = on ? set.topLeft() : QPoint(set.x(), kClearRowY);
        auto* button = Form::add<COnOffButton>(m_background, name, {place, QSize()});
        kImages.dressButton(button, image, kImageRows);
        button->setToggleButton(false);
        // The action is captured by copy, because the parameter is gone by the time of a click.
        connect(button, &QAbstractButton::clicked, this, [action, on] { action(on); });
    }
}

// Runs before init fills three of the four lists. That works because the actions capture this and
// read the members at the click, not now.
void RecallSafe::addSetClearButtons()
{
    const std::map<Target, std::function<void(bool)>> actions{
        {Target::OtherSafes, [this](bool on) { setSafes(m_otherSafes, on); }},
        {Target::PortHeadAmpSafes, [this](bool on) { setSafes(m_portHeadAmpSafes, on); }},
        {Target::InputChannelSafes, [this](bool on) { setSafes(m_inputChannelSafes, on); }},
        {Target::OutputChannelSafes, [this](bool on) { setSafes(m_outputChannelSafes, on); }},
    };
    const std::map<Target, QRect> places{
        {Target::OtherSafes, kOtherSetAll},
        {Target::PortHeadAmpSafes, {m_input->headAmpX(), kSetRowY, 0, 0}},
        {Target::InputChannelSafes, {m_input->channelSafeX(), kSetRowY, 0, 0}},
        {Target::OutputChannelSafes, {m_output->channelSafeX(), kSetRowY, 0, 0}},
    };
    // at throws for a missing key, so a Target used in kSwitchPairs needs an entry in both maps.
    for (const SafePair& pair : kSwitchPairs)
        addSetClearPair(pair.prefix, pair.suffix, pair.image, places.at(pair.target), actions.at(pair.target));

    // Each grid column gets its own pair, which acts through the grid instead of setSafes. The
    // first column has a different image from the rest.
    for (RecallSafeSection* section : {m_input.get(), m_output.get()}) {
        const QString prefix = section->row().side == Side::Input ? "input" : "output";
        for (int column = 0; column < std::ssize(section->row().columns); ++column) {
            CGrid* grid = section->grid();
            const auto [x, width] = section->gridColumn(column);
            addSetClearPair(prefix, section->row().columns[size_t(column)].suffix,
                            column == 0 ? "tsw_all_all" : "tsw_all_s", {x, kSetRowY, width, 0},
                            [grid, column](bool on) { grid->setAllChannelsForField(column, on); });
        }
    }
}

// Gathers the fixed texts and hands them over in one call. The headings take their x and width
// from the sections, so they stay above the controls if a table changes, and the sections must
// exist first.
void RecallSafe::captionBackground()
{
    std::vector<RecallSafeBackground::Caption> captions;
    const auto heading = [&](int x, int width, const char* text) {
        captions.push_back({{x, kHeadingBand.y(), width, kHeadingBand.height()}, text, Theme::kDim, false, true});
    };
    for (RecallSafeSection* section : {m_input.get(), m_output.get()}) {
        const SectionRow& row = section->row();
        const QColor accent = row.side == Side::Input ? Theme::kBlue : Theme::kAmber;
        captions.push_back({{row.place.x(), kTitleY, row.place.width(), kTitleHeight}, row.title, accent, true});
        if (row.side == Side::Input)
            heading(section->headAmpX(), kRowSwitch.width(), "HA SAFE");
        heading(section->channelSafeX(), kRowSwitch.width(), "CH SAFE");
        heading(section->nameX(), kNameField.width(), "NAME");
        for (int column = 0; column < std::ssize(row.columns); ++column) {
            const auto [x, width] = section->gridColumn(column);
            heading(x, width, row.columns[size_t(column)].caption);
        }
        captions.push_back(
            {{row.place.x(), kSetRowY, kLabel.width(), kSetClearButton.height()}, "SET ALL", Theme::kText});
        captions.push_back(
            {{row.place.x(), kClearRowY, kLabel.width(), kSetClearButton.height()}, "CLEAR ALL", Theme::kText});
    }
    captions.push_back({{kPanelX, kTitleY, kPanelWidth, kTitleHeight}, "OTHERS", Theme::kTeal, true});
    for (const PanelGroup& group : kPanelGroups) {
        if (group.title)
            captions.push_back({{group.place - QPoint(0, kGroupTitleGap), QSize(kPanelWidth, kTitleHeight)},
                                group.title,
                                Theme::kDim});
    }
    captions.push_back({{kPanelX, kSetRowY, kSetClearCaptionWidth, kSetClearButton.height()}, "SET ALL", Theme::kText});
    captions.push_back(
        {{kPanelX, kClearRowY, kSetClearCaptionWidth, kSetClearButton.height()}, "CLEAR ALL", Theme::kText});
    m_background->setCaptions(std::move(captions));
}

// Sets the addresses of the panel switches as well as the title. The channel is written as two hex
// digits: firstChannel 8 and index 3 give "0B" before the element. The lookup is not tested for
// null, so every name must match one made by addPanel.
void RecallSafe::languageChange()
{
    setWindowTitle(tr("Recall Safe Editor"));
    for (const PanelGroup& group : kPanelGroups) {
        for (int index = 0; index < group.count; ++index) {
            auto* button = m_background->findChild<COnOffButton*>(named(group.name, panelPart(group, index)),
                                                                  Qt::FindDirectChildrenOnly);
            button->setNamedAddress(QString::asprintf("%02X", group.firstChannel + index) + group.element +
                                    "/kRecallSafeOn");
        }
    }
}

// Rows out of range give an empty text, and so does a channel row while there is no memory, since
// the memory supplies that text and the pair mode selects its form.
QString RecallSafe::inputRowLabel(int row)
{
    if (row < 0 || row >= kInputRows)
        return {};
    if (row < kFirstAdRow) {
        QString text;
        if (IMemAPI* memory = memAPI())
            memory->MAPI_valueToText(0, kChannelLabelTable, &text, nullptr, row, isPairModeOne() ? 1 : 0, 0, 0);
        return text;
    }
    // Row 64 gives "AD 1" and row 111 "AD48".
    if (row < kFirstAdPairRow)
        return QString::asprintf("AD%2d", row - kFirstAdRow + 1);
    // Two rows share a number: 112 is "AD1L" and 113 "AD1R". The parity test relies on the first
    // pair row being even.
    if (row < kFirstExternalRow)
        return QString::asprintf("AD%d%c", (row - kFirstAdPairRow) / 2 + 1, row % 2 == 0 ? 'L' : 'R');
    // Row 129 gives (129 - 120) / 8 + 1 = 2 and 129 % 8 + 1 = 2, so "ExtHA2-2". Taking the
    // remainder of the bare row works because 120 is a multiple of 8.
    return QString::asprintf("ExtHA%d-%d", (row - kFirstExternalRow) / kPortsPerUnit + 1, row % kPortsPerUnit + 1);
}

// Row 23 gives "MIX24", row 24 "MTRX1" and row 32 "ST AL". The last case indexes four labels, so
// kOutputRows may not exceed 36.
QString RecallSafe::outputRowLabel(int row)
{
    if (row < 0 || row >= kOutputRows)
        return {};
    if (row < kMatrixRow)
        return QString::asprintf("MIX%2d", row + 1);
    if (row < kStereoRow)
        return QString::asprintf("MTRX%d", row - kMatrixRow + 1);
    return kStereoLabels[size_t(row - kStereoRow)];
}

// Reads an entry of m_addresses, so it has to follow the resolving in postInitialize. Without a
// memory the answer is false.
bool RecallSafe::isPairModeOne()
{
    IMemAPI* memory = memAPI();
    const AddressTableEntry& pairMode = m_addresses[kPairMode];
    return memory && memory->MAPI_getValue(pairMode.element, pairMode.parameter, 0, 0, nullptr) == 1;
}

void RecallSafe::postInitialize(int)
{
    if (IMemAPI* memory = memAPI()) {
        // Constants such as kPairMode and kHeadAmpSafe index this table, so its order must match
        // theirs. The resolving call gets no count, only the start of the table, which ends in an
        // empty entry.
        m_addresses = {{{"kPatchInInput/kPatchIn"},
                        {"kSetupPairMode/kPairMode"},
                        {"kSetupRecallSafeHA/kRecallSafeOn"},
                        {"kSetupKW612/kKW612Port"},
                        {}}};
        memory->MAPI_resolveAddressTable(m_addresses.data());
        // The input patch, the unit ports and the host id all bear on which head amp a channel
        // uses, so they share one slot.
        for (int channel = 0; channel < kInputChannelRows; ++channel)
            followCell(this, *memory, QString::asprintf("%02XkPatchInInput/kPatchIn", channel), kWithWindow,
                       &RecallSafe::slotInputPatchChange);
        const short units = memory->MAPI_channelCount(m_addresses[kHeadAmpUnits].element, nullptr);
        for (int unit = 0; unit < units; ++unit)
            followCell(this, *memory, QString::asprintf("%02XkSetupKW612/kKW612Port", unit), kWithWindow,
                       &RecallSafe::slotInputPatchChange);
        followCell(this, *memory, "00kKW612Host/kKW612HostID", kWithWindow, &RecallSafe::slotInputPatchChange);
        followCell(this, *memory, "00kSetupPairMode/kPairMode", kWithWindow, &RecallSafe::slotPairModeChange);
        // Has to come after the resolving, because a channel label asks for the pair mode.
        m_input->makeLabels([this](int row) { return inputRowLabel(row); });
        followSafeModes(*memory, kInputSection, &RecallSafe::updateInputGrid);
        followSafeModes(*memory, kOutputSection, &RecallSafe::updateOutputGrid);
        // Also without a word from the notifiers, as from a memory that reports nothing.
        slotInputPatchChange();
    }
    m_input->grid()->setAutoUpdates(true);
    m_output->grid()->setAutoUpdates(true);
}

// Follows one cell per channel of each run in the section. Channels count from 0 again in every
// run, and the element tells the runs apart.
void RecallSafe::followSafeModes(IMemAPI& memory, const SectionRow& section, void (RecallSafe::*update)(int))
{
    for (const ChannelRun& run : section.channels) {
        for (int channel = 0; channel < run.count; ++channel) {
            const QString address = QString::asprintf("%02X", channel) + run.safeElement + "/kRecallSafeMode";
            followCell(this, memory, address, kWithWindow, update);
        }
    }
}

// The new mode is not needed: the background is cleared and the whole grid drawn again.
void RecallSafe::updateInputGrid(int)
{
    m_input->grid()->clearBG();
    m_input->grid()->update();
}

void RecallSafe::updateOutputGrid(int)
{
    m_output->grid()->clearBG();
    m_output->grid()->update();
}

void RecallSafe::inputCursorMoved(int, int row)
{
    m_input->highlight(row);
}

void RecallSafe::outputCursorMoved(int, int row)
{
    m_output->highlight(row);
}

// Many cells can change together, as when a whole patch is loaded, and each calls this slot. The
// flag lets the first one queue a rebind and the others return, so the switches are bound once,
// after the burst.
void RecallSafe::slotInputPatchChange()
{
    if (!memAPI() || m_rebindQueued)
        return;
    m_rebindQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the work, so that a change arriving during the rebind queues another
            // pass. The memory is asked for again, since it may have changed while the call was
            // waiting.
            m_rebindQueued = false;
            rebindHeadAmpSafes(memAPI());
        },
        Qt::QueuedConnection);
}

// Only the channel rows have text that depends on the pair mode, but all input rows are labelled
// again.
void RecallSafe::slotPairModeChange()
{
    m_input->relabel([this](int row) { return inputRowLabel(row); });
}

// The rows that init leaves out of m_portHeadAmpSafes.
std::vector<COnOffButton*> RecallSafe::channelHeadAmpSafes() const
{
    const auto& headAmps = m_input->headAmpSafes();
    return {headAmps.begin(), headAmps.begin() + kInputChannelRows};
}

// Asks the memory which head amp port feeds each channel, then points the channel's switch at the
// safe of that port or hides it. Two channels patched to the same port therefore get the same
// address. Without a memory every switch is hidden.
void RecallSafe::rebindHeadAmpSafes(IMemAPI* memory)
{
    const AddressTableEntry& safe = m_addresses[kHeadAmpSafe];
    const std::vector<COnOffButton*> switches = channelHeadAmpSafes();
    for (int channel = 0; channel < std::ssize(switches); ++channel) {
        COnOffButton* button = switches[size_t(channel)];
        button->setDown(false);
        // A memory that does not answer leaves both as they are, and so hides the switch.
        bool noHeadAmp = true;
        IMemAPI::TSingleBaseAddress port{-1, -1, -1};
        if (memory)
            memory->MAPI_getKW612FromInpatch(safe.element, safe.parameter, short(channel), &noHeadAmp, &port, nullptr);
        // Unit 2, port 3 gives 2 * 8 + 3 = 19, written as "13" in the address. The last valid
        // index is 127, from unit 15, port 7. Both parts are tested for less than zero on their
        // own, as unit 1 with port -1 would give a plausible 7.
        const int index = port.channel * kPortsPerUnit + port.parameter;
        if (noHeadAmp || port.channel < 0 || port.parameter < 0 || index >= kHeadAmpSafes) {
            button->hide();
            continue;
        }
        button->setNamedAddress(QString::asprintf("%02XkSetupRecallSafeHA/kRecallSafeOn", index));
        memory->MAPI_bindChannel(button, index);
        button->show();
    }
}

// Switches a whole list and makes it one undo step. The old states are recorded before the first
// switch changes, in the order of the list. Without a memory the switches are still set, only with
// no undo.
void RecallSafe::setSafes(const std::vector<COnOffButton*>& safes, bool on)
{
    if (IMemAPI* memory = memAPI()) {
        auto* records = new QBuffer;
        records->open(QIODevice::WriteOnly);
        QDataStream stream(records);
        for (COnOffButton* button : safes)
            button->copyParameters(stream, 0);
        records->close();
        // The memory keeps the buffer.
        memory->MAPI_pushUndoObject(records);
    }
    for (COnOffButton* button : safes)
        button->setOn(on);
}
