#include "ShownWindowActivation.h"

#include <QApplication>

#include <gtest/gtest.h>

// Memory that Qt and the system libraries under it keep for the whole
// process and never free at exit; read by the leak checker of the
// sanitizer build.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6\n"
           "leak:libglib-2.0\n"
           "leak:libfontconfig\n"
           "leak:libdbus-1\n";
}

// Widgets draw into memory, without a display, unless the caller chose
// otherwise (ctest runs them on a virtual X display).
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vellumry-screen-tests"));
    vellumry::test::ShownWindowActivation::installOnX(application);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
