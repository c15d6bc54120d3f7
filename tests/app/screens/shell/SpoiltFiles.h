#pragma once

// The ways a book's file is found spoilt: missing, empty, a folder, garbage,
// or an empty gzip stream; and the file put back as it was.
#include <filesystem>
#include <fstream>
#include <string>

namespace vellumry::shell::testing {

struct Damage {
    const char* name;
    void (*spoil)(const std::filesystem::path& file);
};

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

inline const Damage kDamages[] = {
    {"Missing", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
    {"Empty", [](const std::filesystem::path& file) { writeBytes(file, ""); }},
    {"Folder",
     [](const std::filesystem::path& file) {
         std::filesystem::remove(file);
         std::filesystem::create_directory(file);
     }},
    {"Garbage",
     [](const std::filesystem::path& file) {
         writeBytes(file, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe no book here \x01\x02\x03", 36));
     }},
    // A gzip stream of nothing.
    {"EmptyGzip",
     [](const std::filesystem::path& file) {
         writeBytes(file,
                    std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03\x03\x00\x00\x00\x00\x00\x00\x00\x00\x00", 20));
     }},
};

// The file as it was before it was spoilt, whatever now stands in its place.
inline void restoreBookFile(const std::filesystem::path& original, const std::filesystem::path& file) {
    std::filesystem::remove_all(file);
    std::filesystem::copy_file(original, file);
}

} // namespace vellumry::shell::testing
