#pragma once

#include <QDialog>

class CRadioButton;
class QButtonGroup;
class QCheckBox;
class QPushButton;

/// The question before a synchronisation: which way, with the libraries or not, and whether fast.
class askUser2Sync : public QDialog {
    Q_OBJECT

public:
    /// The ids of the "Direction" buttons.
    enum Direction : int { kConsoleToPc = 0, kPcToConsole = 1 };

    explicit askUser2Sync(QWidget* parent = nullptr, const char* name = nullptr);

public slots:
    virtual void handle_MPProgress() {}

protected slots:
    virtual void languageChange();

protected:
    QCheckBox* allLibs_item;
    QCheckBox* fastsync_item;
    QButtonGroup* direction_item;
    CRadioButton* console2pc_item;
    CRadioButton* pc2console_item;
    QPushButton* ok_item;
    QPushButton* cancel_item;

    bool recall_upload = false;
    uint32_t recall_selective = 0;

private:
    QWidget* buildChoices();
};
