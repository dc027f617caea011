/*
 * Moves a call to the GUI thread before posting it, so that it runs there while the caller goes
 * on.
 */
#include "genericeditor/TSimpleMarshaller.h"

#include "platform/appserver/TMarshallEvent.h"

#include <QCoreApplication>

HRESULT TSimpleMarshaller::post(std::unique_ptr<TSimpleMarshaller> marshaller)
{
    marshaller->moveToThread(qApp->thread());
    TMarshallEvent::post(
        std::move(marshaller), +[](QObject* self) { static_cast<TSimpleMarshaller*>(self)->call(); });
    return S_OK;
}
