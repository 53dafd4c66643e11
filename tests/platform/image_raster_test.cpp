// Interface images with a vector source beside them are drawn at the pixels they cover, so
// they stay sharp on dense screens; pictures without one are drawn from the picture.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "qt_canvas.h"
#include "qt_platform.h"

namespace {

class ImageRaster : public ::testing::Test {
protected:
    ImageRaster() : platform({dir.path(), dir.path(), "Linux", {}, 1000}), images(platform) {
        QDir(dir.path()).mkpath("images");
        // A 20 x 10 unit white bar: its PNG render (3 px per unit) and its source.
        QImage png(60, 30, QImage::Format_ARGB32_Premultiplied);
        png.fill(Qt::white);
        png.save(dir.filePath("images/bar.png"));
        QFile svg(dir.filePath("images/bar.svg"));
        svg.open(QIODevice::WriteOnly);
        svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)"
                  R"(<rect x="0" y="0" width="10" height="10" fill="#FFFFFF"/></svg>)");
        svg.close();
        png.save(dir.filePath("images/photo.png"));
    }
    QTemporaryDir dir;
    vornicqt::QtPlatform platform;
    vornicqt::ImageCache images;
};

TEST_F(ImageRaster, ASourcedImageIsDrawnAtThePixelsItCovers) {
    for (QSize px : {QSize(120, 60), QSize(112, 56), QSize(40, 20)}) {
        const QImage& img = images.get("images/bar.png", {1, 1, 1, 1}, false, px);
        EXPECT_EQ(img.size(), px);
        // Drawn from the source: the left half is the white square, the right half clear.
        EXPECT_EQ(qAlpha(img.pixel(px.width() / 4, px.height() / 2)), 255);
        EXPECT_EQ(qAlpha(img.pixel(px.width() * 3 / 4, px.height() / 2)), 0);
    }
}

TEST_F(ImageRaster, TheTintIsAppliedToTheRaster) {
    const QImage& tinted = images.get("images/bar.png", {1, 0, 0, 1}, false, {80, 40});
    QRgb px = tinted.pixel(10, 20);
    EXPECT_EQ(qRed(px), 255);
    EXPECT_EQ(qGreen(px), 0);
    EXPECT_EQ(qBlue(px), 0);
    EXPECT_EQ(qAlpha(tinted.pixel(70, 20)), 0);
}

TEST_F(ImageRaster, APictureWithoutSourceIsThePicture) {
    EXPECT_EQ(images.get("images/photo.png", {1, 1, 1, 1}, false, {600, 300}).size(), QSize(60, 30));
    EXPECT_TRUE(images.get("images/missing.png", {1, 1, 1, 1}, false, {10, 10}).isNull());
}

}  // namespace
