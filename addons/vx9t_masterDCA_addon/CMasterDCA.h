#pragma once

#include "addons/common/strips/TStrip.h"

class StateDisplayWidget;

/// The strip of one DCA group. It has no rows, so nothing in it folds.
class CMasterDCA : public TStrip {
    Q_OBJECT

public:
    explicit CMasterDCA(QWidget* parent = nullptr, const char* name = "CMasterDCA");

public slots:
    void handle_safeRecallLogic(int value);

private:
    StateDisplayWidget* m_safeLamp;
};
