#include "app/services/PreferredLanguages.h"

#include <QLocale>
#include <QStringList>

namespace vellumry::services {

std::vector<std::string> systemPreferredLanguages() {
    std::vector<std::string> languages;
    const QStringList tags = QLocale::system().uiLanguages();
    for (const QString& tag : tags) {
        languages.push_back(tag.toStdString());
    }
    return languages;
}

} // namespace vellumry::services
