/*
 * Checks which lamps a column lights for the four parameters it reads. The lit picture is white
 * and the unlit one black, so litRows can read the lamps' positions back from a grab of the
 * widget.
 */
#include "tests/strip_controls/ControlTest.h"
#include "widgets/controls/CStateDisplayMulti.h"

namespace {

constexpr int kChannel = 9;
constexpr int kBand = 9;
constexpr int kHeight = 179;

class LampColumnTest : public ControlTest {
protected:
    LampColumnTest()
    {
        QPixmap picture(8, kHeight);
        picture.fill(Qt::white);
        column.setImgOnList(picture);
        picture.fill(Qt::black);
        column.setImgOffList(picture);
        column.setImageHeight(kBand);
        column.setTtlNumber(18);
        // Lamps lie 9 rows apart, but lamp 8 restarts at row 80 and lamp 16 at 161. The value 0x45
        // sets bits 0, 2 and 6, hence rows 0, 18 and 54.
        column.setItemGroups("8;16");
        column.setItemStarts("80;161");
        column.setXtraInfo(
            "00kInputMute/kMuteAssign;0100kSetupRecallSafeIn/kRecallSafeOn;0100kMuteSafeInput/kMuteSafeOn");
        set("kInputDCA/kDCAAssign", kChannel, 0x45);
        open(kChannel);
    }

    /// The first pixel row of each lit band.
    static std::vector<int> litRows(QWidget& widget)
    {
        const QImage image = widget.grab().toImage();
        std::vector<int> rows;
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixelColor(0, y) == Qt::white && (rows.empty() || y >= rows.back() + kBand))
                rows.push_back(y);
        }
        return rows;
    }

    CStateDisplayMulti& column = add<CStateDisplayMulti>("FEkInputDCA/kDCAAssign", "groups");
};

TEST_F(LampColumnTest, LightsTheBandsOfAllItsParameters)
{
    set("kInputMute/kMuteAssign", kChannel, 0x80);
    set("kMuteSafeInput/kMuteSafeOn", kChannel, 1);
    set("kSetupRecallSafeIn/kRecallSafeOn", 0, 1);
    // Bit 7 of the mutes is at 80 + 7 * 9 = 143. The recall safe was set for channel 0, so row 161
    // stays dark.
    EXPECT_EQ(litRows(column), (std::vector{0, 18, 54, 143, 170}));

    column.setItemStarts("80");
    EXPECT_EQ(litRows(column), (std::vector{0, 18, 54, 135, 153})) << "lists of different length";

    column.setTtlNumber(12);
    column.setItemGroups("2;10");
    column.setItemStarts("27;108");
    // The first parameter now has lamps 0 and 1 alone, so its bits 2 and 6 drop out. Mute bit 7 is
    // lamp 9, at 27 + 7 * 9 = 90.
    EXPECT_EQ(litRows(column), (std::vector{0, 90, 117}));

    column.setImgOnList(numberedStrip({9, kHeight}, 1));
    EXPECT_EQ(litRows(column), (std::vector{0, 90, 117})) << "pictures of different size";
}

TEST_F(LampColumnTest, ANamesakeSharesThePicturesButShowsItsOwnChannel)
{
    auto& second = add<CStateDisplayMulti>("FEkInputDCA/kDCAAssign", "groups");
    bind(second, kChannel + 1);
    set("kSetupRecallSafeIn/kRecallSafeOn", kChannel + 1, 1);
    // The second column was given no pictures; it finds them by the shared name groups.
    EXPECT_EQ(litRows(second), std::vector{161});
    EXPECT_EQ(litRows(column), (std::vector{0, 18, 54}));
}

} // namespace
