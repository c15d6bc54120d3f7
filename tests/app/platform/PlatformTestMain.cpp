#include "app/platform/PageSchemeHandler.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// The same settings ctest gives the tests, so that listing or running the
// program by hand needs no display, no sandbox and no sound card either.
void setDefault(const char* name, const char* value) {
    if (!qEnvironmentVariableIsSet(name)) {
        qputenv(name, value);
    }
}

} // namespace

int main(int argc, char** argv) {
    setDefault("QT_QPA_PLATFORM", "offscreen");
    setDefault("QTWEBENGINE_DISABLE_SANDBOX", "1");
    setDefault("QT_MEDIA_BACKEND", "gstreamer");
    vellumry::platform::PageSchemeHandler::registerScheme();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vellumry-tests"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
