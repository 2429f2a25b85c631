// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cli/FloatJson.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>

namespace {

// Prints a float, parses it back the way `build` does, and gives the bits it came back as.
std::uint32_t RoundTrip(float f) {
    const QByteArray text = QByteArray("[") + QByteArray::fromStdString(FloatToJson(f)) + "]";
    const QJsonDocument doc = QJsonDocument::fromJson(text);
    EXPECT_TRUE(doc.isArray()) << text.constData();
    float back = 0.0f;
    QString error;
    EXPECT_TRUE(FloatFromJson(doc.array().at(0), back, error)) << error.toStdString();
    return std::bit_cast<std::uint32_t>(back);
}

TEST(FloatJson, PrintsTheShortestNumberOrTheBits) {
    const struct {
        std::uint32_t bits;
        const char* text;
    } cases[] = {
        {0x41C80000, "25"},
        {0x41CA3D71, "25.28"},
        {0x3DCCCCCD, "0.1"},
        {0x00000000, "0"},
        {0x80000000, "\"0x80000000\""},
        {0x7F800000, "\"0x7F800000\""},
        {0xFF800000, "\"0xFF800000\""},
        {0x7FC00001, "\"0x7FC00001\""},
        {0x00000001, "1e-45"},
        {0x7F7FFFFF, "3.4028235e+38"},
        // The one float (and its negative) whose shortest text parses to a double that rounds
        // to its neighbour: it is printed with the double's digits.
        {0x15AE43FD, "7.038530691851209e-26"},
        {0x95AE43FD, "-7.038530691851209e-26"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatToJson(std::bit_cast<float>(c.bits)), c.text) << std::hex << c.bits;
        EXPECT_EQ(RoundTrip(std::bit_cast<float>(c.bits)), c.bits) << std::hex << c.bits;
    }
}

TEST(FloatJson, EveryBitPatternComesBack) {
    std::mt19937 random(1994);
    for (int i = 0; i < 200000; ++i) {
        const std::uint32_t bits = random();
        ASSERT_EQ(RoundTrip(std::bit_cast<float>(bits)), bits) << std::hex << bits;
    }
}

TEST(FloatJson, RefusesWhatIsNoFloat) {
    const char* cases[] = {"[1e39]", "[-3.5e38]", "[\"25\"]", "[\"0x7FC0000\"]",
                           "[true]", "[null]",    "[{}]"};
    for (const char* text : cases) {
        const QJsonDocument doc = QJsonDocument::fromJson(text);
        float f = 7.0f;
        QString error;
        EXPECT_FALSE(FloatFromJson(doc.array().at(0), f, error)) << text;
        EXPECT_FALSE(error.isEmpty()) << text;
    }
}

} // namespace
