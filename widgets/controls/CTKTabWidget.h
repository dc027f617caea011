#pragma once

#include "widgets/controls/CTKTabBar.h"

class QStackedWidget;

/// A tab bar above a panel. The window puts a QStackedWidget into it, which it keeps sized, and switches the pages
/// from tabChanged().
class VX9T_EXPORT CTKTabWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString titleString READ titleString WRITE setTitleString)
    Q_PROPERTY(int tabWidth READ tabWidth WRITE setTabWidth)
    Q_PROPERTY(QColor enblFontColor READ enblFontColor WRITE setEnblFontColor)
    Q_PROPERTY(QColor disablFontColor READ disablFontColor WRITE setDisablFontColor)
    Q_PROPERTY(bool anchor READ anchor WRITE setAnchor)
    Q_PROPERTY(int anchorMarginRight READ anchorMarginRight WRITE setAnchorMarginRight)
    Q_PROPERTY(int anchorMarginBottom READ anchorMarginBottom WRITE setAnchorMarginBottom)
    Q_PROPERTY(bool widgetStackAnchor READ widgetStackAnchor WRITE setWidgetStackAnchor)
    Q_PROPERTY(int widgetStackMarginRight READ widgetStackMarginRight WRITE setWidgetStackMarginRight)
    Q_PROPERTY(int widgetStackMarginBottom READ widgetStackMarginBottom WRITE setWidgetStackMarginBottom)
    Q_PROPERTY(QColor tabBGColour READ tabBGColour WRITE setTabBGColour)

public:
    explicit CTKTabWidget(QWidget* parent = nullptr, const char* name = nullptr);

    /// The current tab; -1 until the first change.
    int tabId() const { return m_current; }
    /// For a receiver of aboutToShow(): refuses the change.
    void cancelAboutToShow() { m_showAccepted = false; }

    QString titleString() const { return m_titleString; }
    int tabWidth() const { return m_bar->tabWidth(); }
    QColor enblFontColor() const { return m_enblFontColor; }
    QColor disablFontColor() const { return m_disablFontColor; }
    QColor tabBGColour() const { return m_tabBGColour; }
    bool anchor() const { return m_anchor; }
    int anchorMarginRight() const { return m_anchorMargin.width(); }
    int anchorMarginBottom() const { return m_anchorMargin.height(); }
    bool widgetStackAnchor() const { return m_widgetStackAnchor; }
    int widgetStackMarginRight() const { return m_stackMargin.width(); }
    int widgetStackMarginBottom() const { return m_stackMargin.height(); }

    /// The titles, separated by ";".
    virtual void setTitleString(QString titles);
    virtual void setTabWidth(int width) { m_bar->setTabWidth(width); }
    /// The title of the current tab.
    virtual void setEnblFontColor(QColor colour) { setColour(m_enblFontColor, colour); }
    /// The titles of the other tabs.
    virtual void setDisablFontColor(QColor colour) { setColour(m_disablFontColor, colour); }
    /// What lies behind the tabs and round the panel.
    void setTabBGColour(QColor colour) { setColour(m_tabBGColour, colour); }

    // Each of these three runs resizeToAncher() once, whatever the flag says.
    virtual void setAnchor(bool on);
    virtual void setAnchorMarginRight(int margin);
    virtual void setAnchorMarginBottom(int margin);
    /// Stretches the widget to its parent's right and bottom edges, less the anchor margins.
    void resizeToAncher();

    // The stack follows the widget's size, whatever the flag says.
    virtual void setWidgetStackAnchor(bool on);
    virtual void setWidgetStackMarginRight(int margin);
    virtual void setWidgetStackMarginBottom(int margin);

    QObject* qObject() { return this; }

signals:
    void aboutToShow(int index);
    void tabChanged(int index);

public slots:
    void changeTab(int index);

protected:
    void resizeEvent(QResizeEvent*) override { resizeChildren(); }
    void paintEvent(QPaintEvent*) override;

private:
    QStackedWidget* getChildWStack() const;
    void resizeChildren();
    void setColour(QColor& member, QColor colour);

    CTKTabBar* m_bar;
    int m_current = -1;
    bool m_showAccepted = true;
    QString m_titleString;
    QColor m_enblFontColor;
    QColor m_disablFontColor;
    QColor m_tabBGColour{67, 68, 78};
    bool m_anchor = false;
    bool m_widgetStackAnchor = false;
    QSize m_anchorMargin{10, 10};
    QSize m_stackMargin{10, 10};
};
