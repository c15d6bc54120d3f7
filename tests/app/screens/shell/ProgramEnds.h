#pragma once

#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>

namespace vellumry::test {

// Far more than any start of the program takes, even on a loaded machine.
inline constexpr std::chrono::milliseconds kProgramEndLimit{120'000};

// Whether the program ended by itself in time; a program that would keep the
// test waiting fails it with what it wrote on standard error.
inline ::testing::AssertionResult endsInTime(QProcess& program,
                                             std::chrono::milliseconds limit = kProgramEndLimit) {
    if (program.waitForFinished(static_cast<int>(limit.count()))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the program did not end within " << limit.count() / 1000
                                         << " s; it wrote: " << program.readAllStandardError().toStdString();
}

} // namespace vellumry::test
