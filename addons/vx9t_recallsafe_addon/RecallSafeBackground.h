#pragma once

#include <QFrame>

#include <vector>

/// The frame behind the whole window: its picture, and the captions that the form takes from its tables, so that a
/// caption cannot drift from what it names.
class RecallSafeBackground : public QFrame {
    Q_OBJECT

public:
    struct Caption {
        QRect room;
        QString text;
        QColor colour;
        bool bold = false;
        /// Read from the bottom up, as over a narrow column.
        bool vertical = false;
    };

    explicit RecallSafeBackground(QWidget* parent);

    /// Warns of a caption that does not fit its room.
    void setCaptions(std::vector<Caption> captions);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    std::vector<Caption> m_captions;
};
