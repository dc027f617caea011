/*
 * Keeps one QMovie for each listed file and plays the one at the current index. A new list or
 * folder rebuilds them all at the stored speed, and the index survives that.
 */
#include "widgets/controls/CMovieWidget.h"

CMovieWidget::CMovieWidget(QWidget* parent, const char* name) : QLabel(parent)
{
    setObjectName(name);
}

void CMovieWidget::setImageFileNameList(const QString& names)
{
    if (names == imageFileNameList())
        return;
    m_fileNames = names.split(';', Qt::SkipEmptyParts);
    reload();
}

void CMovieWidget::setPathPrefix(const QString& prefix)
{
    if (std::exchange(m_pathPrefix, prefix) != prefix)
        reload();
}

void CMovieWidget::reload()
{
    // The label lets go of its movie before the vector destroys it.
    clear();
    m_movies.clear();
    if (m_pathPrefix.isEmpty())
        return;
    for (const QString& name : std::as_const(m_fileNames)) {
        m_movies.push_back(std::make_unique<QMovie>(QStringLiteral("%1/%2").arg(m_pathPrefix, name)));
        m_movies.back()->setSpeed(m_speed);
    }
    forceMoviePlayback();
}

void CMovieWidget::playBackSpeed(bool full)
{
    m_speed = full ? kFullSpeed : kFullSpeed / 2;
    for (const auto& each : m_movies)
        each->setSpeed(m_speed);
}

void CMovieWidget::setCurrentMovie(int index)
{
    if (std::exchange(m_current, index) != index)
        forceMoviePlayback();
}

void CMovieWidget::forceMoviePlayback()
{
    // The index starts at -1. One beyond the list is kept too, and takes effect once a reload
    // brings enough files.
    if (m_current < 0 || m_current >= std::ssize(m_movies))
        return;
    if (movie())
        movie()->stop();
    setMovie(m_movies[m_current].get());
    adjustSize();
    movie()->start();
}
