#pragma once

#include "addons/common/effects/TEffectForm.h"
#include "widgets/graphs/reverb/CReverbGraph.h"

class CAnimMenu;
class CPixmapSwitcher;
class CPullDownMenu;
class CTextSlider;

/// One reverb window: the shape graph with its zoom, the mix, the output meters and the sliding panel of the ten
/// parameters. The three kinds are rows of data.
class ReverbForm : public TEffectForm {
    Q_OBJECT

public:
    struct Kind {
        /// Of every object name.
        const char* prefix;
        QSize size;
        CReverbGraph::revType reverbType;
        int firstZoom;
        const char* caption;
        /// "Hall", "Room" or "Plate" in the names of the images.
        const char* imageName;
        const char* dialImage;
        /// The name of the decrement button.
        const char* decrementName;
    };

    explicit ReverbForm(const Kind& kind);

    void postInitialize(IMemAPI* memory) override;

public slots:
    /// The reverb time's text depends on the room size.
    void RSizeChanged(int);
    void menuStateChanged();
    void setMenuStatus(int status);

private:
    void buildZoom(QWidget* background);
    void buildParameters(QWidget* page);
    void buildOutput(QWidget* background, QWidget* page);
    /// The graph draws on the grid of its zoom, which it cannot inherit from its parent.
    void showGrid(int zoom);

    const Kind& m_kind;
    const QString m_prefix;
    CPixmapSwitcher* m_grids = nullptr;
    CReverbGraph* m_graph = nullptr;
    CPullDownMenu* m_zoom = nullptr;
    CAnimMenu* m_slide = nullptr;
    QFrame* m_parameters = nullptr;
    CPixmapSwitcher* m_openClose = nullptr;
    CTextSlider* m_reverbTime = nullptr;
};

/// The three forms, named as their windows' classes.
class reverbEffect : public ReverbForm {
    Q_OBJECT

public:
    reverbEffect();
};

class reverbRoomEffect : public ReverbForm {
    Q_OBJECT

public:
    reverbRoomEffect();
};

class reverbPlateEffect : public ReverbForm {
    Q_OBJECT

public:
    reverbPlateEffect();
};
