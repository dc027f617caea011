/*
 * Collects the add-ons by calling the vx9t_factory export of each DLL found.
 */
#include "genericeditor/TAddOnDescriptor.h"

#include "utilities/Files.h"

#include <QLibrary>

std::vector<TAddOnDescriptor> loadAddOns(const QString& folder)
{
    QDir directory(folder, QString(), QDir::Name | QDir::IgnoreCase);
    QStringList paths;
    NS_Utilities::enumDirectory(directory, paths, true);

    std::vector<TAddOnDescriptor> addOns;
    for (const QString& path : std::as_const(paths)) {
        if (!path.endsWith(".dll", Qt::CaseInsensitive))
            continue;
        const auto factory = reinterpret_cast<decltype(&vx9t_factory)>(QLibrary::resolve(path, "vx9t_factory"));
        // A DLL that cannot be loaded, lacks the export or returns null adds no entry. Adopting
        // takes over the reference that the factory returned.
        if (IGenericEditorPluginInterface* addOn = factory ? factory() : nullptr)
            addOns.push_back({{}, ComPtr<IGenericEditorPluginInterface>::adopt(addOn), QFileInfo(path).dir()});
    }
    return addOns;
}
