#pragma once

#include "platform/Export.h"

#include <QObject>
#include <QUuid>

#include <optional>

class CHotspotLabel;
class TMemProxy;

/// Opens an add-on's editor, on the channel of a bound control, when a hotspot is double-clicked.
class VX9T_EXPORT EditorOpener : public QObject {
    Q_OBJECT

public:
    static constexpr std::nullopt_t kAnyKeys = std::nullopt;

    /// The opener is a child of `label`, and `proxy` must live as long. It answers a double click made with exactly
    /// the modifier keys `keys`. `channelOffset` turns the proxy's channel into the editor's.
    EditorOpener(CHotspotLabel* label, TMemProxy* proxy, const QUuid& addOn, int editorIndex,
                 std::optional<Qt::KeyboardModifiers> keys, int channelOffset);

public slots:
    void openAnEditor(Qt::KeyboardModifiers keys);
    /// With the keys that are down now.
    void openAnEditor();

private:
    QUuid m_addOn;
    int m_editorIndex;
    std::optional<Qt::KeyboardModifiers> m_keys;
    TMemProxy* m_proxy;
    int m_channelOffset;
};
