#include "support/ReadOnlyFolder.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <system_error>

namespace vellumry::test {

namespace {

constexpr std::uint32_t kOverrideBit = 1U << CAP_DAC_OVERRIDE;

// Sets or clears CAP_DAC_OVERRIDE in this thread's effective set; it stays
// permitted, so it can come back. False when the thread could not change it.
bool setOverride(bool on) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) {
        return false;
    }
    if (on) {
        data[0].effective |= kOverrideBit & data[0].permitted;
    } else {
        data[0].effective &= ~kOverrideBit;
    }
    return syscall(SYS_capset, &header, data) == 0;
}

bool hasOverride() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    return syscall(SYS_capget, &header, data) == 0 && (data[0].effective & kOverrideBit) != 0;
}

} // namespace

ReadOnlyFolder::ReadOnlyFolder(std::filesystem::path folder) : mFolder(std::move(folder)) {
    std::filesystem::create_directories(mFolder);
    mMode = std::filesystem::status(mFolder).permissions();
    std::filesystem::permissions(mFolder,
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    if (hasOverride()) {
        mOverrideDropped = setOverride(false);
    }
}

ReadOnlyFolder::~ReadOnlyFolder() {
    if (mOverrideDropped) {
        setOverride(true);
    }
    std::error_code error;
    std::filesystem::permissions(mFolder, mMode, std::filesystem::perm_options::replace, error);
}

bool ReadOnlyFolder::refusesWrites() const {
    const std::filesystem::path probe = mFolder / ".write-probe";
    const bool written = static_cast<bool>(std::ofstream(probe));
    std::error_code error;
    std::filesystem::remove(probe, error);
    return !written;
}

} // namespace vellumry::test
