/*
 * Creates the switches of the mute group window: the masters at the row heads and the safes in a
 * strip under the grid. One helper makes the button group that holds a set, another makes each
 * switch with its image and address. Tables of runs list the safes of each side from left to
 * right, and a naming rule turns an index into the end of a switch's name. Output safes get their
 * address at once, while input safes wait for bindInputMuteSafes, which must come after
 * addMuteSafes.
 */
#include "addons/vx9t_mute_addon/MuteSwitches.h"

#include "addons/common/forms/FormBuilders.h"
#include "widgets/controls/CButtonGroup.h"
#include "widgets/controls/COnOffButton.h"

namespace {

using namespace GroupMetrics;

constexpr int kImageRows = 3;
constexpr QPoint kFirstMaster{16, 1};
constexpr int kSafeY = 2;

/// How the switches of a kind of channel tell their channels apart in their names.
enum class Naming { Numbered, Lettered, Sided };

/// The safe switches of one kind of channel. `name` has "%1" for the part that Naming makes.
struct SafeRun {
    const char* name;
    Naming naming;
    int columns;
    /// Of the output safes only: their element, and how many of its channels a column stands for.
    const char* element = nullptr;
    int channelStep = 1;
};

// No element is given here, because the inputs share one, and bindInputMuteSafes counts their
// channels on through all three runs.
constexpr SafeRun kInputSafes[] = {
    {"mutg_in_safe_%1", Naming::Numbered, Channels::kInputs.count},
    {"mutg_in_safe_%1", Naming::Sided, Channels::kStereoInputs.count},
    {"mutg_in_safe_F%1", Naming::Sided, Channels::kEffectReturns.count},
};
// Each output run has an element of its own, so its channels begin again at 0. A stereo output has
// one switch for all its sides: with a step of 2, switch STB belongs to channel 02.
constexpr SafeRun kOutputSafes[] = {
    {"mutg_out_safe_%1", Naming::Numbered, Channels::kMixes.count, "kMuteSafeMix"},
    {"mutg_out_safe_M%1", Naming::Numbered, Channels::kMatrices.count, "kMuteSafeMatrix"},
    {"mutg_out_safe_ST%1", Naming::Lettered, Channels::kStereoOuts.strips(), "kMuteSafeStereo",
     Channels::kStereoOuts.sides()},
};

const Form::Builder kImages(kGroupImagePrefix);

QString channelField(int channel)
{
    // The channel is written as two upper-case hexadecimal digits, so channel 10 becomes 0A and
    // 255 is the last that fits.
    return QString::asprintf("%02X", channel);
}

// Index 2 gives 3 when numbered, C when lettered and 2L when sided. Index 3 gives 2R when sided,
// because two neighbours share a number.
QString suffix(Naming naming, int index)
{
    switch (naming) {
    case Naming::Numbered:
        return QString::number(index + 1);
    case Naming::Lettered:
        return QChar(u'A' + index);
    case Naming::Sided:
        return QString::number(index / 2 + 1) + (index % 2 == 0 ? u'L' : u'R');
    }
    return {};
}

CButtonGroup* addGroup(QWidget* parent, const QString& name, const QPixmap& background = {})
{
    auto* group = new CButtonGroup(parent);
    group->setObjectName(name);
    group->setBackground(background);
    // Without a picture the group covers its parent at the size the parent has now. With one, it
    // takes the picture's size at the parent's top left corner.
    group->setGeometry(background.isNull() ? parent->rect() : QRect({}, background.size()));
    return group;
}

COnOffButton* addSwitch(QWidget* group, const QString& name, QPoint place, const char* image, const QString& address)
{
    auto* button = Form::add<COnOffButton>(group, name, {place, QSize()});
    kImages.dressButton(button, image, kImageRows);
    button->setNamedAddress(address);
    return button;
}

} // namespace

void addMuteMasters(QWidget* rowHeadFrame, GroupSide side)
{
    const bool input = side == GroupSide::Input;
    CButtonGroup* group = addGroup(rowHeadFrame, input ? "mutg_in_muteBGroup" : "mutg_out_muteBGroup");
    for (int index = 0; index < kGroups; ++index) {
        // The names differ between the sides, but the address depends on the index alone, so the
        // switches of one group on both sides work the same master.
        const QString name = QString(input ? "mutg_in_mute%1_2" : "mutg_out_mute%1").arg(index + 1);
        const QPoint place = kFirstMaster + QPoint(0, rowY(index));
        addSwitch(group, name, place, "mutg_nsw_mute", channelField(index) + "kSceneMuteMaster/kMuteMaster");
    }
}

QWidget* addMuteSafes(QWidget* gridFrame, GroupSide side)
{
    const bool input = side == GroupSide::Input;
    CButtonGroup* group = addGroup(gridFrame, input ? "mutg_in_buttonGroup" : "mutg_out_buttonGroup",
                                   kImages.loadImage(input ? "mutg_in_btm_bak" : "mutg_out_btm_bak"));
    int column = 0;
    for (const SafeRun& run : input ? std::span(kInputSafes) : std::span(kOutputSafes)) {
        // The index starts again with each run, while the column runs on, so the names restart but
        // the places continue to the right.
        for (int index = 0; index < run.columns; ++index, ++column) {
            // Mix 11 has index 10 and gets the address 0AkMuteSafeMix/kMuteSafeOn.
            const QString address =
                run.element ? channelField(index * run.channelStep) + run.element + "/kMuteSafeOn" : QString();
            addSwitch(group, QString(run.name).arg(suffix(run.naming, index)), {columnX(column), kSafeY}, "mutg_nsw_on",
                      address);
        }
    }
    return group;
}

void bindInputMuteSafes(CButtonGroup& safes)
{
    for (int id = 0; id < safes.count(); ++id) {
        // A number that belongs to no switch of this type is passed over but still uses up its
        // channel, so number 16 is bound to channel 10 in hexadecimal whatever came before it.
        if (auto* button = dynamic_cast<COnOffButton*>(safes.find(id)))
            button->setNamedAddress(channelField(id) + "kMuteSafeInput/kMuteSafeOn");
    }
}
