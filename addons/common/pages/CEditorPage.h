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

/// Moves `editor` into `page`, shown, and lays it out to fill the page. False, and nothing moves, when the page
/// already has a layout: then it holds an editor or controls of its own.
bool embedPageEditor(QWidget& page, QWidget& editor);
