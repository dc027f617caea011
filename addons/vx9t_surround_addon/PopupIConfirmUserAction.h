#pragma once

#include "utilities/IConfirmUserAction.h"

#include <QObject>

/// Asks before the surround mode popup changes the scene's mode, every time.
class PopupIConfirmUserAction : public QObject, public NS_Utilities::IConfirmUserAction {
    Q_OBJECT

public:
    explicit PopupIConfirmUserAction(QObject* parent) : QObject(parent) {}

    HRESULT confirmChange(CPopup* popup, int oldValue, int newValue) override;
};
