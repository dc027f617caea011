#pragma once

#include "widgets/controls/TBoundControl.h"
#include "widgets/controls/TCacheServer.h"

#include <QList>
#include <QMap>
#include <QWidget>

/// A column of lamps: a picture with all of them off, over which the band of each lit one is taken from a picture
/// with all of them on. Of 18 lamps the first eight show the bits of the own parameter, the next eight those of the
/// first extra parameter, and the last two the second and third. Any other count begins at bit 6 of the own one.
/// Inside a TCacheServer, displays that were constructed with the same name share all their settings.
class VX9T_EXPORT CStateDisplayMulti : public QWidget, public TBoundControl {
    Q_OBJECT
    VX9T_PROXY_PROPERTIES
    Q_PROPERTY(QPixmap pixImgOnList READ getImgOnList WRITE setImgOnList)
    Q_PROPERTY(QPixmap pixImgOffList READ getImgOffList WRITE setImgOffList)
    Q_PROPERTY(int iTtlNumber READ getTtlNumber WRITE setTtlNumber)
    Q_PROPERTY(QString strItemGroups READ getItemGroups WRITE setItemGroups)
    Q_PROPERTY(QString strItemStarts READ getItemStarts WRITE setItemStarts)
    Q_PROPERTY(int iImageHeight READ getImageHeight WRITE setImageHeight)
    Q_PROPERTY(QString xtraInfo READ xtraInfo WRITE setXtraInfo)

public:
    explicit CStateDisplayMulti(QWidget* parent = nullptr, const char* name = nullptr);

    QPixmap getImgOnList() const { return m_record->onImage; }
    QPixmap getImgOffList() const { return m_record->offImage; }
    int getTtlNumber() const { return m_record->lampCount; }
    QString getItemGroups() const { return m_record->itemGroups; }
    QString getItemStarts() const { return m_record->itemStarts; }
    int getImageHeight() const { return m_record->bandHeight; }
    QString xtraInfo() const { return m_record->xtraInfo; }

    void connectMemAPI() override;

public slots:
    void setImgOnList(const QPixmap& image);
    void setImgOffList(const QPixmap& image);
    void setTtlNumber(int lampCount);
    /// The lamps that do not follow on from the one above, separated by ";".
    void setItemGroups(const QString& lamps);
    /// The pixel rows of those lamps.
    void setItemStarts(const QString& rows);
    /// Of one band; 0 divides the picture evenly.
    void setImageHeight(int height);
    void process(const uint8_t* data, int operation, uint32_t extra) override
    {
        TBoundControl::process(data, operation, extra);
    }
    /// A named address whose alternatives are the extra parameters. They are read at the display's own channel.
    void setXtraInfo(const QString& namedAddress);

protected:
    void showValue(int value, int operation, uint32_t extra) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct CStateDisplayMulti_PD : TCachedData {
        QString itemGroups;
        QString itemStarts;
        /// The pixel row of each lamp that begins a group.
        QMap<int, int> groupStarts{{0, 0}};
        int lampCount = 0;
        QPixmap onImage;
        QPixmap offImage;
        int bandHeight = 0;
        AddressList extraAddresses;
        QString xtraInfo;
    };

    /// The own cell, then the extra ones.
    std::vector<IMemAPI::TSingleBaseAddress> cells();
    QList<QRect> litBands();
    void parseGroups();
    void rebuild();

    std::shared_ptr<CStateDisplayMulti_PD> m_record = std::make_shared<CStateDisplayMulti_PD>();
    QString m_recordKey;
    // What is painted. It stays while the settings do not fit together.
    QPixmap m_shownOn;
    QPixmap m_shownOff;
    QList<QRect> m_litBands;
};
