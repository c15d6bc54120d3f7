/*
 * Turns a name into a UUID by hashing the namespace's 16 bytes followed by the name's bytes, then
 * overwriting the version and variant bits and printing the first 16 digest bytes as hex. The name
 * is hashed byte for byte, so a difference in case or a trailing slash gives another identifier.
 */
#include "builder/epub/NameBasedUuid.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vellumry {

namespace {

using Digest = std::array<uint8_t, 20>;

// Needs bits from 1 to 31: with 0 the right shift would be by 32, which is undefined for a 32-bit
// value.
uint32_t rotateLeft(uint32_t value, unsigned bits) {
    return (value << bits) | (value >> (32U - bits));
}

// SHA-1 of the bytes, as the UUID standard asks for version 5; none of the
// project's libraries offers it.
Digest sha1(const std::vector<uint8_t>& message) {
    std::vector<uint8_t> data = message;
    const uint64_t bitLength = static_cast<uint64_t>(message.size()) * 8U;
    data.push_back(0x80);
    // Stops 8 bytes short of a block's end, leaving room for the length. A 36-byte message grows
    // to 37 with the marker, takes 19 zeros to reach 56 and fills one block; a 60-byte one runs on
    // to 120 and fills two.
    while (data.size() % 64 != 56) {
        data.push_back(0);
    }
    // The length counts the bits of the message before padding, highest byte first.
    for (int shift = 56; shift >= 0; shift -= 8) {
        data.push_back(static_cast<uint8_t>(bitLength >> static_cast<unsigned>(shift)));
    }
    std::array<uint32_t, 5> h{0x67452301U, 0xEFCDAB89U, 0x98BADCFEU, 0x10325476U, 0xC3D2E1F0U};
    for (std::size_t block = 0; block < data.size(); block += 64) {
        std::array<uint32_t, 80> w{};
        for (std::size_t i = 0; i < 16; ++i) {
            w[i] = static_cast<uint32_t>(data[block + 4 * i]) << 24U |
                   static_cast<uint32_t>(data[block + 4 * i + 1]) << 16U |
                   static_cast<uint32_t>(data[block + 4 * i + 2]) << 8U |
                   static_cast<uint32_t>(data[block + 4 * i + 3]);
        }
        for (std::size_t i = 16; i < 80; ++i) {
            w[i] = rotateLeft(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
        }
        uint32_t a = h[0];
        uint32_t b = h[1];
        uint32_t c = h[2];
        uint32_t d = h[3];
        uint32_t e = h[4];
        for (std::size_t i = 0; i < 80; ++i) {
            uint32_t f = 0;
            uint32_t k = 0;
            if (i < 20) {
                f = (b & c) | (~b & d);
                k = 0x5A827999U;
            } else if (i < 40) {
                f = b ^ c ^ d;
                k = 0x6ED9EBA1U;
            } else if (i < 60) {
                f = (b & c) | (b & d) | (c & d);
                k = 0x8F1BBCDCU;
            } else {
                f = b ^ c ^ d;
                k = 0xCA62C1D6U;
            }
            const uint32_t next = rotateLeft(a, 5) + f + e + k + w[i];
            e = d;
            d = c;
            c = rotateLeft(b, 30);
            b = a;
            a = next;
        }
        h[0] += a;
        h[1] += b;
        h[2] += c;
        h[3] += d;
        h[4] += e;
    }
    Digest digest{};
    for (std::size_t i = 0; i < 20; ++i) {
        // Takes each word's highest byte first, whatever the machine's byte order: byte 5 is h[1]
        // shifted right by 16.
        digest[i] = static_cast<uint8_t>(h[i / 4] >> (24U - 8U * (i % 4)));
    }
    return digest;
}

} // namespace

std::string nameBasedUuid(std::string_view name) {
    // The URL namespace, 6ba7b811-9dad-11d1-80b4-00c04fd430c8.
    std::vector<uint8_t> message{0x6b, 0xa7, 0xb8, 0x11, 0x9d, 0xad, 0x11, 0xd1,
                                 0x80, 0xb4, 0x00, 0xc0, 0x4f, 0xd4, 0x30, 0xc8};
    message.insert(message.end(), name.begin(), name.end());
    Digest bytes = sha1(message);
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0FU) | 0x50U);
    // Keeps the low six bits and sets the top two to 10, so 0xFF becomes 0xBF and the digit after
    // the third hyphen is 8, 9, a or b.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3FU) | 0x80U);
    constexpr std::string_view hex = "0123456789abcdef";
    std::string uuid;
    for (std::size_t i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            uuid += '-';
        }
        uuid += hex[bytes[i] >> 4U];
        uuid += hex[bytes[i] & 0x0FU];
    }
    return uuid;
}

} // namespace vellumry
