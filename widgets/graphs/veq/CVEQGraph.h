#pragma once

#include "widgets/controls/TImageStrip.h"
#include "widgets/graphs/TPictureGraph.h"
#include "widgets/graphs/veq/VEQCells.h"
#include "widgets/graphs/veq/VEQCurves.h"
#include "widgets/models/veq/VEQModel.h"

#include <optional>

/// The response of the vintage equaliser, with a pointer to drag for each band. Bind it to "FEkEffect".
/// A drag only writes: what is drawn is always what the memory holds.
/// The background must be dark and at least 511 x 176.
class VX9T_EXPORT CVEQGraph : public TPictureGraph {
    Q_OBJECT
    Q_PROPERTY(QString pointerImgFilename READ pointerImgFilename WRITE setPointerImgFilename)

public:
    explicit CVEQGraph(QWidget* parent = nullptr, const char* name = nullptr);

    void connectMemAPI() override;
    void repaintScreenPrimitive(QPainter& painter) override;

    QString pointerImgFilename() const { return m_pointerFilename; }

    const VEQModel& model() const { return m_model; }
    const VEQAxes& axes() const { return m_axes; }
    /// Puts the model, not the memory, back to its first settings.
    void setDefault();

    // These change the level axis without a repaint.
    void ZoomIn();
    void ZoomOut();
    void ShiftUp();
    void ShiftDown();

    /// The setting that is being dragged, by its tag, and its value in Hz or dB.
    void SetVolatileData(int tag, float value) { m_volatileData = {tag, value}; }
    void GetVolatileData(int& tag, float& value) const { std::tie(tag, value) = m_volatileData; }
    /// Writes that setting, if it has a cell.
    void valueChanged();

    static int GetFreqTag(short band) { return VEQ::bandInfo(band).frequencyTag; }
    static int GetLevTag(short band) { return VEQ::bandInfo(band).gainTag; }
    static int GetQTag(short band) { return VEQ::bandInfo(band).qTag; }

signals:
    // For the window to connect; the graph itself never emits them.
    void setEq1SelDisabled(bool disabled);
    void setEq6SelDisabled(bool disabled);

public slots:
    void process(const uint8_t* data, int operation, uint32_t extra) override;
    void setPointerImgFilename(const QString& name);
    /// Centres every gain, and switches off the bands that are pass filters.
    void doFlat();
    void doDefault();
    void handle_sampleFreqChange(int);
    void doZoomIn();
    void doZoomOut();
    // The type of band 1 and of band 6. The pointer of a pass filter stays on the 0 dB line.
    void setG1Status(int type);
    void setG6Status(int type);

protected:
    std::vector<Cell> observedCells() const override;
    /// The frequency and gain of each band.
    std::vector<Record> records() const override;
    void showValues() override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void endDrag();

    struct Drag {
        short band;
        /// From the mouse to the band's point, as at the press.
        QPoint offset;
        bool movesGain;
    };

    Cell effectCell(int index) const { return cellAt(VEQ::kFirstParameter + index); }
    Cell cellOf(int tag) const { return effectCell(VEQ::cellIndexOf(tag)); }
    void InitialiseEffect(IMemAPI& memory);
    void ChangeHighFreq();

    void scaleLevels(double factor);
    void shiftLevels(double spans);
    bool isGainEditable(short band) const;
    QPoint pointOf(short band) const;
    short SearchPoint(QPoint position) const;
    short selectedBand() const { return m_drag ? m_drag->band : VEQ::kNoBand; }
    void paintPointers(QPainter& painter) const;

    VEQModel m_model;
    VEQAxes m_axes;
    VEQCurves m_curves;
    /// By index in VEQ::kCells; made at each connection, when the raw ranges are known.
    std::array<std::unique_ptr<VEQParam>, VEQ::kCellCount> m_converters;
    /// What the model was last given for each of them.
    std::array<std::optional<float>, VEQ::kCellCount> m_shownValues;

    QString m_pointerFilename;
    TImageStrip m_pointers;
    bool m_lowGainEditable = true;
    bool m_highGainEditable = true;
    std::optional<Drag> m_drag;
    std::pair<int, float> m_volatileData{VEQ::kNoTag, 0};
};
