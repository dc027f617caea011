#pragma once

#include "platform/Export.h"

#include <QFrame>
#include <QPixmap>
#include <QTimer>

/// The picture of a panel that slides down from the top edge and back. The real panel is shown from showMenu().
class VX9T_EXPORT CAnimMenu : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QPixmap closeImage READ closeImage WRITE setCloseImage)
    Q_PROPERTY(QPixmap moveImage READ moveImage WRITE setMoveImage)
    Q_PROPERTY(QPixmap openImage READ openImage WRITE setOpenImage)

public:
    enum AnimWindowStatus { kClosed, kOpening, kOpen, kClosing };
    Q_ENUM(AnimWindowStatus)

    explicit CAnimMenu(QWidget* parent = nullptr, const char* name = nullptr);

    bool getOpen() const { return m_status == kOpen; }
    bool getClosed() const { return m_status == kClosed; }
    QPixmap closeImage() const { return m_closeImage; }
    QPixmap moveImage() const { return m_moveImage; }
    QPixmap openImage() const { return m_openImage; }

signals:
    void stateChanged(CAnimMenu::AnimWindowStatus status);
    /// True when the panel has opened, false as soon as it begins to close.
    void showMenu(bool show);

public slots:
    // The widget takes the size of the picture that was set last.
    void setCloseImage(const QPixmap& image) { setImage(m_closeImage, image); }
    void setMoveImage(const QPixmap& image) { setImage(m_moveImage, image); }
    void setOpenImage(const QPixmap& image) { setImage(m_openImage, image); }
    /// Slides to the other end. A panel that is moving goes on as it was.
    void startAnimation();
    /// Jumps to an end.
    void setOpen(bool open);

protected:
    void paintEvent(QPaintEvent*) override;

private slots:
    void animProc();

private:
    void setImage(QPixmap& member, const QPixmap& image);
    void setStatus(AnimWindowStatus status);

    QPixmap m_closeImage;
    QPixmap m_moveImage;
    QPixmap m_openImage;
    QTimer m_timer;
    /// How many rows of the panel are out.
    int m_position = 0;
    AnimWindowStatus m_status = kClosed;
};
