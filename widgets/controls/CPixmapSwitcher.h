#pragma once

#include "widgets/controls/TImageStrip.h"

#include <QLabel>

/// Shows the row of a strip that its owner picks. When tabbed, a press picks it: the tab area has a tab for each row.
class VX9T_EXPORT CPixmapSwitcher : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setCombinedImage)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(int nImageCategories READ nImageCategories WRITE setnImageCategories)
    Q_PROPERTY(bool usesPalleteBitmap READ usesPalleteBitmap WRITE setUsesPalleteBitmap)
    Q_PROPERTY(bool tabbed READ tabbed WRITE setTabbed)
    Q_PROPERTY(QRect tabArea READ tabArea WRITE setTabArea)

public:
    explicit CPixmapSwitcher(QWidget* parent = nullptr, const char* name = nullptr);

    int getCurrentImageID() const { return m_current; }
    const QPixmap& combinedImage() const { return m_strip.image(); }
    int nSubImages() const { return m_strip.rows(); }
    int nImageCategories() const { return m_strip.columns(); }
    bool usesPalleteBitmap() const { return m_usesPalleteBitmap; }
    bool tabbed() const { return m_tabbed; }
    QRect tabArea() const { return m_tabArea; }

signals:
    void indexChanged(int index);

public slots:
    void setCombinedImage(const QPixmap& image) { setStrip({image, nSubImages(), nImageCategories()}); }
    void setnSubImages(int count) { setStrip({combinedImage(), count, nImageCategories()}); }
    /// Only the first column is ever shown.
    void setnImageCategories(int count) { setStrip({combinedImage(), nSubImages(), count}); }
    /// Makes the row the label's pixmap, which the label draws inside its frame.
    void setUsesPalleteBitmap(bool on);
    void setTabArea(const QRect& area) { m_tabArea = area; }
    void setTabbed(bool tabbed) { m_tabbed = tabbed; }
    /// Always returns -1.
    int setCurrentImage(int index);
    void toggleImage() { setCurrentImage(m_current + 1 < nSubImages() ? m_current + 1 : 0); }
    void toggleVisible() { setVisible(isHidden()); }
    void updateDimensions();

protected:
    void adjustParams();

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void setStrip(TImageStrip strip);
    void showCurrentRow();

    TImageStrip m_strip{{}, 1};
    int m_current = 0;
    bool m_usesPalleteBitmap = false;
    bool m_tabbed = false;
    QRect m_tabArea;
};
