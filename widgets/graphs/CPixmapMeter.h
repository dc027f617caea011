#pragma once

#include "widgets/graphs/TBoundMeter.h"

/// A meter drawn from a strip of images, such as a needle. Each bound that the level reaches moves it on one image.
/// They are one of the console's tables or a list of the meter's own.
class VX9T_EXPORT CPixmapMeter : public TBoundMeter {
    Q_OBJECT
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setCombinedImage)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(int nImageCategories READ nImageCategories WRITE setnImageCategories)
    Q_PROPERTY(SubDirection subDirection READ subDirection WRITE setSubDirection)
    Q_PROPERTY(QString boundList READ boundList WRITE setBoundList)
    Q_PROPERTY(int meterTableId READ meterTableId WRITE setMeterTableId)

public:
    /// How the images of one category lie in the strip.
    enum SubDirection { ColImages, RowImages };
    Q_ENUM(SubDirection)

    explicit CPixmapMeter(QWidget* parent = nullptr, const char* name = nullptr);

    const QPixmap& combinedImage() const { return m_image; }
    int nSubImages() const { return int(m_ownBounds.size()); }
    int nImageCategories() const { return m_categoryCount; }
    SubDirection subDirection() const { return m_direction; }
    const QString& boundList() const { return m_boundList; }
    int meterTableId() const { return m_tableId; }
    int currentSubImage() const { return m_subImage; }

    int meterLevelIndex(uint16_t code) const;
    /// Fixes the size to that of one image.
    void adjustParams();

    void connectMemAPI() override;
    void repaintScreenPrimitive(QPainter& painter) override;

public slots:
    void setCombinedImage(const QPixmap& image);
    void setnSubImages(int count);
    void setnImageCategories(int count);
    void setSubDirection(CPixmapMeter::SubDirection direction);
    /// Ascending level codes in hexadecimal, separated by ";".
    void setBoundList(const QString& list);
    /// Counts from the next connection.
    void setMeterTableId(int id) { m_tableId = id; }
    /// Chooses the category; the reading chooses the image within it.
    void setCurrentImage(int category);
    void resetMeter() override { showSubImage(0); }

protected:
    void showReading(uint16_t level, uint16_t) override { showSubImage(meterLevelIndex(level)); }
    void showOnlineState() override { resetMeter(); }
    void polish() override { adjustParams(); }

private:
    void setupMeterTable() { m_consoleBounds = consoleTable(m_tableId); }
    void setupBoundTable();
    void showSubImage(int image);
    QSize grid() const;

    QPixmap m_image;
    SubDirection m_direction = ColImages;
    int m_categoryCount = 1;
    int m_category = 0;
    int m_subImage = 0;
    QString m_boundList;
    /// One for each image.
    std::vector<uint16_t> m_ownBounds{0};
    int m_tableId = 0;
    std::span<const uint16_t> m_consoleBounds;
};
