#pragma once

#include <QFrame>

/// A captioned panel of the form.
class CSection : public QFrame {
    Q_OBJECT

public:
    CSection(QWidget* parent, const char* name, const QRect& place, QString title, QColor accent);

    /// Marks the place of a section that the channel lacks, on the parent's painter: every section keeps its place
    /// for every channel, and an unmarked gap, or an empty card, would look like a fault.
    void drawVacancy(QPainter& painter) const;
    /// The same for a part of a section.
    static void drawAbsence(QPainter& painter, const QRect& place, const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawTitle(QPainter& painter, QPoint corner, const QColor& bar, const QColor& text) const;

    QString m_title;
    QColor m_accent;
};
