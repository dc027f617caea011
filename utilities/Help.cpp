#include "utilities/Help.h"

#include "utilities/Files.h"
#include "utilities/Questions.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace NS_Utilities {

bool LaunchHelpSystem(const QString& path, QWidget*)
{
    const QUrl url = QDir::isAbsolutePath(path) ? QUrl::fromLocalFile(path) : QUrl(path);
    // The desktop reports success as soon as its launcher has started, even for a file that is not there.
    return (!url.isLocalFile() || QFile::exists(url.toLocalFile())) && QDesktopServices::openUrl(url);
}

void ShowHelpDocumentation(const QString& caption, QWidget* owner, const QString& file, HINSTANCE module)
{
    const QUrl url = QUrl::fromLocalFile(QFileInfo(moduleLocation(module)).dir().filePath(file));
    if (!LaunchHelpSystem(url.toLocalFile(), owner)) {
        showWarning(nullptr, caption,
                    QObject::tr("Failed to load \"%1\" help document.\n\nPlease try re-installing the package.\n")
                        .arg(url.toString()));
    }
}

} // namespace NS_Utilities
