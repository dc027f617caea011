#pragma once

#include <QWidget>

/// A page of a tab window that another add-on's editor fills. Until one does, the page shows its title and that the
/// editor is not installed, in its centre.
class CEditorPage : public QWidget {
    Q_OBJECT

public:
    CEditorPage(QWidget* parent, const char* name, QString title);

    /// False while no editor fills the page.
    bool holdsEditor() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_title;
};
