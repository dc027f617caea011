#pragma once

#include "widgets/graphs/TCurveGraph.h"
#include "widgets/models/EqDisplayEngine.h"

#include <optional>

/// The response of a channel's equaliser, with a handle on each band that drags its frequency and gain. Bind it to
/// the element alone. It keeps the size that it has when it is first shown, and draws up to 572 pixels wide.
class VX9T_EXPORT CEqCurve : public TCurveGraph {
    Q_OBJECT
    Q_PROPERTY(int nHandleImages READ nHandleImages WRITE setnHandleImages)
    Q_PROPERTY(QPixmap handleImage READ handleImage WRITE setHandleImage)

public:
    explicit CEqCurve(QWidget* parent = nullptr, const char* name = nullptr);

    int nHandleImages() const { return m_handleImageCount; }
    const QPixmap& handleImage() const { return m_handleImage; }

    // Frequencies are indexes of EqAxes, gains hundredths of a dB.
    int XPosToFreqMem(int x) const;
    int YPosToGainMem(int y) const;
    int FreqMemToXPos(int frequency) const;
    int GainMemToYPos(int gain) const;

public slots:
    void setnHandleImages(int count);
    /// One row for each band, and a last one for an input's high-pass filter.
    void setHandleImage(const QPixmap& image);

protected:
    std::vector<Cell> observedCells() const override;
    std::vector<Record> records() const override;
    void showValues() override;
    void paintCurve(QPainter& painter) override;
    void polish() override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static void ForceUpdateRecalc_bridge(QObject* target);

    int columns() const { return width() - 1; }
    bool hasCurve() const;
    bool isInputHpf(int band) const;
    Cell hpfCell(int16_t hpfParameter) const;
    /// In the order of the bands.
    std::vector<QPoint> handles() const;
    void drawHandles(QPainter& painter, int band, QPoint position) const;
    void setSelectBand(int& best, int distance, int band);
    void dragBand(int band, QPoint position);

    T_EQ_DATASET m_data;
    QPixmap m_handleImage;
    int m_handleImageCount = 1;
    std::optional<int> m_draggedBand;
    bool m_recalculationPending = false;
};
