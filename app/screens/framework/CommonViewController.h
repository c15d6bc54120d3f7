#pragma once

#include "app/screens/framework/Screen.h"

#include <string_view>

class ALSConfig;

namespace vellumry::services {
class AppContext;
class Scripture;
} // namespace vellumry::services

namespace vellumry::screens {

// The base of nearly every screen: it holds the run's model object and the
// edition's configuration from the moment the screen exists, colours its
// navigation controller's bar in the edition's colours each time it is about
// to appear, tells web links from the application's own link addresses, and
// carries the flag by which a screen presented as a popover learns that it
// is shown in a compact size.
class CommonViewController : public Screen {
    Q_OBJECT
public:
    // The context outlives the screen.
    explicit CommonViewController(services::AppContext& context, QWidget* parent = nullptr);
    ~CommonViewController() override = default;
    Q_DISABLE_COPY_MOVE(CommonViewController)

    services::Scripture& scripture() const { return mScripture; }
    // The configuration of the edition loaded when the screen was made;
    // nullptr when none was loaded yet.
    ALSConfig* config() const { return mConfig; }

    bool compactMode() const { return mCompactMode; }
    void setCompactMode(bool compact) { mCompactMode = compact; }

    // Makes the bar of the navigation controller the screen stands in
    // opaque, dark-styled, with white buttons on the edition's action bar
    // colour ("ui.bar.action"). Without a navigation controller, or before
    // an edition is loaded, nothing changes.
    void styleNavigationBar();

    // True for an address whose scheme is exactly "http" or "https"
    // (case-sensitive); false for any other scheme, for no scheme and for
    // text that is no address.
    static bool isWebLink(std::string_view text);

protected:
    services::AppContext& context() const { return mContext; }
    void willAppear() override;

private:
    services::AppContext& mContext;
    services::Scripture& mScripture;
    ALSConfig* mConfig;
    bool mCompactMode = false;
};

} // namespace vellumry::screens
