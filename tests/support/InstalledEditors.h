#pragma once

#include <QString>
#include <QUuid>

#include <vector>

class IMemAPI;

/// An editor window that an add-on in the plug-in folder offers.
struct InstalledEditor {
    QString name; ///< the add-on's file and the index
    QUuid addOnId;
    int index;

    bool operator==(const InstalledEditor& other) const { return addOnId == other.addOnId && index == other.index; }
};

/// Every window of every add-on beside `component`, by name, dialogs and commands apart. The add-ons are loaded anew,
/// so an add-on that joins the folder joins the list.
std::vector<InstalledEditor> installedEditors(const QString& component);

/// The dialogs that a caller may ask for and run itself, as other windows do.
std::vector<InstalledEditor> installedDialogs(const QString& component);

/// Gives a unit the effect whose editor this is, when it is one; an effect editor stays open only on such a unit.
void runEffectOf(IMemAPI& memory, const InstalledEditor& editor);
/// Gives each effect editor's add-on a unit of its own that runs one of its effects, as far as the units go.
void runEveryEffectAddOn(IMemAPI& memory, const QString& component);
