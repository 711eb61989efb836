/*
 * Serves one SVG from a temporary folder through IconImageProvider and checks the pictures that
 * come back. Source builds an address from a size and a file name, Request strips the scheme and
 * hands over the rest, and the tests look at sizes and pixels. Addresses that name no usable size,
 * or no file directly in the folder, have to give a null image.
 */
#include "hud/IconImageProvider.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

// A 512-unit icon, as the interface icons are drawn: a red square with a clear border.
constexpr const char* kIcon = R"(<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" )"
                              R"(viewBox="0 0 512 512"><rect x="128" y="128" width="256" height="256" )"
                              R"(fill="#ff0000"/></svg>)";

class IconImages : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QFile icon(QDir(folder.path()).filePath(QStringLiteral("sprite-0.svg")));
        ASSERT_TRUE(icon.open(QIODevice::WriteOnly));
        // The file closes when SetUp returns, which flushes these bytes before a test asks the
        // provider to read them.
        icon.write(kIcon);
    }
    // A null QImage has size 0 by 0 while a fresh QSize is -1 by -1, so a refused address must
    // still write the size.
    QImage Request(const QString& source, QSize asked = {}) {
        const QString prefix = QStringLiteral("image://icon/");
        EXPECT_TRUE(source.startsWith(prefix)) << source.toStdString();
        QSize size;
        const QImage image = provider.requestImage(source.mid(prefix.size()), &size, asked);
        EXPECT_EQ(size, image.size());
        return image;
    }

    QTemporaryDir folder;
    // Built from folder's path, so it has to stay declared after folder.
    IconImageProvider provider{folder.path()};
};

TEST_F(IconImages, AnIconIsDrawnAtTheSizeItsAddressNames) {
    const QImage icon = Request(IconImageProvider::Source(44, QStringLiteral("sprite-0.svg")));
    ASSERT_EQ(icon.size(), QSize(44, 44));
    // At 44 pixels the square runs from 128 * 44 / 512 = 11 to 33, so 22 falls inside it and 2 in
    // the border.
    EXPECT_EQ(icon.pixelColor(22, 22), QColor(255, 0, 0)) << "the drawing fills the picture";
    EXPECT_EQ(icon.pixelColor(2, 2).alpha(), 0) << "around it the picture is clear";
    EXPECT_EQ(Request(IconImageProvider::Source(44, QStringLiteral("sprite-0.svg")), QSize(30, 30)).size(),
              QSize(30, 30))
        << "a size the image asks for comes first";
}

TEST_F(IconImages, AnAddressOutsideTheIconFolderOrWithoutASizeDrawsNothing) {
    QDir(folder.path()).mkpath(QStringLiteral("inner"));
    // With a real icon in the subfolder, the inner address is refused for its path and not for a
    // missing file.
    QFile::copy(QDir(folder.path()).filePath(QStringLiteral("sprite-0.svg")),
                QDir(folder.path()).filePath(QStringLiteral("inner/sprite-0.svg")));
    for (const char* source :
         {"image://icon/sprite-0.svg", "image://icon/0/sprite-0.svg", "image://icon/x/sprite-0.svg",
          "image://icon/44/", "image://icon/44/missing.svg", "image://icon/44/inner/sprite-0.svg",
          "image://icon/44/../sprite-0.svg"}) {
        EXPECT_TRUE(Request(QString::fromLatin1(source)).isNull()) << source;
    }
}

} // namespace
} // namespace vellomir
