#include "net/ServerLayout.h"

#include <gtest/gtest.h>

namespace layout = armorist::net::layout;

TEST(ServerLayout, PathsOfTheContentServer)
{
    const struct
    {
        QString path;
        const char *expected;
    } cases[] = {
        {layout::baseFile(102), "integral/armorist/bases/ARX102"},
        {layout::baseFile(119), "integral/armorist/bases/ARX119"},
        {layout::blazonChunk(1), "integral/armorist/bases/oBLcombl1.txt"},
        {layout::blazonChunk(42), "integral/armorist/bases/oBLcombl42.txt"},
        {layout::drawingFile(u"codesmots.txt"_qs), "integral/armorist/dessins/codesmots.txt"},
        {layout::helpPage(u"exemples.html"_qs), "integral/armorist/aide/exemples.html"},
        {layout::dictionaryHome(), "integral/dico/index.html"},
        {layout::generalArmorialFile(u"zaL2.txt"_qs), "integral/orvandel/zaL2.txt"},
        {layout::generalArmorialFile(u"cl3/010000101010101.html"_qs),
         "integral/orvandel/cl3/010000101010101.html"},
        {layout::drawingPicture(u"G12000120001A"_qs, false),
         "integral/orvandel/jpgmod/G12/G12000120001A.jpg"},
        {layout::drawingPicture(u"G12000120001A"_qs, true),
         "integral/orvandel/jpgorig/G12/G12000120001A.jpg"},
        {layout::versionsPath(), "logiciels/versions.txt"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.path, QString::fromUtf8(c.expected));

    // Sixteen base files: 113 and 116 do not exist.
    EXPECT_EQ(std::count(layout::baseFileNumbers.begin(), layout::baseFileNumbers.end(), 113), 0);
    EXPECT_EQ(std::count(layout::baseFileNumbers.begin(), layout::baseFileNumbers.end(), 116), 0);
}

TEST(ServerLayout, FamilyBlazonChunkAndLine)
{
    const struct
    {
        int family;
        int chunk;
        int line;
    } cases[] = {
        {0, 1, 0},        {9998, 1, 9998},  {9999, 2, 9999}, {10000, 2, 0},
        {19998, 2, 9998}, {19999, 3, 9999}, {20000, 3, 0},   {409999, 42, 9999},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(layout::chunkOfFamily(c.family), c.chunk) << "family " << c.family;
        EXPECT_EQ(layout::lineInChunk(c.family), c.line) << "family " << c.family;
    }
}
