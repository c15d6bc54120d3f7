#include <QCoreApplication>

#include <gtest/gtest.h>

// The thread tests need Qt's event loop on the main thread, and nothing of a
// window system: a core application is enough.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
