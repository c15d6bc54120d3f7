#include "app/platform/qt/QtReachability.h"

#include <QNetworkInformation>

namespace vellumry::platform {

namespace {

// Whether the connection may cost money, from the medium when the backend
// cannot say directly.
NetworkAccess meteredOrNot(const QNetworkInformation& information) {
    if (information.supports(QNetworkInformation::Feature::Metered)) {
        return information.isMetered() ? NetworkAccess::Metered : NetworkAccess::Unmetered;
    }
    if (!information.supports(QNetworkInformation::Feature::TransportMedium)) {
        return NetworkAccess::Unknown;
    }
    switch (information.transportMedium()) {
    case QNetworkInformation::TransportMedium::Ethernet:
    case QNetworkInformation::TransportMedium::WiFi:
        return NetworkAccess::Unmetered;
    case QNetworkInformation::TransportMedium::Cellular:
        return NetworkAccess::Metered;
    case QNetworkInformation::TransportMedium::Bluetooth:
    case QNetworkInformation::TransportMedium::Unknown:
        break;
    }
    return NetworkAccess::Unknown;
}

} // namespace

NetworkAccess QtReachability::access() const {
    // The backend is loaded on the first question (a download), not at start:
    // loading it talks to the system's network service.
    if (QNetworkInformation::instance() == nullptr) {
        QNetworkInformation::loadDefaultBackend();
    }
    const QNetworkInformation* information = QNetworkInformation::instance();
    if (information == nullptr || !information->supports(QNetworkInformation::Feature::Reachability)) {
        return NetworkAccess::Unknown;
    }
    switch (information->reachability()) {
    case QNetworkInformation::Reachability::Disconnected:
        return NetworkAccess::None;
    case QNetworkInformation::Reachability::Unknown:
        return NetworkAccess::Unknown;
    case QNetworkInformation::Reachability::Local:
    case QNetworkInformation::Reachability::Site:
    case QNetworkInformation::Reachability::Online:
        break;
    }
    return meteredOrNot(*information);
}

} // namespace vellumry::platform
