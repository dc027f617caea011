/*
 * Checks the finished artwork, read through loadPixmap, and the error messages of the tool behind
 * VX9T_ARTWORK_TOOL. The first two tests look at sizes, opacity, format and single pixels of the
 * images. The last runs the tool on lists of one faulty row and looks for a piece of its error
 * output.
 */
#include "utilities/Images.h"
#include "utilities/Theme.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

QImage sample(const char* name)
{
    return NS_Utilities::loadPixmap(name).toImage();
}

/// What the tool says about the row, or nothing when it succeeds.
std::string complaintAbout(const QByteArray& row)
{
    const QTemporaryDir folder;
    QFile list(folder.filePath("list.json"));
    EXPECT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("[" + row + "]");
    // Closing flushes the row to disk; the tool, another process, could otherwise read an empty
    // list.
    list.close();
    QProcess tool;
    tool.start(VX9T_ARTWORK_TOOL, {folder.path(), list.fileName()});
    EXPECT_TRUE(tool.waitForFinished());
    return tool.exitCode() == 0 ? "" : tool.readAllStandardError().toStdString();
}

} // namespace

TEST(Artwork, ListedImagesAreResourcesOfOpaqueStackedCells)
{
    // Heights are the number of cells times the height of one: gain.png has 62 cells of 31 pixels,
    // 1922 in all.
    const std::pair<const char*, QSize> expected[] = {{"gain.png", {33, 62 * 31}},   {"pan.png", {26, 61 * 26}},
                                                      {"on+copy.PNG", {33, 4 * 14}}, {"comp.png", {33, 3 * 14}},
                                                      {"cap.png", {15, 2 * 27}},     {"gate.png", {30, 3 * 8}}};
    for (const auto& [name, size] : expected) {
        EXPECT_EQ(sample(name).size(), size) << name;
        EXPECT_EQ(sample(name).pixelColor(0, 0).alpha(), 255) << name;
        // Opaque artwork of few colours is kept with a palette, in a quarter of the memory.
        EXPECT_EQ(sample(name).format(), QImage::Format_Indexed8) << name;
    }
    EXPECT_FALSE(QFile::exists(":/images/switch"));
}

TEST(Artwork, ACentredKnobLightsOnlyTheSideThatItPointsTo)
{
    const QImage pan = sample("pan.png");
    // Samples the middle row of a cell: frame 30 starts at 30 * 26 = 780, so its row is 793.
    const auto litAt = [&](int frame, int x) { return pan.pixelColor(x, frame * 26 + 13) == Theme::kBlue; };
    EXPECT_TRUE(litAt(0, 1) && !litAt(0, 24));
    // Frame 30 is the middle of the frames 0 to 60, where neither side may be lit.
    EXPECT_TRUE(!litAt(30, 1) && !litAt(30, 24));
    EXPECT_TRUE(!litAt(60, 1) && litAt(60, 24));
}

TEST(Artwork, AFaultyRowFailsTheBuildAndSaysWhy)
{
    // The rows lack their braces and their name, which the loop adds.
    const std::pair<const char*, const char*> cases[] = {
        {R"("painter": "button", "size": [33, 14], "text": "COMPRESSOR")", "a.png: error: the caption \"COMPRESSOR\""},
        {R"("painter": "button", "size": [33, 8], "text": "ON", "font": 12)", "the caption \"ON\""},
        {R"("painter": "button", "size": [33, 14], "text": "ON", "font": 8)", "capitals of 5 pixels"},
        {R"("painter": "panel", "size": [9, 9], "items": [{"well": [0, 0, 5, 5], "repeat": [2, 5, 0]}])", "outside"},
        {R"("painter": "knob", "size": [9, 9], "colour": "pink")", "no colour"},
        {R"("painter": "knob")", "\"size\" is missing"},
        {R"("painter": "wheel")", "no painter"},
        {R"("like": "b.png")", "no earlier row"},
    };
    // A row that the tool accepts gives an empty complaint, which contains none of the expected
    // pieces, so the case fails.
    for (const auto& [fields, complaint] : cases)
        EXPECT_THAT(complaintAbout(QByteArray(R"({"name": "a.png", )") + fields + "}"), testing::HasSubstr(complaint));
}
