#include "ShownWindowActivation.h"
#include "app/platform/qt/PageProfile.h"

#include <QApplication>

#include <gtest/gtest.h>

// Memory that Qt, GStreamer and the system libraries under them keep for the
// whole process and never free at exit; read by the leak checker of the
// sanitizer build.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6\n"
           "leak:libgst\n"
           "leak:libglib-2.0\n"
           "leak:libgobject-2.0\n"
           "leak:libfontconfig\n"
           "leak:libdbus-1\n"
           "leak:libpulse\n";
}

namespace {

// Set before Qt starts, unless the caller chose otherwise: no display, no
// sandbox and no sound card needed (see CMakeLists.txt).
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
    vellumry::platform::PageProfile::prepareEngine();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vellumry-tests"));
    vellumry::test::ShownWindowActivation::installOnX(application);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
