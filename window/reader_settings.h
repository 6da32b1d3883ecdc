#pragma once

#include "engine/string_procs.h"

#include <array>
#include <string>
#include <vector>

namespace versaro {

class TMultiLanguage;

// A window's place and size.
struct TWindowBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// The settings keep the bounds relative to the screen: horizontal values per 25600 of its
// width, vertical ones per 218400 of its height. These convert pixels of a screen of the
// given size to that measure and back.
TWindowBounds BoundsToStore(const TWindowBounds& pixels, int screenWidth, int screenHeight);
TWindowBounds BoundsOnScreen(const TWindowBounds& stored, int screenWidth, int screenHeight);

// The search panel's option boxes and hit limit as the reader left them.
struct TSearchChoices {
    bool AnyWord = false;
    bool WordOrder = false;
    bool WholeWords = false;
    bool MatchCase = false;
    bool DetailedHeaders = true;
    int HitLimit = 100; // verses; 0 for none
};

// Everything the reader chose that the settings file keeps, with the values of a first
// start. The window shows these; it changes them when the reader does.
struct TReaderSettings {
    static constexpr int MinFontSize = 1; // points, for the viewer and the window
    static constexpr int MaxFontSize = 96;

    TWindowBounds Bounds; // as stored; width 0: none
    bool Maximized = false;
    std::string WindowFontName = "Arial";
    int WindowFontSize = 9;
    int MainFormFontCharset = 204;
    std::string PageFontName = "Times New Roman";
    int PageFontSize = 12;
    TColor PageFontColor = 0x000000;
    TColor Background = 0xF7EFDE; // #DEEFF7
    TColor LinkColor = 0xFF0000;  // #0000FF
    int DefaultCharset = 204;
    std::string SelTextColor = "#FF0000";
    bool LinkUnderline = true;
    bool LargeButtons = true;
    bool PrintFootNote = true;
    bool ShowMemos = false;
    bool ShowXrefs = false;
    bool ShowStrongs = false;               // Strong's numbers after their words on chapter pages
    bool CopyStrongs = false;               // copied verses keep their words' Strong's numbers
    std::array<std::string, 10> Favourites; // module names of Ctrl+1 … Ctrl+9, Ctrl+0
    std::string LastAddress;                // the stored command of the chapter page shown last
    std::string LastLanguageFile;
    std::string SecondPath;
    std::string SaveDirectory; // initial folder of the save dialog, as the file system names it
    std::string WebAddress;    // in the printed footer; empty: none
    TSearchChoices Search;
    std::string ParallelModules; // short paths of the Bibles last chosen beside the open one, joined by "+"
    bool CompanionShown = false; // the commentary pane beside the page
    int CompanionWidth = 0;      // its width in pixels; 0: not yet chosen
    std::string CompanionModule; // the folder of the commentary it shows; empty: the first found
};

// The settings of login from a settings file; a key it lacks takes the first start's value.
// homeFolder is the save dialog's first folder. A value that is no number where a number
// belongs takes its default too, and "key = value" is added to replaced.
TReaderSettings ReadReaderSettings(const TMultiLanguage& file, const std::string& login,
                                   const std::string& homeFolder, std::vector<std::string>& replaced);

// Sets the keys of login to the settings; the other keys of the file stay. A maximized
// window leaves the bounds of an earlier run as they are.
void WriteReaderSettings(const TReaderSettings& settings, const std::string& login, TMultiLanguage& file);

} // namespace versaro
