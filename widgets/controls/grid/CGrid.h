#pragma once

#include "widgets/controls/TBoundControl.h"
#include "widgets/controls/grid/CGridView.h"
#include "widgets/controls/grid/TGridMapping.h"

#include <QTimer>

/// A cross-point editor with channels on one axis and fields (groups, safes, ports) on the other. TGridMapping tells
/// how the assignments are stored. Of its named address the grid observes one channel only, unless setAutoUpdates().
class VX9T_EXPORT CGrid : public CGridView, public TBoundControl {
    Q_OBJECT
    Q_PROPERTY(int groupIndexStart READ groupIndexStart WRITE setGroupIndexStart)
    Q_PROPERTY(QString bitOrder READ bitOrder WRITE setBitOrder)
    Q_PROPERTY(GridOrientation orientation READ orientation WRITE setOrientation)
    Q_PROPERTY(bool valueAsBitMask READ valueAsBitMask WRITE setValueAsBitMask)
    VX9T_PROXY_PROPERTIES

public:
    enum GridOrientation { ChannelsDown, ChannelsAcross };
    Q_ENUM(GridOrientation)

    /// The name is not used: call setObjectName().
    explicit CGrid(QWidget* parent = nullptr, const char* name = nullptr);

    int groupIndexStart() const { return m_mapping.groupIndexStart; }
    const QString& bitOrder() const { return m_bitOrder; }
    GridOrientation orientation() const { return m_orientation; }
    bool valueAsBitMask() const { return m_mapping.valueAsBitMask; }

    /// Observes every channel, from the next binding on.
    void setAutoUpdates(bool on) { m_autoUpdates = on; }
    /// The grid does not show the fields of these numbers.
    void removeFieldRange(int first, int last);
    void swapChannels(unsigned a, unsigned b, unsigned c, unsigned d);
    /// Gives the next field a cell of its own, which holds a channel plus the offset. Bind the grid first.
    void appendAddress(short fieldElement, short fieldParameter, short fieldChannel, int offset, int alternateOffset);
    void setAltChannelThreshold(unsigned short threshold) { m_mapping.altChannelThreshold = threshold; }
    int lookup_multiAddressModeOffset(short fieldElement, int channelValue, bool noAlternate) const;

    /// The value of channel `index`, or with field addresses that of field `index` less its offset. -1 for none.
    int getValue(int index, bool noAlternate) const;
    /// Removes the row's balls as one undo step. Each removal can be vetoed.
    void clearRow(int row);

    bool changeOperationCancelled() const { return m_changeCancelled; }
    /// The veto of a receiver of aboutToChangeValue.
    void setChangeOperationCancelled(bool cancelled) { m_changeCancelled = cancelled; }

    void connectMemAPI() override;
    void applyConnection(int unused) override;

signals:
    void patchUpdated(int row, int column, bool set);
    /// Comes before every toggle. A receiver may ask the user and call setChangeOperationCancelled().
    void aboutToChangeValue(CGrid* grid, int channel, int field, int newValue);

public slots:
    /// For kCopy, `extra` is row << 16 | column.
    void process(const uint8_t* data, int operation, uint32_t extra) override
    {
        TBoundControl::process(data, operation, extra);
    }
    void setGroupIndexStart(int start) { m_mapping.groupIndexStart = start; }
    /// Appends rules; see TGridMapping::addBitOrder.
    void setBitOrder(const QString& rules);
    void setOrientation(GridOrientation orientation) { m_orientation = orientation; }
    void setValueAsBitMask(bool on) { m_mapping.valueAsBitMask = on; }
    void setAllFieldIndex(int field) { m_mapping.allFieldIndex = field; }
    /// Sets or clears the field's bit in every channel where it is not disabled, as one undo step and without veto.
    void setAllChannelsForField(int field, bool set);
    /// Writes all bits, or for a value of 0 none, without undo step or veto.
    void setAllFieldsForChannel(int channelIndex, int value);
    void clearAll();
    void onAutoUpdate();
    void onUpdate();

protected:
    /// Field addresses of their own are observed without a connection.
    bool isFollowing() const override { return memAPI() && (isConnected() || m_mapping.isMultiAddress()); }
    /// Repaints, plays a record back, or copies the cell of `extra`.
    void handleProcess(const uint8_t* data, int operation, uint32_t extra) override;
    void beginPaint() override;
    bool hasBall(QPoint cell) override;
    void activate(QPoint cell) override;

private:
    using Address = TGridMapping::Address;
    enum class Undo { Record, AlreadyRecorded };

    int channelCount() const { return m_orientation == ChannelsDown ? horCount() : verCount(); }
    int fieldCount() const { return m_orientation == ChannelsDown ? verCount() : horCount(); }
    QPoint cellOf(int channelIndex, int field) const;
    TGridMapping::Assignment assignmentOf(QPoint cell) const;
    Address channelAddress(int channelIndex) const;
    Address cellAddress(QPoint cell) const;

    bool canWrite() const;
    bool isSet(QPoint cell) const;
    void toggle(QPoint cell, Undo undo);

    TGridMapping m_mapping;
    GridOrientation m_orientation = ChannelsAcross;
    QString m_bitOrder;
    bool m_changeCancelled = false;

    bool m_autoUpdates = false;
    std::vector<CSimpleNotifier*> m_notifiers;
    QTimer m_updateTimer;
    /// What this paint has read so far, by channel or, with field addresses, by field.
    std::vector<std::optional<int>> m_paintedValues;
};
