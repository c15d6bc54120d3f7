#pragma once

#include <memory>

class QWebEngineProfile;

namespace vellumry::platform {

class PageSchemeHandler;

// The web engine profile that the application's web views share: off the
// record (no cookies, cache or storage on disk), serving each view's page
// through the application's URL scheme and refusing every other request.
// Sharing it lets a new view start in the engine's running page process
// instead of a process and profile of its own. The program makes one and
// hands it to whatever makes views.
class PageProfile final {
public:
    // Sets up the web engine for the views: the application's URL scheme,
    // and one page process for all pages of a site, so that a new view starts
    // in the running one. Must run before the application object is created.
    static void prepareEngine();

    // Made after the application object, and gone after every view made in
    // it but before the application object.
    PageProfile();
    ~PageProfile();
    PageProfile(const PageProfile&) = delete;
    PageProfile& operator=(const PageProfile&) = delete;

    QWebEngineProfile* profile() const { return mProfile.get(); }
    PageSchemeHandler& pages() const { return *mPages; }

private:
    std::unique_ptr<QWebEngineProfile> mProfile;
    PageSchemeHandler* mPages = nullptr; // owned by the profile
};

} // namespace vellumry::platform
