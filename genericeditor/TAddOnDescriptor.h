#pragma once

#include "interfaces/IGenericEditorPluginInterface.h"
#include "platform/com/ComPtr.h"

#include <QDir>

#include <vector>

/// A loaded add-on. Its library stays mapped after it has gone: pending deletions, cached pixmaps and meta-types may
/// still point into it.
struct TAddOnDescriptor {
    /// Null until the menus have been built from one of the add-on's entries.
    QUuid id;
    ComPtr<IGenericEditorPluginInterface> addOn;
    QDir folder;
};

/// The add-ons in the folder and below it, ordered by name. Files that are no add-on are skipped.
std::vector<TAddOnDescriptor> loadAddOns(const QString& folder);
