#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One distinct character of a body of text: how often it occurs, and its
// Unicode properties in the numbering stored and shown to editors.
class ALCCharacterInfo {
public:
    // Bidirectional class numbers of getDirectionality.
    static constexpr int8_t DIRECTIONALITY_UNDEFINED = -1;

    // Count 1; the directionality is the code point's.
    ALCCharacterInfo(int32_t codePoint, std::string_view text);

    int32_t getCount() const { return mCount; }
    void setCount(int32_t count) { mCount = count; }
    void incCount();

    const std::string& getChar() const { return mChar; }
    void setChar(std::string_view text) { mChar = text; }
    int32_t getCodePoint() const { return mCodePoint; }
    void setCodePoint(int32_t codePoint) { mCodePoint = codePoint; }

    // -1 undefined (also unassigned code points and the isolates), 0 L, 1 R,
    // 2 AL, 3 EN, 4 ES, 5 ET, 6 AN, 7 CS, 8 NSM, 9 BN, 10 B, 11 S, 12 WS,
    // 13 ON, 14 LRE, 15 LRO, 16 RLE, 17 RLO, 18 PDF.
    int8_t getDirectionality() const { return mDirectionality; }
    void setDirectionality(int8_t directionality) { mDirectionality = directionality; }

    // The Unicode character name. An assigned code point without a name of its
    // own (a control, a private-use character) gives its block's name and the
    // code point in hexadecimal ("BASIC LATIN A"); an unassigned one "".
    std::string getName() const;

    // The general category: 0 unassigned, 1 Lu, 2 Ll, 3 Lt, 4 Lm, 5 Lo, 6 Mn,
    // 7 Me, 8 Mc, 9 Nd, 10 Nl, 11 No, 12 Zs, 13 Zl, 14 Zp, 15 Cc, 16 Cf,
    // 18 Co, 19 Cs, 20 Pd, 21 Ps, 22 Pe, 23 Pc, 24 Po, 25 Sm, 26 Sc, 27 Sk,
    // 28 So, 29 Pi, 30 Pf (17 is not used).
    int32_t getType() const;
    bool isLetter() const;
    // A lower-case letter (general category Ll).
    bool isLowerCase() const;

    // Upper-case hexadecimal of at least four digits ("00E9", "1F600").
    std::string getCodePointAsHex() const;

    // The bidirectional class number of a code point, as above.
    static int8_t directionalityOf(int32_t codePoint);

private:
    int32_t mCodePoint;
    std::string mChar;
    int32_t mCount = 1;
    int8_t mDirectionality;
};
