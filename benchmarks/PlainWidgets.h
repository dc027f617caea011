#pragma once

#include <QPixmap>
#include <QWidget>

/// The least that a control can be: it draws a pixmap, and spares Qt what lies behind it.
class PlainWidget : public QWidget {
public:
    PlainWidget(QWidget* parent, const QRect& geometry, const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap m_picture;
};

/// The places of a widget and of all that are shown inside it.
struct WidgetTree {
    explicit WidgetTree(const QWidget& root);
    /// Makes a PlainWidget in each place.
    QWidget* build(QWidget* parent, const QPixmap& picture) const;

    QRect geometry;
    std::vector<WidgetTree> children;
};

QPixmap plainPicture(QSize size);
