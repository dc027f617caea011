#pragma once

#include "addons/common/forms/PictureControls.h"

#include <QAbstractButton>

#include <span>

class CPixmapMeter;
class CRadioButton;
class QButtonGroup;
class TEffectForm;

/// One compressor of the VORN80 windows: its dials and switches, its meters, and the radios that choose what the
/// meters show.
class MarvocBand {
public:
    static constexpr char kImagePrefix[] = "vx9t_mrvs_";

    enum Mode { kVu10, kVu20, kGainReduction, kOff, kModes };

    /// The meters of one side, which share one place.
    struct MeterSet {
        QString gainReduction;
        QString gainReductionAddress;
        QString level;
        /// In the modes VU 10 and VU 20.
        std::array<const char*, 2> levelAddresses;
        QString off;
        QPoint place;
    };

    struct Row {
        /// Input, ratio, attack, release, output, auto and side follow it.
        int firstParameter;
        /// Of input, attack, release and output.
        std::array<int, 4> tables;
        /// Of every control's name.
        QString suffix;
        QString groupName;
        std::span<const MeterSet> meters;
        /// The gain reduction's strip and its steps.
        QString reductionImage;
        int reductionSteps;
        /// The first dial's left edge, and the distance to the next.
        int dialX;
        int dialPitch;
    };

    MarvocBand(TEffectForm& form, const QString& bandName, int top, const QString& image, const Row& row);

    /// Shows the meters of the mode, and gives a level meter its address.
    void showMode(Mode mode);
    /// The mode of the checked radio.
    Mode checkedMode() const;
    CRadioButton* radio(Mode mode) const { return m_radios[mode]; }

    /// Runs the form's slot of a mode whenever its radio is checked.
    template <typename Form>
    void connectModes(Form* form, const std::array<void (Form::*)(), kModes>& handlers) const
    {
        for (int mode = 0; mode < kModes; ++mode) {
            QObject::connect(radioButton(mode), &QAbstractButton::toggled, form,
                             [form, handler = handlers[mode]](bool on) {
                                 if (on)
                                     (form->*handler)();
                             });
        }
    }

private:
    QAbstractButton* radioButton(int mode) const;

    struct Meters {
        CPixmapMeter* gainReduction;
        CPixmapMeter* level;
        CPixmapMeter* off;
        std::array<const char*, 2> levelAddresses;
    };

    void addDials(QLabel* band, const Row& row) const;
    void addRadios(QLabel* band, const Row& row);

    TEffectForm& m_form;
    std::vector<Meters> m_meters;
    std::array<CRadioButton*, kModes> m_radios{};
    QButtonGroup* m_group = nullptr;
};
