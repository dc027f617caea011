#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleOption>

/// Fusion in the editor's colours, with flat frames around the windows of the workspace.
class DarkStyle final : public QProxyStyle {
public:
    /// Gives the application this style, its palette and its fonts.
    static void install();

    QPalette standardPalette() const override;
    using QProxyStyle::polish;
    void polish(QWidget* widget) override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DarkStyle() : QProxyStyle("Fusion") {}

    void drawTitleBar(const QStyleOptionTitleBar& bar, QPainter& painter, const QWidget* widget) const;
    void drawScrollBar(const QStyleOptionComplex& bar, QPainter& painter, const QWidget* widget) const;

    /// Every frame of the workspace asks for the same few icons, which Fusion would read from its files each time.
    /// Keyed by the icon and whether it is for right-to-left.
    mutable QHash<std::pair<int, bool>, QIcon> m_standardIcons;
};
