#pragma once

#include "genericeditor/CompIMPInitialise.h"

/// One of the component's further interfaces. References to it count on the component, which therefore outlives it.
template <typename Interface>
class TSubObject : public TComObject<Interface> {
protected:
    TSubObject(const char* className, CompIMPInitialise& component)
        : TComObject<Interface>(className, &component), m_component(component)
    {
    }

    CompIMPInitialise& m_component;
};
