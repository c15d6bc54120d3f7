#pragma once

#include "common/config/ALCAnalyticsProvider.h"
#include "common/utils/OwnedList.h"

#include <cstddef>
#include <string>
#include <string_view>

// The analytics providers of an app, in the order the app definition gives
// them. Ids are not checked for uniqueness: lookups answer the first match.
class ALCAnalyticsProviders {
public:
    using iterator = vellumry::OwnedList<ALCAnalyticsProvider>::iterator;
    using const_iterator = vellumry::OwnedList<ALCAnalyticsProvider>::const_iterator;

    ALCAnalyticsProviders() = default;

    // Appends a provider with that id, no type and no name.
    ALCAnalyticsProvider& add(std::string_view id);
    // Appends a provider of the type with the next id of that type ("ga1",
    // "ga2", ...), numbered by the providers of the type already here.
    ALCAnalyticsProvider& add(ALCAnalyticsProviderType type);

    // The type's prefix and the count of its providers plus one.
    std::string getNextIdForType(ALCAnalyticsProviderType type) const;
    // The type's prefix and the count of its providers ("amp0" for none).
    std::string getIdForType(ALCAnalyticsProviderType type) const;
    std::size_t typeUsedCount(ALCAnalyticsProviderType type) const;
    bool isTypeUsed(ALCAnalyticsProviderType type) const { return typeUsedCount(type) > 0; }
    ALCAnalyticsProvider* getFirstByType(ALCAnalyticsProviderType type);
    const ALCAnalyticsProvider* getFirstByType(ALCAnalyticsProviderType type) const;
    // The first provider of exactly that id; none for a blank id.
    ALCAnalyticsProvider* getFromId(std::string_view id);
    const ALCAnalyticsProvider* getFromId(std::string_view id) const;

    // An empty list gets one Google provider named "Provider 1".
    void ensureAtLeastOneAnalyticsProvider();

    std::size_t size() const { return mProviders.size(); }
    bool isEmpty() const { return mProviders.empty(); }
    // The provider at the index; nullptr when the index is out of range.
    ALCAnalyticsProvider* get(std::size_t index) { return mProviders.get(index); }
    const ALCAnalyticsProvider* get(std::size_t index) const { return mProviders.get(index); }
    // Removes that very provider; false when it is not in this list.
    bool remove(const ALCAnalyticsProvider* provider) { return mProviders.remove(provider); }

    iterator begin() { return mProviders.begin(); }
    iterator end() { return mProviders.end(); }
    const_iterator begin() const { return mProviders.begin(); }
    const_iterator end() const { return mProviders.end(); }

private:
    vellumry::OwnedList<ALCAnalyticsProvider> mProviders;
};
