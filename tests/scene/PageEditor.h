#pragma once

#include "addons/common/TAddOn.h"
#include "addons/common/TEditorExtensions.h"

#include <QApplication>
#include <QWidget>

/// An editor that fills a page of the scene window. It notes its index in the application's property "opened".
class PageEditor : public QWidget, public TEditorExtensions {
public:
    PageEditor(TAddOn* addOn, int index) : TEditorExtensions(addOn)
    {
        setObjectName(QString("pageEditor%1").arg(index));
        note("opened", QString("%1;").arg(index));
    }

    HRESULT SetMemAPI(IMemAPI*) override { return S_OK; }
    HRESULT SavePrivateData(QVariant*) override { return S_OK; }
    HRESULT RestorePrivateData(const QVariant*) override { return S_OK; }

protected:
    static void note(const char* property, const QString& text)
    {
        qApp->setProperty(property, qApp->property(property).toString() + text);
    }
};
