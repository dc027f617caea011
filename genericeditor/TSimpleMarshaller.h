#pragma once

#include "platform/com/ComPtr.h"

#include <QObject>

#include <memory>

/// One call of the host's on its way to the GUI thread, with its arguments in a derived class. It keeps the object
/// that the call is for alive, and is deleted by its event after the call has run.
class TSimpleMarshaller : public QObject {
public:
    /// Does not wait, so the host never learns how the call went: the answer is S_OK.
    static HRESULT post(std::unique_ptr<TSimpleMarshaller> marshaller);

protected:
    explicit TSimpleMarshaller(IUnknown* target) : m_target(target) {}
    virtual void call() = 0;

private:
    ComPtr<IUnknown> m_target;
};
