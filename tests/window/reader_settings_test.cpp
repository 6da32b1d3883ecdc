// The reader's settings as keys of the settings file: defaults, round trips, values that
// are no numbers, and the window's bounds relative to the screen.
#include "window/reader_settings.h"

#include "lang/multi_language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace versaro {
namespace {

// Checks the reader's settings against a TMultiLanguage whose Lines hold the settings file, each
// setting a "login.Key = value" line. ReadReaderSettings takes the file, the login, the save
// directory to use when none is stored, and a vector it fills with the lines whose values it could
// not use. WriteReaderSettings puts one login's keys into the file and leaves the other lines
// where they were. BoundsToStore and BoundsOnScreen turn window bounds from screen pixels into
// screen-relative units and back; the file keeps the units.
TMultiLanguage FileOf(const std::vector<std::string>& lines) {
    TMultiLanguage file;
    file.Lines = lines;
    return file;
}

// Keys of another login are not read, so bob's lines leave alice with the values of a
// default-constructed TReaderSettings. None of her lines was used, so none is named as replaced.
TEST(ReaderSettings, AFileWithoutTheLoginsKeysGivesTheFirstStart) {
    std::vector<std::string> replaced;
    const TReaderSettings read = ReadReaderSettings(FileOf({"bob.DefFontSize = 30", "bob.ShowMemos = 1"}),
                                                    "alice", "/home/alice/", replaced);
    const TReaderSettings first;
    EXPECT_EQ(read.PageFontSize, first.PageFontSize);
    EXPECT_FALSE(read.ShowMemos);
    // The save directory of a first start is the one passed to the reader.
    EXPECT_EQ(read.SaveDirectory, "/home/alice/");
    EXPECT_EQ(read.Background, HtmlToColor("#DEEFF7"));
    EXPECT_EQ(read.LinkColor, HtmlToColor("#0000FF"));
    EXPECT_TRUE(read.Search.DetailedHeaders);
    EXPECT_EQ(read.Search.HitLimit, 100);
    EXPECT_TRUE(replaced.empty());
}

TEST(ReaderSettings, WhatIsWrittenReadsBackTheSame) {
    TReaderSettings chosen;
    // Bounds are Left, Top, Width, Height in stored units, as the checks of Width and Top below
    // read them back.
    chosen.Bounds = {100, 200, 12800, 109200};
    chosen.WindowFontName = "DejaVu Sans";
    chosen.WindowFontSize = 11;
    chosen.PageFontName = "Liberation Serif";
    chosen.PageFontSize = 17;
    chosen.PageFontColor = HtmlToColor("#102030");
    chosen.Background = HtmlToColor("#FFFFF0");
    chosen.LinkColor = HtmlToColor("#800000");
    chosen.SelTextColor = "#00FF00";
    chosen.LinkUnderline = false;
    chosen.LargeButtons = false;
    chosen.ShowMemos = true;
    chosen.ShowXrefs = true;
    chosen.ShowStrongs = true;
    chosen.Favourites[0] = "kjv";
    chosen.Favourites[9] = "Rus & Eng";
    chosen.LastAddress = "go kjv 43 3 16 0 $$$KJV, John 3:16";
    chosen.LastLanguageFile = "English.lng";
    chosen.SecondPath = "/media/books/";
    chosen.SaveDirectory = "/home/alice/Saved pages/";
    chosen.WebAddress = "https://versaro.example";
    // The fields are AnyWord, WordOrder, WholeWords, MatchCase, DetailedHeaders and HitLimit. A
    // limit of 0 reads back as 0, unlike the negative limit of a later test.
    chosen.Search = {true, true, true, true, false, 0};
    chosen.ParallelModules = "web+sparv";
    TMultiLanguage file = FileOf({"a line of nobody's"});
    WriteReaderSettings(chosen, "alice", file);
    EXPECT_EQ(file.Lines.front(), "a line of nobody's");

    std::vector<std::string> replaced;
    const TReaderSettings read = ReadReaderSettings(file, "alice", "/home/alice/", replaced);
    EXPECT_TRUE(replaced.empty());
    EXPECT_EQ(read.Bounds.Width, 12800);
    EXPECT_EQ(read.Bounds.Top, 200);
    EXPECT_EQ(read.WindowFontName, "DejaVu Sans");
    EXPECT_EQ(read.WindowFontSize, 11);
    EXPECT_EQ(read.PageFontName, "Liberation Serif");
    EXPECT_EQ(read.PageFontSize, 17);
    EXPECT_EQ(read.PageFontColor, chosen.PageFontColor);
    EXPECT_EQ(read.Background, chosen.Background);
    EXPECT_EQ(read.LinkColor, chosen.LinkColor);
    EXPECT_EQ(read.SelTextColor, "#00FF00");
    EXPECT_FALSE(read.LinkUnderline);
    EXPECT_FALSE(read.LargeButtons);
    EXPECT_TRUE(read.ShowMemos && read.ShowXrefs && read.ShowStrongs);
    EXPECT_EQ(read.Favourites, chosen.Favourites);
    EXPECT_EQ(read.LastAddress, chosen.LastAddress);
    EXPECT_EQ(read.LastLanguageFile, "English.lng");
    EXPECT_EQ(read.SecondPath, "/media/books/");
    EXPECT_EQ(read.SaveDirectory, "/home/alice/Saved pages/");
    EXPECT_EQ(read.WebAddress, "https://versaro.example");
    EXPECT_TRUE(read.Search.AnyWord && read.Search.WordOrder && read.Search.WholeWords &&
                read.Search.MatchCase);
    EXPECT_FALSE(read.Search.DetailedHeaders);
    EXPECT_EQ(read.Search.HitLimit, 0);
    EXPECT_EQ(read.ParallelModules, "web+sparv");
}

// A maximized window writes none of its bounds of 1, 2, 3, 4, so the width and left of the earlier
// run stay and only the maximized flag becomes 1.
TEST(ReaderSettings, AMaximizedWindowKeepsTheBoundsOfAnEarlierRun) {
    TMultiLanguage file = FileOf({"alice.MainFormWidth = 12800", "alice.MainFormLeft = 300"});
    TReaderSettings maximized;
    maximized.Maximized = true;
    maximized.Bounds = {1, 2, 3, 4};
    WriteReaderSettings(maximized, "alice", file);
    EXPECT_EQ(file.GetValue("alice.MainFormWidth"), "12800");
    EXPECT_EQ(file.GetValue("alice.MainFormLeft"), "300");
    EXPECT_EQ(file.GetValue("alice.MainFormMaximized"), "1");
}

// Only values that cannot be used are named. "wide" and "x204" are no numbers and a negative hit
// limit is refused, so those three lines fall back to 0, 204 and 100. Font sizes of 500 and 0 are
// numbers, so they are clamped to the nearest allowed size and not named.
TEST(ReaderSettings, ValuesThatAreNoNumbersTakeTheirDefaultAndAreNamed) {
    std::vector<std::string> replaced;
    const TReaderSettings read = ReadReaderSettings(
        FileOf({"alice.MainFormWidth = wide", "alice.DefFontSize = 500", "alice.MainFormFontSize = 0",
                "alice.Charset = x204", "alice.SearchHitLimit = -100"}),
        "alice", "/home/alice/", replaced);
    EXPECT_EQ(read.Bounds.Width, 0);
    EXPECT_EQ(read.PageFontSize, TReaderSettings::MaxFontSize); // a number, out of range: the nearest size
    EXPECT_EQ(read.WindowFontSize, TReaderSettings::MinFontSize);
    EXPECT_EQ(read.DefaultCharset, 204);
    EXPECT_EQ(read.Search.HitLimit, 100);
    EXPECT_EQ(replaced, (std::vector<std::string>{"alice.MainFormWidth = wide", "alice.Charset = x204",
                                                  "alice.SearchHitLimit = -100"}));
}

// Horizontal values are scaled by 25600 over the screen width and vertical ones by 218400 over its
// height. Left 100 on a 1280 pixel screen is stored as 2000 and Height 480 on 800 pixels as
// 131040, both exact, so the trip back gives the same pixels.
TEST(WindowBounds, KeptRelativeToTheScreenAndBackInItsPixels) {
    const TWindowBounds pixels{100, 150, 640, 480};
    const TWindowBounds stored = BoundsToStore(pixels, 1280, 800);
    EXPECT_EQ(stored.Left, 100 * 25600 / 1280);
    EXPECT_EQ(stored.Height, 480 * 218400 / 800);
    const TWindowBounds back = BoundsOnScreen(stored, 1280, 800);
    EXPECT_EQ(back.Left, 100);
    EXPECT_EQ(back.Top, 150);
    EXPECT_EQ(back.Width, 640);
    EXPECT_EQ(back.Height, 480);
    // Width 640 is stored as 12800, and on a 2560 pixel screen that is 12800 × 2560 / 25600 =
    // 1280.
    EXPECT_EQ(BoundsOnScreen(stored, 2560, 1600).Width, 1280); // a larger screen, a larger window
    EXPECT_EQ(BoundsToStore(pixels, 0, 0).Width, 0);           // no screen: nothing stored
}

} // namespace
} // namespace versaro
