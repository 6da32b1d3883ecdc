// The reader's settings as keys of the settings file, each prefixed by the login name.
#include "window/reader_settings.h"

#include "lang/multi_language.h"
#include "platform/path_text.h"

#include <algorithm>

namespace versaro {

namespace {

// The keys of the ten favourite slots, in the order of Favourites: slot 0 is Ctrl+1 and slot 9 is
// Ctrl+0, so the last key ends in 0.
const char* const HotKeys[10] = {".HotAddress1", ".HotAddress2", ".HotAddress3", ".HotAddress4",
                                 ".HotAddress5", ".HotAddress6", ".HotAddress7", ".HotAddress8",
                                 ".HotAddress9", ".HotAddress0"};

// A flag of the settings, and the key it is kept under.
struct TFlagKey {
    const char* Key;
    // A pointer to a member, so one loop can read every flag in the table through settings.*Flag.
    bool TReaderSettings::*Flag;
};

// Only the reader walks this table; WriteReaderSettings sets these keys one by one, in its own
// order.
const TFlagKey FlagKeys[] = {
    {".MainFormMaximized", &TReaderSettings::Maximized},
    {".HrefUnderline", &TReaderSettings::LinkUnderline},
    {".LargeToolbarButtons", &TReaderSettings::LargeButtons},
    {".PrintFootNote", &TReaderSettings::PrintFootNote},
    // A file of an older version has none of the keys below, and gives what a first start gives.
    {".ShowMemos", &TReaderSettings::ShowMemos},
    {".ShowXrefs", &TReaderSettings::ShowXrefs},
    {".ShowStrongs", &TReaderSettings::ShowStrongs},
    {".CopyStrongs", &TReaderSettings::CopyStrongs},
    {".CompanionShown", &TReaderSettings::CompanionShown},
};

struct TSearchFlagKey {
    const char* Key;
    bool TSearchChoices::*Flag;
};

// Both the reader and the writer walk this table, applying each member pointer to settings.Search.
const TSearchFlagKey SearchFlagKeys[] = {
    {".SearchAnyWord", &TSearchChoices::AnyWord},
    {".SearchWordOrder", &TSearchChoices::WordOrder},
    {".SearchWholeWords", &TSearchChoices::WholeWords},
    {".SearchMatchCase", &TSearchChoices::MatchCase},
    {".SearchDetailedHeaders", &TSearchChoices::DetailedHeaders},
};

// A text of the settings, and the key it is kept under.
struct TTextKey {
    const char* Key;
    std::string TReaderSettings::*Text;
};

const TTextKey TextKeys[] = {
    {".LastLanguageFile", &TReaderSettings::LastLanguageFile},
    {".LastAddress", &TReaderSettings::LastAddress},
    {".SecondPath", &TReaderSettings::SecondPath},
    {".SelTextColor", &TReaderSettings::SelTextColor},
    {".WebAddress", &TReaderSettings::WebAddress},
    {".ParallelModules", &TReaderSettings::ParallelModules},
    {".CompanionModule", &TReaderSettings::CompanionModule},
    {".MainFormFontName", &TReaderSettings::WindowFontName},
    {".DefFontName", &TReaderSettings::PageFontName},
};

struct TColourKey {
    const char* Key;
    TColor TReaderSettings::*Colour;
};

// Colours are kept as HTML text: the default is turned into text by ColorToHtml, and the stored or
// default text is turned back by HtmlToColor.
const TColourKey ColourKeys[] = {
    {".DefFontColor", &TReaderSettings::PageFontColor},
    {".DefBackground", &TReaderSettings::Background},
    {".DefHotSpotColor", &TReaderSettings::LinkColor},
};

const char* Flag(bool on) {
    return on ? "1" : "0";
}

// Reads the keys of one login, noting the values that are no numbers.
class TKeyReader {
public:
    // The reader holds references, so file, login and replaced must outlive it. Every key is login
    // followed by the suffix, as "reader.ShowMemos" for the login "reader".
    TKeyReader(const TMultiLanguage& file, const std::string& login, std::vector<std::string>& replaced)
        : File(file), Login(login), Replaced(replaced) {}

