#pragma once

#include "addons/common/effects/TEffectForm.h"

class CDial;
class CLabelDisplay;
class CMovieWidget;
class COnOffButton;
class CPixmapMeter;
class CPixmapSwitcher;
class CPullDownMenu;

/// The two-sided tape machine: each side's settings follow its tape type, the record switch moves the level meters
/// to the recorded signal, and the transport turns its reels.
class Tavrel : public TEffectForm {
    Q_OBJECT

public:
    Tavrel();

    void postInitialize(IMemAPI* memory) override;
    /// The record state of the unit that the window now shows.
    void refreshAfterBind() override;
    /// The folder of the animations.
    void setAnimationFolder(const QString& folder);

signals:
    void updateLeftView(int type);
    void updateRightView(int type);
    void recordUpdate(bool on);

public slots:
    void setCurrentImage(int type);
    void setLeftImage(int type);
    void setRightImage(int type);
    void handleRecord(bool on);
    void doVUChange();
    void updateVUControls();
    void setLeftFontColor(int type);
    void setRightFontColor(int type);
    void meterModeChange(int mode);
    void setPlaybackSpeed(bool full);

private:
    struct Side {
        CPullDownMenu* menu;
        CPixmapSwitcher* switcher;
        std::vector<CLabelDisplay*> labels;
    };

    Side buildSide(QWidget* container, bool left);
    void buildMiddle(QWidget* container);
    void readRecordState();

    Side m_left;
    Side m_right;
    CDial* m_vuAdjustDial = nullptr;
    CLabelDisplay* m_vuAdjustLabel = nullptr;
    COnOffButton* m_makeUp = nullptr;
    COnOffButton* m_record = nullptr;
    COnOffButton* m_speed = nullptr;
    COnOffButton* m_oldNew = nullptr;
    std::array<CPixmapMeter*, 2> m_vuMeters{};
    std::array<CPixmapMeter*, 2> m_levelMeters{};
    CMovieWidget* m_movie = nullptr;
    int m_leftType = 1;
    int m_rightType = 1;
    int m_recordState = 0;
    bool m_vuAdjustMode = false;
};
