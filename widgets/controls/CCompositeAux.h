#pragma once

#include "memapi/ValueTable.h"
#include "widgets/controls/CAuxChild.h"

#include <QBasicTimer>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <vector>

/// The sends of one strip: a column of bars over a background picture, in layers of four that fold away. Dragging a
/// bar sets the level and a click left of it switches the send. The block binds nothing itself; its CAuxChild do.
class VX9T_EXPORT CCompositeAux : public QWidget, public TMemProxy {
    Q_OBJECT
    Q_PROPERTY(QPixmap thumbImage READ thumbImage WRITE setThumbImage)
    Q_PROPERTY(QPixmap offPreFader READ offPreFader WRITE setOffPreFader)
    Q_PROPERTY(QPixmap onPreFader READ onPreFader WRITE setOnPreFader)
    Q_PROPERTY(QPixmap offPostFader READ offPostFader WRITE setOffPostFader)
    Q_PROPERTY(QPixmap thumbNailPostImage READ thumbNailPostImage WRITE setThumbNailPostImage)
    Q_PROPERTY(QPixmap thumbNailPreImage READ thumbNailPreImage WRITE setThumbNailPreImage)
    Q_PROPERTY(QPixmap pixmap READ pixmap WRITE setPixmap)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)
    Q_PROPERTY(int numChildren READ numChildren WRITE setNumChildren)
    Q_PROPERTY(int separation READ separation WRITE setSeparation)
    Q_PROPERTY(int margin READ margin WRITE setMargin)
    Q_PROPERTY(int childIndexStart READ childIndexStart WRITE setChildIndexStart)
    Q_PROPERTY(int headerHeight READ headerHeight WRITE setHeaderHeight)
    Q_PROPERTY(QString headerList READ headerList WRITE setHeaderList)
    Q_PROPERTY(QString layerList READ layerList WRITE setLayerList)
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
    Q_PROPERTY(EAddressingMode addrMode READ addrMode WRITE setAddrMode)
    Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
    Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

public:
    /// What "%1" stands for in the address, and where a send's on switch and pre/post setting are.
    enum EAddressingMode {
        eMix,    ///< the send's number; parameter 0 of the two elements before the level's
        eInputs, ///< the send's number; the two parameters before the level
        eMatrix, ///< the channel field; as for eMix
    };
    Q_ENUM(EAddressingMode)

    explicit CCompositeAux(QWidget* parent = nullptr, const char* name = nullptr);

    /// The bar of a send that is on and post-fader. Its size is that of every bar.
    const QPixmap& thumbImage() const { return m_bars[CAuxChild::kOn]; }
    const QPixmap& offPreFader() const { return m_bars[CAuxChild::kPreFader]; }
    const QPixmap& onPreFader() const { return m_bars[CAuxChild::kOn | CAuxChild::kPreFader]; }
    const QPixmap& offPostFader() const { return m_bars[0]; }
    const QPixmap& thumbNailPostImage() const { return m_postFaderCap; }
    const QPixmap& thumbNailPreImage() const { return m_preFaderCap; }
    // The bar and the end cap for a CAuxChild::state().
    const QPixmap& thumbImage(int state) const;
    const QPixmap& thumbNailImage(int state) const;
    /// The background: the header strip, then one strip for each layer.
    const QPixmap& pixmap() const { return m_background; }

    int tableId() const { return m_tableId; }
    int numChildren() const { return int(m_sends.size()); }
    int separation() const { return m_separation; }
    int margin() const { return m_margin; }
    int childIndexStart() const { return m_childIndexStart; }
    int headerHeight() const { return m_headerHeight; }
    // The two lists are consumed when they are set.
    QString headerList() const { return {}; }
    QString layerList() const { return {}; }
    EAddressingMode addrMode() const { return m_addrMode; }
    int available() const { return height(); }

    void updateErasePixmap(const QPixmap* = nullptr) { update(); }
    void repaintScreenPrimitive(QPainter& painter) const;

    void connectMemAPI() override {}
    /// Answers with a send, and with null off the bars.
    TMemProxy* realMemoryProxy(QMouseEvent* event) override;
    /// Keeps the block's own address from being ready.
    virtual void parseSymbolicAddress();

