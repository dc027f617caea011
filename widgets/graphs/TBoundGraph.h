#pragma once

#include "widgets/controls/TBoundControl.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

/// A display of several cells of one channel: their observation, reset, copy and paste, and the face that shows
/// them. A graph adds its lists of cells, showValues() and its painter.
class VX9T_EXPORT TBoundGraph : public QWidget, public TBoundControl {
    Q_OBJECT
    VX9T_PROXY_PROPERTIES

public:
    void connectMemAPI() override;

    /// Paints the whole face.
    virtual void repaintScreenPrimitive(QPainter& painter) = 0;
    /// Shows `face` in place of the graph until its next change; null shows the graph afresh.
    void updateErasePixmap(const QPixmap* face = nullptr);

public slots:
    void process(const uint8_t* data, int operation, uint32_t extra) override
    {
        TBoundControl::process(data, operation, extra);
    }

protected:
    /// A cell that is copied and pasted, and the parameter number that its record carries.
    struct Record {
        Cell cell;
        short number;
    };

    TBoundGraph(QWidget* parent, const char* name);

    // These three run only while the graph is bound.
    std::vector<Cell> observedCells() const override { return {}; }
    /// In the order of the stream. A reset takes those of the graph's own element.
    virtual std::vector<Record> records() const { return {}; }
    /// Reads the cells, any of which may have changed.
    virtual void showValues() {}

    /// Resets, copies and pastes the records; any other operation shows the values.
    void handleProcess(const uint8_t* data, int operation, uint32_t extra) override;

    /// Runs once, before the graph is first shown.
    virtual void polish() {}

    /// Another parameter of the graph's element and channel.
    Cell cellAt(int otherParameter) const { return {element, channel, int16_t(otherParameter)}; }
    int valueAt(int otherParameter) const;
    /// The same, limited to the parameter's range.
    int valueInRange(int otherParameter) const;
    /// False once the memory that the graph last connected to has gone, as it may before a late call or deletion.
    bool memoryLives() const { return !m_document.isNull(); }
    /// Marks a graph that writes no cell itself: it has no default to offer and nothing to undo.
    void setDisplayOnly();
    /// Repaints after a change that lies within `part`.
    void updatePart(const QRect& part);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void resetRecords();
    void copyRecords(QDataStream* stream) const;
    void pasteRecords(QDataStream* stream);

    QPointer<QObject> m_document;
    QPixmap m_face;
};
