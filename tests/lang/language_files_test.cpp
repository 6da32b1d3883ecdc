/*
 * Checks the shipped language files in DataFolder: their raw bytes, the keys they define and the
 * shape of selected values. Each file is loaded into a TMultiLanguage. Definedness is tested
 * through GetValueDef with a sentinel, because GetValue returns the key itself for a missing key
 * and so cannot tell it from a value equal to its name. Tests built on LanguageFileTest run once
 * per name in LanguageFiles. The LanguageFiles tests compare the two files with each other, and
 * compare the Russian captions with the texts the window is built with.
 */
#include "lang/item_list.h"
#include "lang/multi_language.h"

#include "data_files.h"
#include "engine/string_procs.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace versaro {
namespace {

using test::DataFolder;

// Names are relative to DataFolder, and the part before the dot becomes the name of each test
// instance.
const char* const LanguageFiles[] = {"Russian.lng", "English.lng"};

// Keys the window's code asks for by name.
const char* const CodeKeys[] = {
    "CBAllNotCaption",
    "CBPhraseNotCaption",
    "CBPartsNotCaption",
    "CBCaseNotCaption",
    "HelpFileName",
    "MainForm.HelpButton.Hint",
    "FileNotFound",
    "GoingOnline",
    "AllBooks",
    "OTOnly",
    "NTOnly",
    "APOnly",
    "SearchAllBooks",
    "SearchWholeBible",
    "SearchOT",
    "SearchNT",
    "SearchPT",
    "SearchHP",
    "SearchPR",
    "SearchGA",
    "SearchER",
    "SearchAP",
    "SearchTitle",
    "SearchHeaders",
    "SearchInterrupted",
    "SearchOptions",
    "SearchResults",
    "OneLetterWordsDeleted",
    "SearchBusy",
    "ViewPrevPage",
    "ViewNextPage",
    "SoundNotFound",
    "PrinterNotAvailable",
    "FileNotRegular",
    "FileTooLarge",
    "RetryButton",
    "DiscardButton",
};

// Components whose caption the window shows and a language must be able to change.
const char* const CaptionedComponents[] = {
    "miFile",
    "miPrint",
    "miPrintPreview",
    "miSave",
    "miOpen",
    "miExit",
    "miActions",
    "miOpenPassage",
    "miPrevChapter",
    "miNextChapter",
    "miSearch",
    "miNewWindow",
    "miCloseWindow",
    "miCopy",
    "miBookmark",
    "miAddPassageBookmark",
    "miMemo",
    "miXref",
    "miHistory",
    "miSound",
    "miBibleModules",
    "miTextModules",
    "miFavorites",
    "miHotKey",
    "miOptions",
    "miFontConfig",
    "miBGConfig",
    "miHrefConfig",
    "miFoundTextConfig",
    "miDialogFontConfig",
    "miHrefUnderline",
    "miLargeButtons",
    "miSecondPath",
    "miLanguage",
    "miGoBack",
    "miCopySelection",
    "miCopyPassage",
    "miCopyVerse",
    "miAddBookmark",
    "miAddMemo",
    "miDupXref",
    "miDupMemo",
    "miDupFavorites",
    "AddressOKButton",
    "FindButton",
    "CBAll",
    "CBPhrase",
    "CBParts",
    "CBCase",
    "CBDisplayOptions",
    "SearchLabel",
    "MemoOKButton",
    "MemoCancelButton",
    "HotKeyOKButton",
    "HotKeyCancelButton",
};

// LoadIniFile does not raise on a missing file, so a missing data file shows up later as an empty
// object with failing lookups, not here.
TMultiLanguage Load(const std::string& name) {
    TMultiLanguage lang;
    lang.LoadIniFile(DataFolder + name);
    return lang;
}

// Lines without '=' are skipped, so heading lines do not count as keys in the duplicate and
// same-keys checks.
std::vector<std::string> Keys(const TMultiLanguage& lang) {
    std::vector<std::string> keys;
    for (const std::string& line : lang.Lines)
        if (line.find('=') != std::string::npos)
            keys.push_back(KeyPart(line));
    return keys;
}

// A found key returns its own value, even an empty one, so only a missing key yields the sentinel;
// the leading control byte makes a clash with a real text unlikely.
bool Defines(const TMultiLanguage& lang, const std::string& key) {
    return lang.GetValueDef(key, "\x01missing") != "\x01missing";
}

class LanguageFileTest : public testing::TestWithParam<const char*> {};

// Decoding fails on any byte that Windows-1251 leaves unassigned, and a NUL byte or any lone CR or
// LF fails the file too; an empty read stops the test before these checks.
TEST_P(LanguageFileTest, IsWindows1251WithCrLfLineEnds) {
    std::string bytes = test::ReadBytes(DataFolder + GetParam());
    ASSERT_FALSE(bytes.empty());
    std::string utf8;
    EXPECT_TRUE(test::DecodeCp1251(bytes, utf8));
    EXPECT_EQ(bytes.find('\0'), std::string::npos);
    EXPECT_TRUE(test::HasOnlyCrLfLineEnds(bytes));
}

TEST_P(LanguageFileTest, DefinesEveryKeyOnce) {
    TMultiLanguage lang = Load(GetParam());
    std::vector<std::string> keys = Keys(lang);
    // Comparing the set size with the list size catches repeats: with 40 entries and one key given
    // twice, the set holds 39.
    std::set<std::string> unique(keys.begin(), keys.end());
    EXPECT_EQ(unique.size(), keys.size()) << "a second entry of a key is never read";
    for (const char* key : CodeKeys)
        EXPECT_TRUE(Defines(lang, key)) << key;
    EXPECT_TRUE(Defines(lang, "MainForm.Caption"));
    for (const char* component : CaptionedComponents)
        EXPECT_TRUE(Defines(lang, std::string("MainForm.") + component + ".Caption")) << component;
    EXPECT_TRUE(Defines(lang, "MainForm.MaxCB.Items"));
}

TEST_P(LanguageFileTest, PatternsHoldExactlyTheirPlaceholders) {
    struct TPattern {
        const char* Key;
        const char* Placeholder;
        std::size_t Count;
    };
    // Each pattern key must hold its placeholder exactly Count times and no other percent sign;
    // SearchHeaders is the only one that takes two strings.
    const TPattern patterns[] = {{"FileNotFound", "%s", 1},  {"GoingOnline", "%s", 1},
                                 {"SoundNotFound", "%s", 1}, {"SearchTitle", "%s", 1},
                                 {"SearchHeaders", "%s", 2}, {"SearchResults", "%d", 1}};
    TMultiLanguage lang = Load(GetParam());
    for (const TPattern& pattern : patterns) {
        std::string value = lang.GetValue(pattern.Key);
        std::size_t placeholders = 0;
        // The search steps past each match by the two characters of the placeholder, so "%s%s"
        // counts as two.
        for (std::size_t at = value.find(pattern.Placeholder); at != std::string::npos;
             at = value.find(pattern.Placeholder, at + 2))
            ++placeholders;
        EXPECT_EQ(placeholders, pattern.Count) << pattern.Key;
        // Counting every '%' catches a stray sign or a "%%" that the placeholder count alone
        // misses: "%s at 50%" has one "%s" but two percent signs.
        EXPECT_EQ(static_cast<std::size_t>(std::count(value.begin(), value.end(), '%')), pattern.Count)
            << pattern.Key << ": no other percent sign";
    }
}

TEST_P(LanguageFileTest, OtherTextsHoldNoPercentSign) {
    // This set repeats the keys of the patterns table above, so a new pattern key must be added to
    // both lists or this test will fail on it.
    const std::set<std::string> patterns = {"FileNotFound", "GoingOnline",   "SoundNotFound",
                                            "SearchTitle",  "SearchHeaders", "SearchResults"};
    TMultiLanguage lang = Load(GetParam());
    for (const char* key : CodeKeys) {
        if (!patterns.count(key)) {
            EXPECT_EQ(lang.GetValue(key).find('%'), std::string::npos) << key;
        }
    }
}

TEST_P(LanguageFileTest, HitLimitsAreHundredsUpToThousandThenNoLimit) {
    // Split at commas, the list must give 11 items: 100 to 1000 in steps of 100, then one last
    // item; for example i = 0 expects "100" and i = 9 expects "1000".
    std::vector<std::string> items = SplitItems(Load(GetParam()).GetValue("MainForm.MaxCB.Items"), ",");
    ASSERT_EQ(items.size(), 11u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(items[i], std::to_string((i + 1) * 100));
    EXPECT_FALSE(items[10].empty());
    // The last item must be text with no digit in it, so it cannot be taken for one more number.
    EXPECT_EQ(items[10].find_first_of("0123456789"), std::string::npos);
}

TEST_P(LanguageFileTest, DecoratedContextItemsStartWithTheirLeadWords) {
    TMultiLanguage lang = Load(GetParam());
    // words counts the CutFirstWord calls needed to empty the caption, so an empty caption counts
    // zero.
    auto words = [&](const char* component) {
        std::string rest = lang.GetValue(std::string("MainForm.") + component + ".Caption");
        int count = 0;
        for (std::string word; !rest.empty(); ++count)
            CutFirstWord(rest, word);
        return count;
    };
    EXPECT_GE(words("miCopyPassage"), 1);
    EXPECT_GE(words("miCopyVerse"), 1);
    // The bookmark and memo items must carry at least two words, while the copy items need only
    // one.
    EXPECT_GE(words("miAddBookmark"), 2);
    EXPECT_GE(words("miAddMemo"), 2);
}

TEST_P(LanguageFileTest, HelpFileNameNamesAShippedPage) {
    std::string page = Load(GetParam()).GetValue("HelpFileName");
    // HelpFileName holds a bare file name, which is looked up in the help folder under DataFolder.
    EXPECT_TRUE(std::filesystem::is_regular_file(DataFolder + "help/" + page)) << page;
}

INSTANTIATE_TEST_SUITE_P(Shipped, LanguageFileTest, testing::ValuesIn(LanguageFiles),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // The extension is dropped, so "Russian.lng" becomes the instance
                             // name Russian.
                             return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

TEST(LanguageFiles, DefineTheSameKeys) {
    std::vector<std::string> russian = Keys(Load("Russian.lng"));
    std::vector<std::string> english = Keys(Load("English.lng"));
    // Keys are compared as sets, so order and repeats do not matter here; repeats are checked per
    // file in DefinesEveryKeyOnce.
    EXPECT_EQ(std::set<std::string>(russian.begin(), russian.end()),
              std::set<std::string>(english.begin(), english.end()));
}

TEST(LanguageFiles, HelpPagesMatchTheirLanguage) {
    // Each language names its own help page, and HelpPageTest checks that each page links to the
    // other.
    EXPECT_EQ(Load("Russian.lng").GetValue("HelpFileName"), "indexrus.htm");
    EXPECT_EQ(Load("English.lng").GetValue("HelpFileName"), "indexeng.htm");
}

// The Russian file gives the window exactly the captions it is built with.
TEST(LanguageFiles, RussianFileHoldsBuiltInCaptions) {
    struct TCaption {
        const char* Key;
        const char* Utf8;
    };
    // Each key must map to exactly this text; the MaxCB.Items entry also pins the whole list of
    // hit limits in this file.
    const TCaption captions[] = {
        {"MainForm.Caption", "Versaro"},
        {"MainForm.miFile.Caption", "Файл"},
        {"MainForm.miPrint.Caption", "Печать"},
        {"MainForm.miPrintPreview.Caption", "Предварительный просмотр"},
        {"MainForm.miSave.Caption", "Сохранить как..."},
        {"MainForm.miOpen.Caption", "Открыть..."},
        {"MainForm.miExit.Caption", "Выход"},
        {"MainForm.miActions.Caption", "Операции"},
        {"MainForm.miOpenPassage.Caption", "Показать отрывок"},
        {"MainForm.miPrevChapter.Caption", "Предыдущая глава"},
        {"MainForm.miNextChapter.Caption", "Следующая глава"},
        {"MainForm.miSearch.Caption", "Поиск..."},
        {"MainForm.miNewWindow.Caption", "Создать новое окно"},
        {"MainForm.miCloseWindow.Caption", "Закрыть текущее окно"},
        {"MainForm.miCopy.Caption", "Копировать выделенный текст"},
        {"MainForm.miBookmark.Caption", "Закладки..."},
        {"MainForm.miAddPassageBookmark.Caption", "Поставить закладку на отрывок"},
        {"MainForm.miMemo.Caption", "Заметки к стихам"},
        {"MainForm.miXref.Caption", "Параллельные места"},
        {"MainForm.miHistory.Caption", "Журнал работы"},
        {"MainForm.miSound.Caption", "Прослушать запись (если есть)"},
        {"MainForm.miBibleModules.Caption", "Библия"},
        {"MainForm.miTextModules.Caption", "Другие книги"},
        {"MainForm.miFavorites.Caption", "Любимые модули"},
        {"MainForm.miHotKey.Caption", "Выбрать любимые модули..."},
        {"MainForm.miOptions.Caption", "Настройки"},
        {"MainForm.miFontConfig.Caption", "Шрифт главного окна"},
        {"MainForm.miBGConfig.Caption", "Цвет фона главного окна"},
        {"MainForm.miHrefConfig.Caption", "Цвет гиперссылок"},
        {"MainForm.miFoundTextConfig.Caption", "Цвет найденного текста и заметок"},
        {"MainForm.miDialogFontConfig.Caption", "Шрифт диалоговых окон"},
        {"MainForm.miHrefUnderline.Caption", "Подчеркивать гиперссылки"},
        {"MainForm.miLargeButtons.Caption", "Большие кнопки на панели инструментов"},
        {"MainForm.miSecondPath.Caption", "Дополнительный путь к модулям"},
        {"MainForm.miLanguage.Caption", "Do you speak..."},
        {"MainForm.AddressOKButton.Caption", "OK"},
        {"MainForm.FindButton.Caption", "Найти"},
        {"MainForm.CBAll.Caption", "искомое содержит хотя бы одно выражение"},
        {"MainForm.CBPhrase.Caption", "слова встречаются в заданном порядке"},
        {"MainForm.CBParts.Caption", "выражения не могут быть частями слов"},
        {"MainForm.CBCase.Caption", "различать строчные и прописные буквы"},
        {"MainForm.CBDisplayOptions.Caption", "подробные заголовки в результатах"},
        {"MainForm.SearchLabel.Caption", "Введите параметры поиска..."},
        {"MainForm.MemoOKButton.Caption", "OK"},
        {"MainForm.MemoCancelButton.Caption", "Отмена"},
        {"MainForm.HotKeyOKButton.Caption", "OK"},
        {"MainForm.HotKeyCancelButton.Caption", "Отмена"},
        {"MainForm.MaxCB.Items", "100,200,300,400,500,600,700,800,900,1000,без ограничений"},
    };
    TMultiLanguage lang = Load("Russian.lng");
    for (const TCaption& caption : captions) {
        std::string utf8;
        // Values are Windows-1251 bytes while the expected texts are UTF-8, so each value is
        // decoded first; a value that cannot be decoded stops the test at once.
        ASSERT_TRUE(test::DecodeCp1251(lang.GetValue(caption.Key), utf8)) << caption.Key;
        EXPECT_EQ(utf8, caption.Utf8) << caption.Key;
    }
}

} // namespace
} // namespace versaro
