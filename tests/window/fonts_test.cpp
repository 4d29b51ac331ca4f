// The window's fonts asked for by what their families stand for: the same
// pixels as asked for by name, Chinese and symbols included.

#include "platform/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <gtest/gtest.h>

namespace {

QImage drawn(QFont font, int pixelSize, bool bold)
{
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    QImage image(420, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(2, 28, QStringLiteral("Wq 0.5 eV \u03bb \u03bd \u00b5 \u00b2 \u0391\u03c9 \u00c7\u011f \u5149\u7535\u6548\u5e94"));
    return image;
}

} // namespace

TEST(Fonts, AFamilyAskedForByWhatItStandsForDrawsTheSame)
{
    struct Case
    {
        const char* family;
        int pixelSize;
        bool bold;
    };
    const Case cases[] = {
        {"System", 13, false}, {"Arial", 13, true}, {"Arial", 11, false}, {"arial", 13, true},
        {"MS Sans Serif", 13, false}, {"DejaVu Sans", 12, false}, {"No Such Family", 13, false},
    };
    for (const Case& c : cases) {
        const QString family = QString::fromLatin1(c.family);
        SCOPED_TRACE(family.toStdString());
        const QFont named(family);
        const QFont found = fontFor(family);
        EXPECT_TRUE(drawn(found, c.pixelSize, c.bold) == drawn(named, c.pixelSize, c.bold));
        EXPECT_EQ(QFontInfo(found).family(), QFontInfo(named).family());
        EXPECT_EQ(QRawFont::fromFont(found, QFontDatabase::SimplifiedChinese).familyName(),
                  QRawFont::fromFont(named, QFontDatabase::SimplifiedChinese).familyName());
    }
    // A family that is installed, or has no substitutes, stays as it is named.
    EXPECT_EQ(fontFor(QStringLiteral("DejaVu Sans")).families(), QStringList{QStringLiteral("DejaVu Sans")});
    EXPECT_EQ(fontFor(QStringLiteral("No Such Family")).families(), QStringList{QStringLiteral("No Such Family")});
}