    std::string Text(const char* key, const std::string& fallback) const {
        return File.GetValueDef(Login + key, fallback);
    }
    // Only the text "1" reads as true. Any other stored text, such as "yes", reads as false and is
    // not added to replaced.
    bool Flag(const char* key, bool fallback) const { return Text(key, versaro::Flag(fallback)) == "1"; }
    // The fallback goes in as text, so a missing key parses back to it. A text TryStrToInt refuses
    // is reported: a stored "big" under DefFontSize adds "reader.DefFontSize = big", and the
    // fallback 12 is returned.
    int Number(const char* key, int fallback) const {
        const std::string stored = Text(key, std::to_string(fallback));
        int value = 0;
        if (TryStrToInt(stored, value))
            return value;
        Replaced.push_back(Login + key + " = " + stored);
        return fallback;
    }

private:
    const TMultiLanguage& File;
    const std::string& Login;
    std::vector<std::string>& Replaced;
};

// Sizes out of range are clamped without a report: a stored 0 becomes 1, and 200 becomes 96.
int FontSize(int points) {
    return std::clamp(points, TReaderSettings::MinFontSize, TReaderSettings::MaxFontSize);
}

constexpr long long HorizontalScale = 25600;
constexpr long long VerticalScale = 218400;

// The product is taken in long long, so large pixel values do not overflow int. A screen size of 0
// or less stores 0. A left of 960 on a 1920-pixel width stores 960*25600/1920 = 12800.
int ToStored(int pixels, int screenSize, long long scale) {
    return screenSize > 0 ? static_cast<int>(pixels * scale / screenSize) : 0;
}

// The division truncates, so a round trip can lose a pixel: 1000 on a 1366-pixel width stores
// 18740, which comes back as 999.
int ToPixels(int stored, int screenSize, long long scale) {
    return static_cast<int>(stored * static_cast<long long>(screenSize) / scale);
}

} // namespace

// Left and Width are measured against the screen's width, and Top and Height against its height.
TWindowBounds BoundsToStore(const TWindowBounds& pixels, int screenWidth, int screenHeight) {
    return {ToStored(pixels.Left, screenWidth, HorizontalScale),
            ToStored(pixels.Top, screenHeight, VerticalScale),
            ToStored(pixels.Width, screenWidth, HorizontalScale),
            ToStored(pixels.Height, screenHeight, VerticalScale)};
}

TWindowBounds BoundsOnScreen(const TWindowBounds& stored, int screenWidth, int screenHeight) {
    return {ToPixels(stored.Left, screenWidth, HorizontalScale),
            ToPixels(stored.Top, screenHeight, VerticalScale),
            ToPixels(stored.Width, screenWidth, HorizontalScale),
            ToPixels(stored.Height, screenHeight, VerticalScale)};
}

TReaderSettings ReadReaderSettings(const TMultiLanguage& file, const std::string& login,
                                   const std::string& homeFolder, std::vector<std::string>& replaced) {
    const TKeyReader keys(file, login, replaced);
    TReaderSettings settings;
    // In the order of earlier versions, so that the values replaced are told in that order.
    settings.Bounds.Width = keys.Number(".MainFormWidth", 0);
    settings.Bounds.Height = keys.Number(".MainFormHeight", 0);
    settings.Bounds.Left = keys.Number(".MainFormLeft", 0);
    settings.Bounds.Top = keys.Number(".MainFormTop", 0);
    // Each fallback is the member's value in the freshly built settings, so a missing key leaves
    // the first start's value in place.
    for (const TFlagKey& flag : FlagKeys)
        settings.*flag.Flag = keys.Flag(flag.Key, settings.*flag.Flag);
    for (const TTextKey& text : TextKeys)
        settings.*text.Text = keys.Text(text.Key, settings.*text.Text);
    for (const TColourKey& colour : ColourKeys)
        settings.*colour.Colour = HtmlToColor(keys.Text(colour.Key, ColorToHtml(settings.*colour.Colour)));
    settings.MainFormFontCharset = keys.Number(".MainFormFontCharset", settings.MainFormFontCharset);
    settings.WindowFontSize = FontSize(keys.Number(".MainFormFontSize", settings.WindowFontSize));
    settings.PageFontSize = FontSize(keys.Number(".DefFontSize", settings.PageFontSize));
    settings.DefaultCharset = keys.Number(".Charset", settings.DefaultCharset);
    // A missing favourite becomes empty text, whatever the slot held before.
    for (std::size_t slot = 0; slot < settings.Favourites.size(); ++slot)
        settings.Favourites[slot] = keys.Text(HotKeys[slot], "");
    // A missing key gives homeFolder. It passes through PathToSettingText and back, so both cases
    // end in PathFromSettingText.
    settings.SaveDirectory = PathFromSettingText(keys.Text(".SaveDirectory", PathToSettingText(homeFolder)));
    for (const TSearchFlagKey& flag : SearchFlagKeys)
        settings.Search.*flag.Flag = keys.Flag(flag.Key, settings.Search.*flag.Flag);
    // A negative limit parses as a number, yet it is refused and reported like a non-number: "-5"
    // adds "reader.SearchHitLimit = -5", and the limit stays 100.
    const int limit = keys.Number(".SearchHitLimit", settings.Search.HitLimit);
    if (limit >= 0)
        settings.Search.HitLimit = limit;
    else
        replaced.push_back(login + ".SearchHitLimit = " + std::to_string(limit));
    // A negative stored width becomes 0, which means "not yet chosen", and nothing is reported.
    settings.CompanionWidth = std::max(keys.Number(".CompanionWidth", settings.CompanionWidth), 0);
    return settings;
}

void WriteReaderSettings(const TReaderSettings& settings, const std::string& login, TMultiLanguage& file) {
    // set puts the login's prefix on each key, the same prefix TKeyReader puts on the keys it
    // reads.
    const auto set = [&](const char* key, const std::string& value) { file.SetValue(login + key, value); };
    const auto setNumber = [&](const char* key, int value) { set(key, std::to_string(value)); };
    // In the order of earlier versions, so that a new file reads as theirs did.
    if (!settings.Maximized) {
        setNumber(".MainFormWidth", settings.Bounds.Width);
        setNumber(".MainFormHeight", settings.Bounds.Height);
        setNumber(".MainFormLeft", settings.Bounds.Left);
        setNumber(".MainFormTop", settings.Bounds.Top);
    }
    set(".MainFormMaximized", Flag(settings.Maximized));
    set(".DefFontName", settings.PageFontName);
    // Numbers are written as held; the font sizes are clamped only when they are read back.
    setNumber(".DefFontSize", settings.PageFontSize);
    set(".DefFontColor", ColorToHtml(settings.PageFontColor));
    setNumber(".Charset", settings.DefaultCharset);
    set(".DefBackground", ColorToHtml(settings.Background));
    set(".DefHotSpotColor", ColorToHtml(settings.LinkColor));
    set(".SelTextColor", settings.SelTextColor);
    // All ten slots are written, empty ones as empty text, so a cleared favourite overwrites the
    // value stored before.
    for (std::size_t slot = 0; slot < settings.Favourites.size(); ++slot)
        set(HotKeys[slot], settings.Favourites[slot]);
    set(".HrefUnderline", Flag(settings.LinkUnderline));
    set(".LargeToolbarButtons", Flag(settings.LargeButtons));
    set(".LastAddress", settings.LastAddress);
    set(".LastLanguageFile", settings.LastLanguageFile);
    set(".SecondPath", settings.SecondPath);
    set(".MainFormFontName", settings.WindowFontName);
    setNumber(".MainFormFontSize", settings.WindowFontSize);
    // Only the writer clamps the charset: a stored 300 is read as 300 and written back as 255.
    setNumber(".MainFormFontCharset", std::clamp(settings.MainFormFontCharset, 0, 255));
    set(".SaveDirectory", PathToSettingText(settings.SaveDirectory));
    set(".WebAddress", settings.WebAddress);
    // PrintFootNote is read only: no menu changes it.
    set(".ShowMemos", Flag(settings.ShowMemos));
    set(".ShowXrefs", Flag(settings.ShowXrefs));
    for (const TSearchFlagKey& flag : SearchFlagKeys)
        set(flag.Key, Flag(settings.Search.*flag.Flag));
    setNumber(".SearchHitLimit", settings.Search.HitLimit);
    set(".ParallelModules", settings.ParallelModules);
    set(".ShowStrongs", Flag(settings.ShowStrongs));
    set(".CopyStrongs", Flag(settings.CopyStrongs));
    set(".CompanionShown", Flag(settings.CompanionShown));
    setNumber(".CompanionWidth", settings.CompanionWidth);
    set(".CompanionModule", settings.CompanionModule);
}

} // namespace versaro
