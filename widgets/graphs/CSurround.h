#pragma once

#include "widgets/graphs/TBoundGraph.h"

#include <QBasicTimer>

/// The surround pad: a marker that is dragged to pan, and can draw a fading trail of ghosts behind it. The front
/// left, (-63, -63), is its top left corner, and the rear right is (63, 63).
class VX9T_EXPORT CSurround : public TBoundGraph {
    Q_OBJECT
    Q_PROPERTY(QPixmap m_imageBgnd READ pixmapBgnd WRITE setPixmapBgnd)
    Q_PROPERTY(QPixmap m_imageMain READ pixmapMain WRITE setPixmapMain)
    Q_PROPERTY(QPixmap m_imageGhst READ pixmapGhst WRITE setPixmapGhst)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(int m_maxGhosts READ ghosts WRITE setGhosts)
    Q_PROPERTY(int interval READ interval WRITE setInterval)
    Q_PROPERTY(surrKind surroundKind READ surroundKind WRITE setSurroundKind)

public:
    /// An input keeps its position in two fixed parameters; an effect in the bound one and the next.
    enum surrKind { InChSurr, FxSurr };
    Q_ENUM(surrKind)

    explicit CSurround(QWidget* parent = nullptr, const char* name = nullptr);

    const QPixmap& pixmapBgnd() const { return m_padImage; }
    const QPixmap& pixmapMain() const { return m_markerImage; }
    const QPixmap& pixmapGhst() const { return m_ghostImage; }
    /// The rows of the pad's image: enabled, then disabled.
    int nSubImages() const { return m_padRows; }
    void setnSubImages(int count);
    int ghosts() const { return m_maxGhosts; }
    /// The milliseconds from one ghost's fading to the next.
    int interval() const { return m_interval; }
    surrKind surroundKind() const { return m_kind; }
    QPoint position() const { return m_position; }
    bool userInteractionActive() const { return m_dragging; }

    void connectMemAPI() override;
    void repaintScreenPrimitive(QPainter& painter) override;

signals:
    void positionChange(const QPoint& position);
    /// Such as "L63 F63"; empty while the pad is disabled.
    void textualPositionChange(const QString& text);

public slots:
    void setXY(int x, int y);
    void triggerEmitValueChanged() { emitValueChanged(Cause::kUser); }
    void setSurroundKind(CSurround::surrKind kind) { m_kind = kind; }
    void setInterval(int milliseconds);
    void setGhosts(int count);
    void setPixmapBgnd(const QPixmap& image);
    void setPixmapMain(const QPixmap& image);
    void setPixmapGhst(const QPixmap& image) { m_ghostImage = image; }

protected:
    std::vector<Cell> observedCells() const override { return getXYMemIndex(); }
    std::vector<Record> records() const override;
    void showValues() override;
    void polish() override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    /// Only what the user does is written and leaves a trail.
    enum class Cause { kUser, kRefresh };

    static void emitSignals_bridge(QObject* target);

    /// The cells of X and Y.
    std::vector<Cell> getXYMemIndex() const;
    void emitValueChanged(Cause cause);
    void writePosition();
    void extendTrail();

    // "UI space" is pixels from the middle of the marker's travel.
    QPoint translateToUIspace(QPoint position) const;
    QPoint translateFromUIspace(QPointF offset) const;
    /// The top left corner of a marker at this position.
    QPoint calcOrigin(QPoint position) const;
    QPoint scrnPos2LogicalPos(QPoint pointer) const;

    QPixmap m_padImage;
    QPixmap m_markerImage;
    QPixmap m_ghostImage;
    int m_padRows = 1;
    surrKind m_kind = InChSurr;
    /// Of the marker, in pixels.
    QSize m_travel{1, 1};
    QPoint m_position;
    bool m_dragging = false;

    /// Oldest first.
    QList<QPoint> m_trail;
    int m_maxGhosts = 0;
    int m_movesToNextGhost = 0;
    int m_interval = 50;
    QBasicTimer m_fadeTimer;
};
