#pragma once

#include <QFrame>

/// A frame whose ground is a picture, drawn from the frame's own corner: a palette brush would reach its children.
class PictureFrame : public QFrame {
public:
    PictureFrame(QWidget* parent, const QString& name, const QRect& place);

    /// The image of that name; one that cannot be loaded leaves the one that is shown.
    void setPicture(const QString& image);
    const QPixmap& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};
