#pragma once

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"

#include "FakePlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vellumry::services::testing {

// One run of the application over the sample edition, with the reader's data
// (support folders "History", "Annotations") in a data folder that outlives
// it, and the library loaded as at start-up. An empty data folder keeps
// nothing.
struct SampleRun {
    // With `dataReadOnly`, another run writes the data folder.
    explicit SampleRun(const std::filesystem::path& data, const std::optional<std::string>& dataReadOnly = std::nullopt)
        : fakes(VELLUMRY_SAMPLE_ASSETS, data, dataReadOnly),
          context(fakes.platform(), data.empty() ? std::filesystem::path() : data / "Annotations") {
        EXPECT_TRUE(context.scripture().loadLibrary().isOk());
    }

    model::BookCollection& collection() {
        model::BookCollection* current = context.scripture().currentBookCollection();
        EXPECT_NE(current, nullptr);
        return *current;
    }

    // The book of that id in the current collection.
    model::Book& book(std::string_view id) {
        model::Book* found = collection().flattenedBook(collection().bookIndex(id));
        EXPECT_NE(found, nullptr) << id;
        return *found;
    }

    FakePlatform fakes;
    AppContext context;
};

} // namespace vellumry::services::testing
