#include "addons/common/effects/MarvocBand.h"

#include "addons/common/effects/EffectNames.h"
#include "addons/common/effects/TEffectForm.h"
#include "memapi/IMemAPI.h"
#include "widgets/controls/CRadioButton.h"
#include "widgets/graphs/CPixmapMeter.h"

#include <QButtonGroup>

namespace {

constexpr int kKnobPositions = 51;
constexpr int kRatioPositions = 5;
constexpr int kLevelSteps = 52;
constexpr int kLevelTable = 1101;
constexpr int kReductionTable = 1100;
constexpr int kKnobY = 64;
constexpr int kLabelY = 106;
constexpr QSize kLabel{46, 13};
constexpr int kSwitchY = 142;
constexpr QPoint kRadioGroup{464, 64};
constexpr int kRadioPitch = 24;
/// The width of the radios' column.
constexpr QSize kRadio{60, 18};

struct Dial {
    const char* name;
    int parameterOffset;
    /// Into Row::tables, or -1 for none.
    int table;
    int positions;
};

constexpr Dial kDials[] = {
    {"input", 0, 0, kKnobPositions},   {"ratio", 1, -1, kRatioPositions}, {"attack", 2, 1, kKnobPositions},
    {"release", 3, 2, kKnobPositions}, {"output", 4, 3, kKnobPositions},
};

constexpr const char* kRadioNames[] = {"Push_10Radio", "Push_20Radio", "GRRadio", "OffRadio"};
constexpr const char* kRadioImages[] = {"MarvocPush-6", "MarvocPush-16", "MarvocGR", "MarvocOFF"};

} // namespace

MarvocBand::MarvocBand(TEffectForm& form, const QString& bandName, int top, const QString& image, const Row& row)
    : m_form(form)
{
    const Form::Builder builder(kImagePrefix);
    QLabel* band = Form::addPicture(builder, &form, bandName, {0, top}, image);
    band->setScaledContents(true);
    addDials(band, row);
    constexpr std::pair<const char*, const char*> kSwitches[] = {{"autoToggle", "MarvocSwitchAutoOff"},
                                                                 {"sideToggle", "MarvocSwitchSideOff"}};
    for (int index = 0; const auto& [name, picture] : kSwitches) {
        constexpr int kAutoParameter = 5;
        Form::addButton(builder, band, "mrvcp_" + QString(name) + row.suffix,
                        {row.dialX + (index + 1) * row.dialPitch, kSwitchY}, picture, 3,
                        EffectNames::parameter(row.firstParameter + kAutoParameter + index));
        ++index;
    }
    for (const MeterSet& set : row.meters) {
        // The picture of the present mode lies on top of the others.
        m_meters.push_back({
            Form::addPixmapMeter(
                builder, band,
                {set.gainReduction, set.gainReductionAddress, row.reductionImage, row.reductionSteps, kReductionTable},
                set.place),
            Form::addPixmapMeter(builder, band, {set.level, {}, "mrvcp_VU_on", kLevelSteps, kLevelTable}, set.place),
            Form::addPixmapMeter(builder, band, {set.off, {}, "mrvcp_VU_off", 1, 0}, set.place),
            set.levelAddresses,
        });
    }
    addRadios(band, row);
}

void MarvocBand::addDials(QLabel* band, const Row& row) const
{
    const Form::Builder builder(kImagePrefix);
    for (int index = 0; const Dial& dial : kDials) {
        const QString kind = QString::fromLatin1(dial.name);
        const QString image = "MarvocVo_" + kind.left(1).toUpper() + kind.mid(1);
        const int x = row.dialX + index++ * row.dialPitch;
        CDial* knob = Form::addKnob(builder, band,
                                    {"mrvcp_" + kind + "Dial" + row.suffix,
                                     EffectNames::parameter(row.firstParameter + dial.parameterOffset),
                                     dial.table < 0 ? 0 : row.tables[dial.table], image, dial.positions},
                                    {x, kKnobY});
        if (dial.table < 0)
            continue;
        CLabelDisplay* label = Form::addValueLabel(band, "mrvcp_" + kind + "Label" + row.suffix,
                                                   {QPoint(x + (knob->width() - kLabel.width()) / 2, kLabelY), kLabel},
                                                   Qt::white, Qt::black);
        QObject::connect(knob, &CDial::textualValueChange, label, &CLabelDisplay::setTextNoUnit);
    }
}

void MarvocBand::addRadios(QLabel* band, const Row& row)
{
    // A frame that shows nothing of its own; its title is only its name.
    auto* frame = Form::add<QFrame>(band, row.groupName, {kRadioGroup, QSize(kRadio.width(), kModes * kRadioPitch)});
    frame->setWindowTitle("buttonGroup3");
    m_group = new QButtonGroup(frame);
    m_group->setExclusive(true);
    const Form::Builder builder(kImagePrefix);
    for (int mode = 0; mode < kModes; ++mode) {
        auto* radio = Form::add<CRadioButton>(frame, "mrvcp_" + QString(kRadioNames[mode]) + row.suffix,
                                              {QPoint(0, mode * kRadioPitch), kRadio});
        const QString image = kRadioImages[mode];
        radio->setOffState(builder.loadImage(image + "Off"));
        radio->setTrackingState(builder.loadImage(image + "Down"));
        radio->setOnState(builder.loadImage(image + "On"));
        radio->setFocusPolicy(Qt::NoFocus);
        m_group->addButton(radio, mode);
        m_radios[mode] = radio;
    }
    m_radios[kGainReduction]->setChecked(true);
}

QAbstractButton* MarvocBand::radioButton(int mode) const
{
    return m_radios[mode];
}

MarvocBand::Mode MarvocBand::checkedMode() const
{
    const int checked = m_group->checkedId();
    return checked < 0 ? kGainReduction : Mode(checked);
}

void MarvocBand::showMode(Mode mode)
{
    for (const Meters& meters : m_meters) {
        meters.gainReduction->setVisible(mode == kGainReduction);
        meters.off->setVisible(mode == kOff);
        meters.level->setVisible(mode == kVu10 || mode == kVu20);
        if (mode != kVu10 && mode != kVu20)
            continue;
        // A hidden level meter keeps its address, so that only a new level mode readdresses it.
        meters.level->setNamedAddress(meters.levelAddresses[mode]);
        if (m_form.memAPIxtnd())
            m_form.memory()->MAPI_bindChannel(meters.level, m_form.unit());
    }
}
