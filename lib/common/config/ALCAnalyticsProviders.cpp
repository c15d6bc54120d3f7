#include "common/config/ALCAnalyticsProviders.h"

#include "common/utils/ALCStringUtils.h"

#include <utility>

ALCAnalyticsProvider& ALCAnalyticsProviders::add(std::string_view id) {
    return mProviders.emplace(id);
}

ALCAnalyticsProvider& ALCAnalyticsProviders::add(ALCAnalyticsProviderType type) {
    ALCAnalyticsProvider& provider = mProviders.emplace(getNextIdForType(type));
    provider.setType(type);
    return provider;
}

std::string ALCAnalyticsProviders::getNextIdForType(ALCAnalyticsProviderType type) const {
    return std::string(type.getPrefix()) + std::to_string(typeUsedCount(type) + 1);
}

std::string ALCAnalyticsProviders::getIdForType(ALCAnalyticsProviderType type) const {
    return std::string(type.getPrefix()) + std::to_string(typeUsedCount(type));
}

std::size_t ALCAnalyticsProviders::typeUsedCount(ALCAnalyticsProviderType type) const {
    std::size_t count = 0;
    for (const ALCAnalyticsProvider& provider : mProviders) {
        if (provider.getType() == type) {
            ++count;
        }
    }
    return count;
}

const ALCAnalyticsProvider* ALCAnalyticsProviders::getFirstByType(ALCAnalyticsProviderType type) const {
    return mProviders.findFirst([type](const ALCAnalyticsProvider& provider) { return provider.getType() == type; });
}

ALCAnalyticsProvider* ALCAnalyticsProviders::getFirstByType(ALCAnalyticsProviderType type) {
    return const_cast<ALCAnalyticsProvider*>(std::as_const(*this).getFirstByType(type));
}

const ALCAnalyticsProvider* ALCAnalyticsProviders::getFromId(std::string_view id) const {
    if (ALCStringUtils::isBlank(id)) {
        return nullptr;
    }
    return mProviders.findFirst([id](const ALCAnalyticsProvider& provider) { return provider.getId() == id; });
}

ALCAnalyticsProvider* ALCAnalyticsProviders::getFromId(std::string_view id) {
    return const_cast<ALCAnalyticsProvider*>(std::as_const(*this).getFromId(id));
}

void ALCAnalyticsProviders::ensureAtLeastOneAnalyticsProvider() {
    if (mProviders.empty()) {
        add(ALCAnalyticsProviderType::GOOGLE).setName("Provider 1");
    }
}
