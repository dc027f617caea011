// Draws the turning reels of the tape deck and writes them as the two animations that the window plays.
// usage: vx9t_tape_animation FOLDER

#include "utilities/Theme.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <array>
#include <cstdio>

namespace {

constexpr QSize kFrame{530, 37};
constexpr int kFrames = 12;
// Twelve frames at twelve a second make a loop of one second, in which the reel turns by 120
// degrees.
constexpr int kFramesPerSecond = 12;
/// A reel has three spokes, so a third of a turn brings it back.
constexpr qreal kTurnPerFrame = 120.0 / kFrames;
// With a frame 37 high the centre lies at 18.5, so a reel reaches from 2.5 to 34.5 and fits with
// its outline.
constexpr int kReelRadius = 16;
constexpr std::array<int, 2> kReelCentres{150, 380};
constexpr int kPngSignatureLength = 8;

// The colours of one animation and how full its left reel is, as a share of the reel's radius. The
// right reel gets 1.25 less that share.
struct Look {
    QColor reel;
    QColor tape;
    qreal tapeOnLeft;
};

constexpr Look kOld{QColor(0xb0, 0x7a, 0x3c), QColor(0x5a, 0x3a, 0x22), 0.8};
constexpr Look kNew{QColor(0xc8, 0xcf, 0xd8), QColor(0x2a, 0x2a, 0x30), 0.45};

// The checksum that PNG and MNG chunks end with. Each table entry holds the result of eight
// single-bit steps, so the loop below takes a whole byte at a time. The text 123456789 gives
// 0xCBF43926.
uint32_t crc32(const QByteArray& bytes)
{
    static const auto table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t n = 0; n < entries.size(); ++n) {
            uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit)
                c = c & 1 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    uint32_t c = 0xFFFFFFFFU;
    for (const char byte : bytes)
        c = table[(c ^ uint8_t(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFU;
}

QByteArray bigEndian(uint32_t value)
{
    QByteArray bytes(4, 0);
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The length counts the data alone, while the checksum covers type and data. An empty chunk
// therefore takes 12 bytes: length 0, four letters and the checksum.
QByteArray chunk(const char* type, const QByteArray& data)
{
    const QByteArray body = QByteArray(type) + data;
    return bigEndian(uint32_t(data.size())) + body + bigEndian(crc32(body));
}

void drawReel(QPainter& painter, QPointF centre, qreal angle, const Look& look, qreal tapeShare)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.tape);
    // A share of 0.8 gives a radius of 16.8 and 0.45 gives 11.2; the added 4 keeps some tape
    // visible around the hub.
    painter.drawEllipse(centre, kReelRadius * tapeShare + 4, kReelRadius * tapeShare + 4);
    painter.setPen(QPen(look.reel, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, kReelRadius, kReelRadius);
    // The turn applies to the spokes alone; restore brings back the coordinates in which the hub
    // is drawn.
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);
    for (int spoke = 0; spoke < 3; ++spoke) {
        painter.drawLine(QPointF(0, 3), QPointF(0, kReelRadius - 1));
        painter.rotate(120);
    }
    painter.restore();
    painter.setBrush(look.reel);
    painter.drawEllipse(centre, 3, 3);
}

QImage frame(const Look& look, int index)
{
    QImage image(kFrame, QImage::Format_ARGB32);
    image.fill(Theme::kWell);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal middle = kFrame.height() / 2.0;
    // The tape runs from the left reel under the heads to the right one.
    painter.setPen(QPen(look.tape.lighter(160), 1.5));
    painter.drawLine(QPointF(kReelCentres[0], middle + kReelRadius), QPointF(kReelCentres[1], middle + kReelRadius));
    painter.setBrush(Theme::kLine);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(250, middle + kReelRadius - 7, 30, 6), 2, 2);
    // Frame 11 stands at 110 degrees. The next step would be 120, which looks the same as frame 0,
    // so the loop has no jump.
    const qreal angle = index * kTurnPerFrame;
    drawReel(painter, {qreal(kReelCentres[0]), middle}, angle, look, look.tapeOnLeft);
    // The two shares add up to 1.25: the old tape has 0.8 on the left and 0.45 on the right, the
    // new one the reverse.
    drawReel(painter, {qreal(kReelCentres[1]), middle}, angle, look, 1.25 - look.tapeOnLeft);
    return image;
}

/// The MNG signature, the header, a loop for ever, each frame's PNG without its signature, and the end.
QByteArray animation(const Look& look)
{
    QByteArray header;
    // Seven fields of four bytes, in the fixed order of the MNG header. The play time is in ticks,
    // 12 of them at 12 a second.
    for (const uint32_t field : {uint32_t(kFrame.width()), uint32_t(kFrame.height()), uint32_t(kFramesPerSecond),
                                 uint32_t(kFrames), uint32_t(kFrames), uint32_t(kFrames), 0U})
        header += bigEndian(field);
    constexpr char kRepeat = 3;
    QByteArray loop(1, kRepeat);
    // Ten bytes with the action above: what to do at the end, the delay, and the largest count,
    // which means no limit.
    loop += QByteArray(1, 0) + bigEndian(0) + bigEndian(0x7FFFFFFF);

    // The MNG signature is as long as the PNG one, so the same constant serves here and for
    // cutting the signature off each frame.
    QByteArray file("\x8AMNG\r\n\x1A\n", kPngSignatureLength);
    file += chunk("MHDR", header) + chunk("TERM", loop);
    for (int index = 0; index < kFrames; ++index) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        frame(look, index).save(&buffer, "PNG");
        file += png.mid(kPngSignatureLength);
    }
    return file + chunk("MEND", {});
}

// Replaces a file that is already there. A short write counts as a failure, like a file that
// cannot be opened.
bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: vx9t_tape_animation FOLDER\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // The second file is not attempted when the first fails. The exit code is then 1, while 2
    // stands for wrong arguments.
    const bool written =
        write(folder + "/tapeAnimOld.mng", animation(kOld)) && write(folder + "/tapeAnimNew.mng", animation(kNew));
    return written ? 0 : 1;
}
