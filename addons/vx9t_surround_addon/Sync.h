#pragma once

#include <QWidget>

class COnOffButton;
class IMemAPI;
class QFrame;
class QLabel;

/// The Sync window's panel: the online switch, the button that synchronises, and the last scene with its edit mark.
class Sync : public QWidget {
    Q_OBJECT

public:
    explicit Sync(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    /// Null in the form itself.
    virtual IMemAPI* memApi() const { return nullptr; }

public slots:
    virtual void postInitialize(int ch);
    virtual void handle_onlineChanged(bool b);
    virtual void doReSync() {}
    virtual void doOnline();

protected slots:
    virtual void languageChange();

protected:
    QFrame* container;
    COnOffButton* online_offline_button;
    COnOffButton* resync_button;
    QLabel* scene_label;
};
