#pragma once

#include "widgets/graphs/TBoundMeter.h"

#include <optional>

class CSimpleNotifier;

/// The lamp of a gate or compressor: one of a strip of images, chosen by a meter and by the processor's switch.
/// Image 0 is off. With a threshold level, 1 is below it and 2 at or above it; with one of the console's tables,
/// the images count the table's steps from its top down.
class VX9T_EXPORT CThresholdMeter : public TBoundMeter {
    Q_OBJECT
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setCombinedImage)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(QString stateNamedAddress READ stateNamedAddress WRITE setStateNamedAddress)
    Q_PROPERTY(QString thresholdNamedAddress READ thresholdNamedAddress WRITE setThresholdNamedAddress)
    Q_PROPERTY(int thresholdLevel READ thresholdLevel WRITE setThresholdLevel)
    Q_PROPERTY(int meterThresholdTableId READ meterThresholdTableId WRITE setMeterThresholdTableId)

public:
    explicit CThresholdMeter(QWidget* parent = nullptr, const char* name = nullptr);

    const QPixmap& combinedImage() const { return m_image; }
    int nSubImages() const { return m_subImageCount; }
    const QString& stateNamedAddress() const { return m_stateAddress; }
    const QString& thresholdNamedAddress() const { return m_thresholdAddress; }
    int thresholdLevel() const { return m_thresholdLevel; }
    int meterThresholdTableId() const { return m_tableId; }

    /// The image that the last reading and the switch call for.
    int thresholdState() const;
    int currentImage() const { return m_currentImage; }
    void setCurrentImage(int image);
    /// Fixes the size to that of one image.
    void adjustParams();

    void connectMemAPI() override;
    void disconnectMemAPI() override;
    void repaintScreenPrimitive(QPainter& painter) override;

public slots:
    void setCombinedImage(const QPixmap& image);
    void setnSubImages(int count);
    void setThresholdLevel(int code) { m_thresholdLevel = uint16_t(code); }
    // These three count from the next connection.
    void setStateNamedAddress(const QString& name) { m_stateAddress = name; }
    void setThresholdNamedAddress(const QString& name) { m_thresholdAddress = name; }
    void setMeterThresholdTableId(int id) { m_tableId = id; }

    void resetMeter() override;
    void triggerUpdate() { setCurrentImage(thresholdState()); }
    void changeState(int state);
    void changeThreshold(int threshold);

protected:
    void showReading(uint16_t level, uint16_t peak) override;
    void showOnlineState() override { resetMeter(); }
    void polish() override;

private:
    void setupMeterThresholdTable();
    /// With an opaque image the lamp repaints without its parent, which matters where there are many.
    void noteCoverage();
    void follow(QPointer<CSimpleNotifier>& notifier, const QString& name, const char* slot);

    QPixmap m_image;
    int m_subImageCount = 3;
    int m_currentImage = 0;
    QString m_stateAddress;
    QString m_thresholdAddress;
    QPointer<CSimpleNotifier> m_stateNotifier;
    QPointer<CSimpleNotifier> m_thresholdNotifier;
    int m_state = 0;
    int m_threshold = 0;
    /// None before the first reading. No code can stand for that: 0 is the deepest gain reduction.
    std::optional<uint16_t> m_level;
    uint16_t m_thresholdLevel = 0;
    int m_tableId = 0;
    std::span<const uint16_t> m_table{&m_thresholdLevel, 1};
};
