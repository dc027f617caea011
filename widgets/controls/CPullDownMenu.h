#pragma once

#include "widgets/controls/TBoundControl.h"
#include "widgets/controls/TImageStrip.h"

#include <QLabel>

class CMenuObject;

/// A label that opens a menu and shows the chosen entry, as its text or as a row of a strip.
///
/// An item index is a place in the list as it was given, and is what the parameter holds. A menu id is a place in the
/// menu, and is what the slots and the signal carry. The two differ only in a sorted menu.
class VX9T_EXPORT CPullDownMenu : public QLabel, public TBoundControl {
    Q_OBJECT
    VX9T_PROXY_PROPERTIES
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setCombinedImage)
    Q_PROPERTY(QString menuItemList READ menuItemList WRITE setMenuItemList)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(bool enableFocusRect READ focusRectEnabled WRITE setEnableFocusRect)
    Q_PROPERTY(bool sorted READ sorted WRITE setSorted)
    Q_PROPERTY(bool wantCheck READ wantCheck WRITE setWantCheck)

public:
    explicit CPullDownMenu(QWidget* parent = nullptr, const char* name = nullptr);

    const QPixmap& combinedImage() const { return m_strip.image(); }
    QString menuItemList() const { return m_items.join(';'); }
    /// The menu id chosen last; -1 before there is one.
    int selectedItem() const { return m_selected; }
    int nSubImages() const { return m_strip.rows(); }
    bool focusRectEnabled() const { return m_enableFocusRect; }
    bool sorted() const { return m_sorted; }
    bool wantCheck() const { return m_wantCheck; }

    void popup();

signals:
    void valueChanged(int id);

public slots:
    void process(const uint8_t* data, int operation, uint32_t extra) override;
    /// A list separated by ";". An empty one leaves the menu as it is.
    void setMenuItemList(const QString& list);
    /// Orders the next list by the numbers that its items are.
    void setSorted(bool sorted) { m_sorted = sorted; }
    void setWantCheck(bool want);
    void setCombinedImage(const QPixmap& image) { setStrip({image, nSubImages()}); }
    void setnSubImages(int count) { setStrip({combinedImage(), count}); }
    /// Also lets Space and Return open the menu.
    void setEnableFocusRect(bool on);

    /// Shows, writes and signals, but leaves the check mark where it is.
    void setCurrentImage(int id);
    void toggleImage() { setCurrentImage(m_current + 1 < nSubImages() ? m_current + 1 : 0); }
    // These move the check mark too.
    void indexChanged(int id);
    void incMenu();
    void decMenu();

protected:
    void updateDimensions();
    void adjustParams() { setCurrentImage(0); }

    void showValue(int value, int operation, uint32_t extra) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void changedTheMenu(int id);

private:
    int items() const { return int(m_items.size()); }
    bool isItem(int index) const { return index >= 0 && index < items(); }
    bool showsText() const { return combinedImage().isNull(); }
    int menuToMemapi(int id) const;
    int memapiToMenu(int index) const { return m_menuIds.value(index, index); }
    void rebuildMenu();
    void updateCheck(int id);
    void setStrip(TImageStrip strip);

    CMenuObject* m_menu;
    TImageStrip m_strip{{}, 1};
    QStringList m_items;
    /// By menu id.
    QStringList m_menuTexts;
    /// By item index; -1 for an item of a sorted list that is not a plain decimal number.
    QList<int> m_menuIds;
    int m_current = 0;
    int m_selected = -1;
    int m_valueOffset = 0;
    bool m_enableFocusRect = false;
    bool m_sorted = false;
    bool m_wantCheck = true;
};
