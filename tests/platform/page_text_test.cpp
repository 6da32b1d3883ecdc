// What a page's bytes say: the code page a page declares, the letters its character
// references stand for, and file paths in the settings file.
#include "platform/char_references.h"
#include "platform/code_page.h"
#include "platform/page_charset.h"
#include "platform/path_text.h"
#include "platform/text_convert.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace versaro {
namespace {

// Each row pairs markup with the code page number DeclaredCharset must find, or -1 when there is
// none. The rows expect the http-equiv and charset forms in any case, with or without quotes, and
// iso-8859-1 to give the same number as windows-1252. A name with no number gives -1, a meta after
// <body> is ignored, and the first of two declarations wins.
TEST(DeclaredCharset, TheHeadNamesTheCodePage) {
    struct {
        const char* Name;
        std::string Html;
        int Charset;
    } const rows[] = {
        {"http-equiv",
         "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1253\">", 161},
        {"meta charset", "<meta charset=\"UTF-8\"><title>x</title>", Utf8Charset},
        {"no quotes, capitals",
         "<HEAD><META HTTP-EQUIV=Content-Type CONTENT=\"text/html;charset=Windows-1252\">", 0},
        {"Latin-1 is read as Windows-1252", "<meta charset='iso-8859-1'>", 0},
        {"single quotes", "<meta charset='cp1251'>", 204},
        {"a meta without a charset", "<meta name=\"author\" content=\"x\"><p>charset=utf-8", -1},
        {"a code page without a number", "<meta charset=\"koi8-r\">", -1},
        {"none", "<title>Genesis</title><h1>Genesis</h1>", -1},
        {"only the head counts", "<body><p>A page about <meta charset=utf-8> tags", -1},
        {"the first declaration counts", "<meta charset=windows-1253><meta charset=utf-8>", 161},
    };
    // The row's name goes into the failure message, because every row shares this one assertion
    // and the name is the only way to tell which row failed.
    for (const auto& row : rows)
        EXPECT_EQ(DeclaredCharset(row.Html), row.Charset) << row.Name;
}

// Each row gives a page, a code page number and the exact text DeclareCharset must return. The
// result holds one http-equiv meta: right after an opening <head> tag, or at the very start
// followed by CRLF when there is no head. An earlier charset meta is replaced; other meta tags
// stay.
TEST(DeclareCharset, OneDeclarationOfTheCodePageLeadsTheHead) {
    // The declaration expected for code page 0, reused by several rows so their expected texts
    // stay short.
    const std::string meta1252 =
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">";
    struct {
        const char* Name;
        std::string Html;
        int Charset;
        std::string Saved;
    } const rows[] = {
        {"a page without a head gets it first", "<title>John 3</title><h1>John 3</h1>", 0,
         meta1252 + "\r\n<title>John 3</title><h1>John 3</h1>"},
        {"a head gets it first thing", "<html><head lang=en><title>x</title></head>", 0,
         "<html><head lang=en>" + meta1252 + "<title>x</title></head>"},
        {"a declaration of another code page gives way", "<head><meta charset=\"windows-1251\"><title>x", 0,
         "<head>" + meta1252 + "<title>x"},
        {"other meta tags stay", "<head><meta name=\"author\" content=\"me\"></head>", 0,
         "<head>" + meta1252 + "<meta name=\"author\" content=\"me\"></head>"},
        {"a <header> is no head", "<header>x</header>", 0, meta1252 + "\r\n<header>x</header>"},
        {"the Thai code page by its page name", "<p>x", 222,
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-874\">\r\n<p>x"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(DeclareCharset(row.Html, row.Charset), row.Saved) << row.Name;
        // Round trip: whatever DeclareCharset writes, DeclaredCharset must read back as the same
        // number, so the two stay in step when either one changes.
        EXPECT_EQ(DeclaredCharset(DeclareCharset(row.Html, row.Charset)), row.Charset) << row.Name;
    }
}

// ResolveReferences always turns decimal and hexadecimal references, in either case of x, into
// UTF-8 letters, and turns named ones only when Named is true. These stay as written: unknown
// names, a reference without its semicolon, numbers that name no character, malformed forms such
// as &#xZZ; or &#;, and a bare ampersand.
TEST(CharacterReferences, NumericAndNamedReferencesAreTheirLetters) {
    struct {
        const char* Name;
        const char* Text;
        bool Named;
        const char* Letters;
    } const rows[] = {
        {"decimal", "&#7936;\xCE\xB3\xCE\xAC\xCF\x80\xCE\xB7", true, "ἀγάπη"},
        {"hexadecimal, either case", "&#x1F00;&#X1f00;", true, "ἀἀ"},
        {"named", "ag&aacute;p&#275; &amp; caf&eacute; &lt;b&gt; &apos;x&apos;", true,
         "agápē & café <b> 'x'"},
        {"named left as written", "&amp; &eacute;", false, "&amp; &eacute;"},
        {"a name HTML does not know", "&love; &Eacute", true, "&love; &Eacute"},
        {"numbers that name no character", "&#0; &#55296; &#1114112; &#xZZ; &#; &#12", true,
         "&#0; &#55296; &#1114112; &#xZZ; &#; &#12"},
        {"a lone ampersand", "salt & light; x&y", true, "salt & light; x&y"},
    };
    // Both sides become QString from UTF-8, so the comparison is between characters rather than
    // raw byte layouts.
    for (const auto& row : rows)
        EXPECT_EQ(QString::fromStdString(ResolveReferences(row.Text, row.Named)),
                  QString::fromUtf8(row.Letters))
            << row.Name;
}

// PageTextToQ decodes the bytes in the given code page and also resolves references, named ones
// such as &nbsp; included, so one row can mix both. The rows check code pages 161, 0 and 204 and
// UTF-8.
TEST(PageText, APageShowsItsBytesAndItsReferencesAsLetters) {
    struct {
        const char* Name;
        std::string Bytes;
        int Charset;
        const char* Shown;
    } const rows[] = {
        {"Greek with polytonic letters as references", "&#7936;\xE3\xDC\xF0\xE7 ag&#225;p&#275;", 161,
         "ἀγάπη agápē"},
        {"Russian on a Western page", "&#1041;&#1086;&#1075; \xE9", 0, "Бог é"},
        {"Cyrillic bytes", "\xC1\xEE\xE3 &nbsp;", 204, "Бог \u00A0"},
        {"UTF-8", "\xE1\xBC\x80 &#947;", Utf8Charset, "ἀ γ"},
    };
    for (const auto& row : rows) {
        const QString shown = QString::fromUtf8(row.Shown);
        EXPECT_EQ(PageTextToQ(row.Bytes, row.Charset), shown) << row.Name;
    }
    // What a page cannot hold it writes as a reference, and shows again as the letter.
    const QString greek = QStringLiteral("ἀγάπη agápē «λόγος»");
    // The expected bytes hold the letters that code page 161 has as single bytes. The rest, ἀ, á
    // and ē here, become &#7936;, &#225; and &#275;.
    EXPECT_EQ(QToPageText(greek, 161),
              "&#7936;\xE3\xDC\xF0\xE7 ag&#225;p&#275; \xAB\xEB\xFC\xE3\xEF\xF2\xBB");
    // For each listed code page, and for UTF-8, writing and then reading must give back the same
    // text, whether a letter was stored as a byte or as a reference.
    for (const int charset : {0, 161, 204, 177, Utf8Charset})
        EXPECT_EQ(PageTextToQ(QToPageText(greek, charset), charset), greek) << charset;
}

// PathToSettingText writes a path as settings text, and PathFromSettingText must give back the
// original bytes exactly. Per the rows, a letter the settings' code page holds is stored as its
// byte, and so are $, *, = and #. Other letters, the ampersand, blanks at either end, line breaks,
// tabs and bytes that are not UTF-8 become decimal references.
TEST(PathText, EveryFolderNameComesBackByteForByte) {
    struct {
        const char* Name;
        std::string Path;
        std::string Stored; // empty: not checked, only the round trip
    } const rows[] = {
        {"ASCII", "/home/reader/pages/", "/home/reader/pages/"},
        {"Cyrillic in the settings' own code page", "/home/r/\xD0\x94\xD0\xBE\xD0\xBA/",
         "/home/r/\xC4\xEE\xEA/"},
        {"accented Latin as references",
         "/home/r/T\xC3\xA9l\xC3\xA9"
         "chargements/",
         "/home/r/T&#233;l&#233;chargements/"},
        {"Greek as references", "/home/r/\xCE\x9B\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82/",
         "/home/r/&#923;&#972;&#947;&#959;&#962;/"},
        {"dollars and stars are plain", "/tmp/a $$$ b ***/", "/tmp/a $$$ b ***/"},
        {"an ampersand is a reference", "/tmp/R&D/&#65;/", "/tmp/R&#38;D/&#38;#65;/"},
        {"blanks at the ends survive trimming", " lead/trail ", "&#32;lead/trail&#32;"},
        {"a line break and a tab", "/tmp/a\nb\tc/", "/tmp/a&#10;b&#9;c/"},
        {"bytes that are no UTF-8", std::string("/tmp/\xE9t\xE9\xFF/"), "/tmp/&#56553;t&#56553;&#56575;/"},
        {"a character beyond the first plane", "/tmp/\xF0\x9D\x84\x9E/", "/tmp/&#119070;/"},
        {"equals and a leading hash", "/tmp/a=b/#c", "/tmp/a=b/#c"},
    };
    for (const auto& row : rows) {
        const std::string stored = PathToSettingText(row.Path);
        if (!row.Stored.empty()) {
            EXPECT_EQ(stored, row.Stored) << row.Name;
        }
        // Every row must come back byte for byte, including rows whose stored form is left
        // unchecked, because a path is only useful if reading restores it exactly.
        EXPECT_EQ(PathFromSettingText(stored), row.Path) << row.Name;
    }
}

// Plain code-page bytes are read as that code page, and a "?" stays a "?". A value with a bare
// ampersand, a hexadecimal reference and a reference to no character is returned unchanged rather
// than resolved.
TEST(PathText, ValuesOfOlderVersionsReadAsTheirAnsiText) {
    // Older versions wrote the folder in the ANSI code page, a letter it lacks as "?".
    EXPECT_EQ(PathFromSettingText("/home/r/\xC4\xEE\xEA/"), "/home/r/\xD0\x94\xD0\xBE\xD0\xBA/");
    EXPECT_EQ(PathFromSettingText("/home/r/T?l?chargements/"), "/home/r/T?l?chargements/");
    EXPECT_EQ(PathFromSettingText("/tmp/a&b/&#xE9;/&#55296;/"), "/tmp/a&b/&#xE9;/&#55296;/");
}

} // namespace
} // namespace versaro
