/*
 * Creates the strips, numbers them from `firstNumber` and keeps them under their own type, so that
 * derived windows need no casts.
 */
#pragma once

#include "addons/common/strips/TLayerWindowBase.h"

#include <concepts>

/// A window of `Strip`s, numbered from `firstNumber`.
template <std::derived_from<TStrip> Strip>
class TLayerWindow : public TLayerWindowBase {
protected:
    TLayerWindow(IGenericEditorPluginInterface* addOn, int stripCount, const QString& caption, int firstNumber = 1)
        : TLayerWindowBase(addOn, caption)
    {
        for (int number = firstNumber; number < firstNumber + stripCount; ++number) {
            m_strips.push_back(new Strip(&group()));
            group().addStrip(m_strips.back(), number);
        }
        // Must follow the loop, as it reads row names and size from the filled group.
        takeStrips();
    }

    const std::vector<Strip*>& strips() const { return m_strips; }

private:
    std::vector<Strip*> m_strips;
};
