#pragma once

#include "addons/common/TEditorExtensions.h"
#include "addons/common/strips/TStripGroup.h"

#include <QScrollArea>

#include <functional>

class CSimpleNotifier;

/// What every window of strips does, whatever its strips are: it scrolls, folds and binds them, and saves the folds.
class TLayerWindowBase : public QScrollArea, public layerBase, public TEditorExtensions {
    Q_OBJECT

public:
    ~TLayerWindowBase() override;

    const char* layerName(int& row) override;
    bool isLayerHidden(int layer) override { return !(visibilityMask() >> layer & 1); }
    bool isLayerCollapsible(int row) override { return group().layerData().getCollapsibleMask() >> row & 1; }
    void setLayerHidden(int layer, bool hidden) override;
    int stripCount() override { return int(group().strips().size()); }
    void setVisibilityMask(unsigned mask) override;
    unsigned visibilityMask() override { return group().visibilityMask(); }
    CLayerHandler* layerHandler() override { return m_layerHandler; }
    /// Any thread; off the GUI thread it does not wait.
    void setVisibilityMaskAsync(unsigned mask);

    HRESULT SetMemAPI(IMemAPI* memory) override;
    HRESULT SavePrivateData(QVariant* out) override;
    HRESULT RestorePrivateData(const QVariant* in) override;

    QSize sizeHint() const override { return group().size(); }

protected:
    TLayerWindowBase(IGenericEditorPluginInterface* addOn, const QString& caption);

    TStripGroup& group() const { return *static_cast<TStripGroup*>(m_stripGroup); }
    /// Ends the construction, once the strips are in the group.
    void takeStrips();

    /// Runs once for each memory that the window is given.
    virtual void connectToConsole() { bindStripChannels(0, 1); }
    /// Binds the strips to the channels `start`, `start` + `step` and so on.
    void bindStripChannels(int start, int step);
    /// A notifier of the window's own, which reports the first value and every change.
    CSimpleNotifier* follow(const QString& namedAddress, int channel, const std::function<void(int)>& report);

    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    /// The size that shows all strips, with room for the scroll bars that a window of `size` needs.
    QSize largestSize(QSize size) const;
    QSize roomInWorkspace() const;
    /// A maximised frame gives the window all of the workspace, however few strips it has.
    bool fillsWorkspace() const;
    /// As far as the workspace allows. The frame in the workspace follows by itself.
    void takeHeight(int height);

    QByteArrayList m_rowNames;
    bool m_wasShown = false;
};
