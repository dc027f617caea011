#pragma once

#include <QString>
#include <QWidget>

#include <vector>

class COnOffButton;
class IMemAPI;
class QIODevice;

/// The patch list's form: every input channel with its source and every bus with the first port that it feeds, a
/// row each, and the two buttons that carry all names and patches to five files in a folder and back.
class PatchList : public QWidget {
    Q_OBJECT

public:
    PatchList();

    /// Null in the form; the window's memory once it has one.
    virtual IMemAPI* memAPI() const { return nullptr; }
    /// 0 Cancel, 1 Yes, 2 Yes to All, 3 No.
    virtual int askOverwrite(const QString& folder, int file);
    /// 0, or -1 when the file could not be replaced, which leaves the old one as it was.
    virtual int writeCsvFile(int file, const QString& path);

    void importCsvFiles(const QString& folder);
    void exportCsvFiles(const QString& folder);

    const std::vector<QWidget*>& inputRows() const { return m_inputRows; }
    const std::vector<QWidget*>& outputRows() const { return m_outputRows; }

public slots:
    void inWidgetCreated(QWidget* row);
    void outWidgetCreated(QWidget* row);
    virtual void postInitialize() {}
    void importEvent();
    void exportEvent();
    void handle_VerticalChange(int mode);
    void languageChange();

private:
    QWidget* buildButtons(QWidget* base);
    QWidget* buildSide(QWidget* base, int side);
    /// Empty when the user cancels. The dialog starts in `first`, else in `second`, else in the current folder.
    QString chooseFolder(const char* name, const QString& caption, const QString& first, const QString& second);

    QString m_exportFolder;
    QString m_importFolder;
    std::vector<QWidget*> m_inputRows;
    std::vector<QWidget*> m_outputRows;
};
