#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

// The front-end tests need one QApplication for the whole run, on Qt's offscreen platform unless
// the caller chose another.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
