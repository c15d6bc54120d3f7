#pragma once

#include "app/screens/framework/Screen.h"

#include <functional>
#include <memory>
#include <string>

namespace vellumry::platform {
class MainLoop;
class QtWebView;
} // namespace vellumry::platform

namespace vellumry::services {
class Scripture;
}

namespace vellumry::shell {

// Stands where the reading screen will: the edition's first chapter as a
// page in the real web view, so that start-up ends on the text.
class ReadingPlaceholderScreen final : public screens::Screen {
    Q_OBJECT
public:
    ReadingPlaceholderScreen(services::Scripture& scripture, platform::MainLoop& loop, QWidget* parent = nullptr);
    ~ReadingPlaceholderScreen() override;

    // Loads the page of the chapter shown first (the edition's start
    // chapter of its start book); `done` says whether it loaded.
    void showFirstChapter(std::function<void(bool loaded)> done);

protected:
    void didAppear() override;

private:
    services::Scripture& mScripture;
    std::unique_ptr<platform::QtWebView> mWebView;
};

} // namespace vellumry::shell
