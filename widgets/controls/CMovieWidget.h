#pragma once

#include "platform/Export.h"

#include <QLabel>
#include <QMovie>

#include <memory>
#include <vector>

/// Plays one of several animation files of a folder.
class VX9T_EXPORT CMovieWidget : public QLabel {
    Q_OBJECT

public:
    explicit CMovieWidget(QWidget* parent = nullptr, const char* name = nullptr);

    QString imageFileNameList() const { return m_fileNames.join(';'); }
    QString pathPrefix() const { return m_pathPrefix; }
    QSize sizeHint() const override { return {530, 37}; }

public slots:
    /// A list separated by ";".
    void setImageFileNameList(const QString& names);
    /// The folder. Nothing is loaded without one.
    void setPathPrefix(const QString& prefix);
    void toggleMovie(bool second) { setCurrentMovie(second ? 1 : 0); }
    /// Full or half speed.
    void playBackSpeed(bool full);
    void setCurrentMovie(int index);
    /// Starts the current movie from its first frame.
    void forceMoviePlayback();

private:
    static constexpr int kFullSpeed = 100;

    void reload();

    int m_current = -1;
    int m_speed = kFullSpeed;
    QStringList m_fileNames;
    QString m_pathPrefix;
    std::vector<std::unique_ptr<QMovie>> m_movies;
};
