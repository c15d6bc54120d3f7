#include "app/platform/qt/QtReachability.h"

#include <QNetworkInformation>

namespace vellumry::platform {

QtReachability::QtReachability() {
    QNetworkInformation::loadDefaultBackend();
}

NetworkAccess QtReachability::access() const {
    const QNetworkInformation* information = QNetworkInformation::instance();
    if (information == nullptr) {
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
    return information->isMetered() ? NetworkAccess::Metered : NetworkAccess::Unmetered;
}

} // namespace vellumry::platform
