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

/// The places of a widget and of those inside it.
struct WidgetTree {
    enum Widgets { Shown, All };

    explicit WidgetTree(const QWidget& root, Widgets widgets = Shown);
    /// Makes a PlainWidget in each place, hidden where the original was.
    QWidget* build(QWidget* parent, const QPixmap& picture) const;

    QRect geometry;
    bool hidden = false;
    std::vector<WidgetTree> children;
};

QPixmap plainPicture(QSize size);
