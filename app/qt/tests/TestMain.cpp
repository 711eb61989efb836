#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The front end's tests never open a window on the desktop.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
