/*
 * Paints the images described in JSON lists into a folder as PNG files and writes a Qt resource
 * file that names them. The font is checked first, then all lists are read, since rows may build
 * on earlier files, and only then does painting start. The resource file comes last and is written
 * only when every image succeeded.
 */
#include "artwork/ImageList.h"
#include "artwork/Painter.h"
#include "artwork/Palette.h"
#include "utilities/Theme.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSaveFile>

#include <iostream>

using namespace Artwork;

namespace {

/// Runs a step and reports its failure in the form of a compiler's error.
bool attempt(const QString& subject, const std::function<void()>& step)
{
    // Catches what fail() throws; exceptions not derived from std::runtime_error pass through.
    try {
        step();
        return true;
    } catch (const std::runtime_error& error) {
        std::cerr << qPrintable(subject) << ": error: " << error.what() << '\n';
        return false;
    }
}

void requireFont()
{
    // Without the family Qt would quietly substitute another, and captions would come out with
    // other shapes and widths.
    if (!QFontDatabase::hasFamily(Theme::kFontFamily))
        fail("the font is not installed; run scripts/setup");
}

void writeImage(const Row& row, const QString& path)
{
    if (!compacted(Painter::paint(row)).save(path, "PNG"))
        fail("cannot write " + path);
}

void writeResourceList(const QStringList& names, const QString& path)
{
    QString text = "<RCC><qresource prefix=\"/images\">\n";
    for (const QString& name : names)
        text += "<file>" + name.toHtmlEscaped() + "</file>\n";
    text += "</qresource></RCC>\n";
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit(), so a failed write leaves an earlier list as
    // it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        fail(file.errorString());
}

bool drawAll(const QDir& folder, const QStringList& listPaths)
{
    ImageList list;
    for (const QString& path : listPaths) {
        // Reading stops at the first bad list, because later lists may refer to rows that it
        // should have supplied.
        if (!attempt(path, [&] { list.read(path); }))
            return false;
    }
    folder.mkpath(".");
    const auto images = list.images();
    bool drawn = true;
    // A failed image does not end the loop, so one run reports all the images that fail.
    for (const QString& name : images.keys())
        drawn &= attempt(name, [&] { writeImage(Row(images[name]), folder.filePath(name)); });
    const QString resourceList = folder.filePath("images.qrc");
    return drawn && attempt(resourceList, [&] { writeResourceList(images.keys(), resourceList); });
}

} // namespace

int main(int argc, char** argv)
{
    // The platform is chosen when the application object is constructed, so these settings must
    // come before it. The offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QGuiApplication::setDesktopSettingsAware(false);
    const QGuiApplication application(argc, argv);

    const QStringList arguments = QGuiApplication::arguments();
    // The program's own name counts as an argument, so three means a folder and one list.
    if (arguments.size() < 3) {
        std::cerr << "usage: vx9t_artwork FOLDER LIST.json...\n"
                     "Draws the listed images into FOLDER and names them in FOLDER/images.qrc.\n";
        return EXIT_FAILURE;
    }
    return attempt(Theme::kFontFamily, requireFont) && drawAll(arguments[1], arguments.mid(2)) ? EXIT_SUCCESS
                                                                                               : EXIT_FAILURE;
}