signals:
    void alternativeDisplayBegin();
    void alternativeDisplayEnd();
    void textualValueChange(const QString& text);
    void layerChanged(uint8_t mask);
    void layerMoved(int y);

public slots:
    void process(const uint8_t*, int, uint32_t) override {}
    /// Addresses the sends from a template with "%1". Set their number, first index and mode before.
    void setNamedAddress(const QString& addressTemplate) override;
    void applyConnection(int) override;
    void setUndoEnable(bool enable) override { TMemProxy::setUndoEnable(enable); }
    void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
    void setThumbImage(const QPixmap& image) { setImage(m_bars[CAuxChild::kOn], image); }
    void setOffPreFader(const QPixmap& image) { setImage(m_bars[CAuxChild::kPreFader], image); }
    void setOnPreFader(const QPixmap& image) { setImage(m_bars[CAuxChild::kOn | CAuxChild::kPreFader], image); }
    void setOffPostFader(const QPixmap& image) { setImage(m_bars[0], image); }
    void setThumbNailPostImage(const QPixmap& image) { setImage(m_postFaderCap, image); }
    void setThumbNailPreImage(const QPixmap& image) { setImage(m_preFaderCap, image); }
    void setTableId(int tableId) { m_tableId = tableId; }
    void setNumChildren(int count);
    /// Appends the gaps above each layer's first bar, such as "1;3;3".
    void setHeaderList(const QString& gaps);
    /// The pitch of the bars, in pixels.
    void setSeparation(int separation);
    /// The bars' left edge, and so the width of the zone that switches a send.
    void setMargin(int margin);
    void setChildIndexStart(int index);
    /// Appends the heights of the layers' strips, such as "33;35".
    void setLayerList(const QString& heights);
    bool hasLayering() const { return m_layerHeights.size() > 1; }
    void setHeaderHeight(int height);
    void setPixmap(const QPixmap& background);
    void setAddrMode(EAddressingMode mode) { m_addrMode = mode; }
    void forceAnUpdate();
    void ylayout();
    /// Bit n set shows layer n.
    void setLayerCollapsed(uint8_t mask);
    void setLayerMoved(int y);
    void setFixed(bool fixed, int first, int count = 1);
    /// Called by a send whose level or state has changed.
    void valueChange(int value, CAuxChild* send);

protected:
    void paintEvent(QPaintEvent*) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Gesture { Switch, Hold, Drag };

    void setImage(QPixmap& slot, const QPixmap& image);
    bool isLayerShown(size_t layer) const;
    /// A send's bar with the zone left of it.
    QRect reach(const CAuxChild& send) const;
    CAuxChild* sendAt(QPoint point);
    void drawBackground(QPainter& painter) const;
    void drawSend(QPainter& painter, const CAuxChild& send) const;
    void endGesture();

    void requestUpdate(const QRect& area);
    void requestLayout();
    /// Painting and clicking do not wait for a layout that is due.
    void finishLayout();

    std::vector<CAuxChild*> m_sends;
    std::array<QPixmap, 4> m_bars;
    QPixmap m_postFaderCap;
    QPixmap m_preFaderCap;
    QPixmap m_background;
    std::vector<int> m_gaps;
    std::vector<int> m_layerHeights;
    int m_tableId = Table::ReleaseTime;
    int m_margin = 10;
    int m_separation = 8;
    int m_childIndexStart = 1;
    uint8_t m_headerHeight = 0;
    uint8_t m_layerMask = 0xFF;
    EAddressingMode m_addrMode = eMix;

    CAuxChild* m_activeSend = nullptr;
    Gesture m_gesture = Gesture::Switch;

    QRect m_staleArea;
    QBasicTimer m_updateTimer;
    QBasicTimer m_layoutTimer;
};
