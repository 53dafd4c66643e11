// Opens the real window under a virtual X server and checks that what it paints is a screen,
// not a blank.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <cstdlib>

TEST(Window, PaintsTheFirstScreen) {
    QTemporaryDir docs;
    QString shot = QDir(docs.path()).filePath("window.png");
    // The window opens on the virtual X server, whatever window system the environment names.
    QString cmd = QString("env QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1024x1536x24' %1 --documents %2/docs "
                          "--window-shot %3")
                      .arg(VORNIC_BINARY, docs.path(), shot);
    ASSERT_EQ(std::system(cmd.toUtf8().constData()), 0) << cmd.toStdString();
    QImage img(shot);
    ASSERT_FALSE(img.isNull());
    // Two by three, like the stage.
    EXPECT_NEAR(static_cast<double>(img.width()) / img.height(), 2.0 / 3.0, 0.02);
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); y += 3) {
        for (int x = 0; x < img.width(); x += 3) colours.insert(img.pixel(x, y));
    }
    // The top bar, the rows and anti-aliased text give many colours; a blank gives one.
    EXPECT_GT(colours.size(), 20);
    // The top bar is drawn in the theme colour.
    QColor bar = img.pixelColor(img.width() / 10, 4);
    EXPECT_GT(bar.blue(), bar.red());
}
