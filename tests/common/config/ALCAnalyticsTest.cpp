/*
 * Pins down the rules for analytics providers: how ids are numbered, how type texts are parsed,
 * which minimum SDK the provider types demand and how default parameters are filled in. Providers
 * live in a list that counts entries by type to build new ids, so its state at the time of an add
 * decides the id. The digest tests put deployment values in place through an override object
 * before asking a provider to fill its gaps. The last test covers the Firebase switches, which are
 * read from a feature list.
 */
#include "common/config/ALCAnalytics.h"
#include "common/config/ALCFirebaseConfig.h"
#include "common/config/AnalyticsServiceDefaults.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Type = ALCAnalyticsProviderType;

// Stand-ins of the deployment's values, in their forms.
const vellumry::AnalyticsServiceDefaults kTestDefaults{"xx-test-1:00000000-0000-0000-0000-000000000000", "bucket"};

} // namespace

TEST(ALCAnalytics, newAnalyticsIsOffWithoutProviders) {
    const ALCAnalytics analytics;
    EXPECT_FALSE(analytics.isEnabled());
    EXPECT_FALSE(analytics.hasProviders());
    EXPECT_EQ(analytics.getMinSdkVersion(), 0);
}

TEST(ALCAnalytics, minSdkVersionFollowsProviderTypes) {
    struct Case {
        const char* name;
        std::vector<std::optional<Type>> types;
        int minSdk;
    };
    // The demand does not grow with the number of providers: two that need 10 still give 10.
    // Google providers and those without a type add nothing, and an untyped entry must not stop
    // the scan before the Amplitude one behind it.
    const Case cases[] = {
        {"firebase and s3 digest", {Type::FIREBASE, Type::S3_DIGEST}, 10},
        {"two google", {Type::GOOGLE, Type::GOOGLE}, 0},
        {"amazon", {Type::AMAZON}, 10},
        {"digest of audio service", {Type::FCBH_DIGEST}, 10},
        {"amplitude after untyped", {std::nullopt, Type::AMPLITUDE}, 10},
        {"untyped only", {std::nullopt}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ALCAnalytics analytics;
        for (const auto& type : c.types) {
            // Every provider gets the same id here, which the list accepts; the types alone decide
            // the result.
            analytics.getProviders().add("id").setType(type);
        }
        EXPECT_EQ(analytics.getMinSdkVersion(), c.minSdk);
    }
}

TEST(ALCAnalyticsProviders, addByTypeNumbersProvidersPerType) {
    ALCAnalyticsProviders providers;
    EXPECT_EQ(providers.add(Type::GOOGLE).getId(), "ga1");
    ALCAnalyticsProvider& second = providers.add(Type::GOOGLE);
    EXPECT_EQ(second.getId(), "ga2");
    EXPECT_EQ(second.getType(), Type::GOOGLE);
    EXPECT_EQ(second.getName(), std::nullopt);
    // The answer is the type's prefix plus its current count, not a search for an existing
    // provider. Two Google entries give "ga2" and the next id "ga3", while an unused type gives
    // "amp0", an id no provider holds.
    EXPECT_EQ(providers.getIdForType(Type::GOOGLE), "ga2");
    EXPECT_EQ(providers.getNextIdForType(Type::GOOGLE), "ga3");
    EXPECT_EQ(providers.getIdForType(Type::AMPLITUDE), "amp0");
    EXPECT_EQ(providers.add(Type::FCBH_DIGEST).getId(), "fcbh1");
    EXPECT_EQ(providers.typeUsedCount(Type::GOOGLE), 2U);
    EXPECT_TRUE(providers.isTypeUsed(Type::FCBH_DIGEST));
    EXPECT_FALSE(providers.isTypeUsed(Type::AMAZON));
    // With two Google providers present, the earlier one in list order is returned.
    EXPECT_EQ(providers.getFirstByType(Type::GOOGLE), providers.get(0));
    EXPECT_EQ(providers.getFirstByType(Type::AMAZON), nullptr);
}

TEST(ALCAnalyticsProviders, idsAreNotKeptUnique_lookupAnswersFirst) {
    ALCAnalyticsProviders providers;
    ALCAnalyticsProvider& given = providers.add(Type::GOOGLE);
    given.setId("ga2"); // as an app definition may name it
    // The list holds one Google provider, so the new number is 1 + 1 = 2, although the renamed
    // entry already uses "ga2". Numbers come from the count and not from the ids in use.
    ALCAnalyticsProvider& generated = providers.add(Type::GOOGLE);
    EXPECT_EQ(generated.getId(), "ga2");
    EXPECT_EQ(providers.getFromId("ga2"), &given);
    // Ids are compared with case, unlike the audio clip names of the app definition.
    EXPECT_EQ(providers.getFromId("GA2"), nullptr);
}

TEST(ALCAnalyticsProviders, getFromIdOfBlankIdFindsNothing) {
    ALCAnalyticsProviders providers;
    // Providers with blank ids are really in the list, so the null results below come from the
    // refusal of blank ids and not from a lack of matches.
    providers.add("");
    providers.add(" ");
    for (const char* id : {"", " ", "\t"}) {
        // The brackets make the blank ids visible in a failure message.
        SCOPED_TRACE(std::string("[") + id + "]");
        EXPECT_EQ(providers.getFromId(id), nullptr);
    }
}

TEST(ALCAnalyticsProviders, ensureAtLeastOneProviderAddsNamedGoogleProviderOnce) {
    ALCAnalyticsProviders providers;
    providers.ensureAtLeastOneAnalyticsProvider();
    providers.ensureAtLeastOneAnalyticsProvider();
    // ASSERT rather than EXPECT, because the next line dereferences the first provider and must
    // not run on an empty list.
    ASSERT_EQ(providers.size(), 1U);
    const ALCAnalyticsProvider& provider = *providers.get(0);
    EXPECT_EQ(provider.getId(), "ga1");
    EXPECT_EQ(provider.getType(), Type::GOOGLE);
    // The name comes from the ensure call; a provider added by type has no name, as the numbering
    // test shows.
    EXPECT_EQ(provider.getName(), "Provider 1");

    ALCAnalyticsProviders other;
    // One provider added by id is enough to satisfy the check, even though it was given no type.
    other.add("mine");
    other.ensureAtLeastOneAnalyticsProvider();
    EXPECT_EQ(other.size(), 1U);
}

TEST(ALCAnalyticsProviderType, fromStringAcceptsTextOrPrefixExactly) {
    struct Case {
        const char* text;
        std::optional<Type> type;
    };
    // Either the short prefix or the full text is accepted, character for character. "amp" and
    // "ama" differ in their last letter alone, and capitals or a trailing space give no type.
    const Case cases[] = {
        {"fcbh", Type::FCBH_DIGEST},          {"faith-comes-by-hearing", Type::FCBH_DIGEST},
        {"ga", Type::GOOGLE},                 {"google-analytics", Type::GOOGLE},
        {"amp", Type::AMPLITUDE},             {"ama", Type::AMAZON},
        {"fb", Type::FIREBASE},               {"s3-digest-analytics", Type::S3_DIGEST},
        {"GA", std::nullopt},                 {"", std::nullopt},
        {"google-analytics ", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Type::fromString(c.text), c.type);
    }
}

TEST(ALCAnalyticsProvider, digestDefaultsFillOnlyMissingParameters) {
    // Kept in a named variable so that it lives to the end of the test; a temporary would be
    // destroyed before the provider reads the defaults.
    const vellumry::AnalyticsServiceDefaultsOverride defaults(kTestDefaults);
    ALCAnalyticsProvider provider("fcbh1");
    // Set before the fill, so the expected map keeps "own-bucket" while the two missing entries
    // are added around it.
    provider.getParameters()["bucket-id"] = "own-bucket";
    provider.initParametersForFcbhIfNotAlready();
    const ALCAnalyticsProvider::Parameters expected{
        {"identity-pool-id", kTestDefaults.fcbhIdentityPoolId},
        {"bucket-id", "own-bucket"},
        {"digest-period-minutes", "1440"},
    };
    EXPECT_EQ(provider.getParameters(), expected);

    ALCAnalyticsProvider emptyValue("fcbh2");
    // What counts is whether the key is present, not whether its value has content. The bucket id
    // was not given, so that one is still filled.
    emptyValue.getParameters()["identity-pool-id"] = "";
    emptyValue.initParametersForFcbhIfNotAlready();
    EXPECT_EQ(emptyValue.getParameters().at("identity-pool-id"), "") << "a value given, even empty, stays";
    EXPECT_EQ(emptyValue.getParameters().at("bucket-id"), kTestDefaults.fcbhBucketId);
}

TEST(ALCAnalyticsProvider, digestDefaultsNotSetByDeploymentAreLeftOut) {
    // With nothing set for the deployment, the two ids must be missing altogether rather than
    // stored as empty entries. The period of 1440 minutes, one day, is still filled in because it
    // does not depend on these values.
    const vellumry::AnalyticsServiceDefaultsOverride defaults({});
    ALCAnalyticsProvider provider("fcbh1");
    provider.initParametersForFcbhIfNotAlready();
    EXPECT_FALSE(provider.hasParameter(ALCAnalyticsProvider::ANALYTICS_IDENTITY_POOL_ID));
    EXPECT_FALSE(provider.hasParameter(ALCAnalyticsProvider::ANALYTICS_BUCKET_ID));
    EXPECT_EQ(provider.getParameters().at("digest-period-minutes"), "1440");
}

TEST(ALCAnalyticsProvider, parametersCanBeSetOnceAndDroppedTogether) {
    ALCAnalyticsProvider provider("ga1");
    provider.setParameterIfNotAlready("tracking-id", "UA-1");
    // The second call finds the key present and does nothing, so "UA-1" remains.
    provider.setParameterIfNotAlready("tracking-id", "UA-2");
    EXPECT_EQ(provider.getParameters().at("tracking-id"), "UA-1");
    EXPECT_TRUE(provider.hasParameter("tracking-id"));
    // Empties the whole map, after which a set-once parameter could be given again.
    provider.initParameters();
    EXPECT_FALSE(provider.hasParameter("tracking-id"));
    EXPECT_TRUE(provider.getParameters().empty());
}

TEST(ALCFirebaseConfig, usingFirebaseWhenAnyPartIsOn) {
    ALCFirebaseConfig config;
    EXPECT_FALSE(config.isUsingFirebase());
    // A feature that is present but holds "false" counts as off; its mere presence must not switch
    // Firebase on.
    config.getFeatures().addOrModify("firebase-analytics", "false");
    EXPECT_FALSE(config.isUsingFirebase());
    // One enabled part is enough for the overall answer, while the other parts keep reporting
    // their own state.
    config.getFeatures().addOrModify("firebase-messaging", "true");
    EXPECT_TRUE(config.isUsingFirebase());
    EXPECT_TRUE(config.isUsingFirebaseMessaging());
    EXPECT_FALSE(config.isUsingFirebaseAnalytics());
    EXPECT_FALSE(config.isUsingFirebaseCrashlytics());
    EXPECT_FALSE(config.isUsingFirebaseDatabase());
}
