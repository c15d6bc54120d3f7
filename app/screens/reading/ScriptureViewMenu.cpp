// What the slide menu asks of the reading screen, and the scenes the screen
// pushes over itself.
#include "app/screens/reading/ScriptureViewController.h"

#include "app/screens/reading/ScenePush.h"

namespace vellumry::reading {

void ScriptureViewController::menuWillShow() {
    mListening.pauseAudio();
}

void ScriptureViewController::leaveFullScreen() {
    showNavigationBar();
    mState.fullscreen = false;
}

void ScriptureViewController::openContents() {
    mPlace.showContents();
}

void ScriptureViewController::pushScene(std::string_view sceneId, const std::function<void(screens::Screen&)>& setUp) {
    reading::pushScene(*this, sceneId, setUp);
}

} // namespace vellumry::reading
