// The entry point of the tests that open real windows: a QApplication set up as the app's
// own window sets it up (the browser engine needs a shared GL context, and its sandbox cannot
// start for root).
#include <gtest/gtest.h>

#include <QApplication>

#include "app_window.h"

int main(int argc, char** argv) {
    vornicqt::prepareWindowApplication();
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
