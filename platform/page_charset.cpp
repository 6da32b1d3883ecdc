/*
 * Finds and rewrites the character set declarations in a page's head. Both entry points lowercase
 * a copy of the page and walk its <meta> tags through ForEachMeta, which stops at the first
 * "<body" and reports each tag's byte span and the name after "charset=". DeclaredCharset maps the
 * first usable name to a number. DeclareCharset cuts every tag that names a set out of the
 * original bytes, using spans found in the lowercased copy, then inserts one new declaration. The
 * spans fit the original because lowercasing keeps every byte in place.
 */
#include "platform/page_charset.h"

#include "platform/code_page.h"

#include <algorithm>
#include <cctype>

namespace versaro {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return text;
}

// The declarations live in the head: the search stops where the body starts.
std::size_t HeadEnd(const std::string& lowerHtml) {
    // Without a body, find gives npos and min turns it into the page's end, so the whole page is
    // searched.
    return std::min(lowerHtml.find("<body"), lowerHtml.size());
}

struct TMetaTag {
    std::size_t Begin = 0;
    std::size_t End = 0; // after its ">"
    std::string Charset; // the name after "charset=", empty for none
};

// The <meta> tags of the head, in order.
template <typename Visit> void ForEachMeta(const std::string& lowerHtml, Visit visit) {
    const std::size_t headEnd = HeadEnd(lowerHtml);
    // Each search resumes one past the last match; npos is larger than any headEnd, so the loop
    // ends when no "<meta" is left.
    for (std::size_t at = lowerHtml.find("<meta"); at < headEnd; at = lowerHtml.find("<meta", at + 1)) {
        const std::size_t close = lowerHtml.find('>', at);
        // A tag with no ">" ends the walk.
        if (close == std::string::npos)
            return;
        TMetaTag meta{at, close + 1, {}};
        const std::string inside = lowerHtml.substr(at, close - at);
        const std::size_t key = inside.find("charset");
        if (key != std::string::npos) {
            // Blanks may stand between "charset" (7 characters) and "=". Example: for
            // content="text/html; charset=windows-1251", quotes are skipped and the name ends at
            // the closing quote, giving "windows-1251".
            std::size_t p = inside.find_first_not_of(" \t\r\n", key + 7);
            if (p != std::string::npos && inside[p] == '=') {
                p = inside.find_first_not_of(" \t\r\n\"'", p + 1);
                const std::size_t end = p == std::string::npos ? p : inside.find_first_of(" \t\r\n\"';/", p);
                if (p != std::string::npos)
                    meta.Charset = inside.substr(p, end == std::string::npos ? std::string::npos : end - p);
            }
        }
        visit(meta);
    }
}

} // namespace

int DeclaredCharset(const std::string& html) {
    int charset = -1;
    ForEachMeta(Lower(html), [&charset](const TMetaTag& meta) {
        // A name that maps to -1 leaves charset at -1, so a later tag's name is still tried.
        if (charset == -1 && !meta.Charset.empty())
            charset = CharsetOfCodePage(meta.Charset);
    });
    return charset;
}

std::string DeclareCharset(const std::string& html, int charset) {
    const std::string lower = Lower(html);
    std::string page;
    std::size_t copied = 0;
    ForEachMeta(lower, [&](const TMetaTag& meta) {
        if (meta.Charset.empty())
            return;
        // Copies the bytes since the previous cut up to this tag, then resumes after its ">".
        page.append(html, copied, meta.Begin - copied);
        copied = meta.End;
    });
    page.append(html, copied);

    const std::string declaration =
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=" + HtmlCharsetName(charset) + "\">";
    const std::string lowerPage = Lower(page);
    std::size_t head = lowerPage.find("<head");
    // The character after "<head" must end the name, so "<header" is not taken for the head.
    if (head < HeadEnd(lowerPage) && (head + 5 == lowerPage.size() || lowerPage[head + 5] == '>' ||
                                      std::isspace(static_cast<unsigned char>(lowerPage[head + 5])))) {
        const std::size_t close = lowerPage.find('>', head);
        if (close != std::string::npos)
            return page.insert(close + 1, declaration);
    }
    // A page without a head gets the declaration as its first line.
    return declaration + "\r\n" + page;
}

std::string HtmlCharsetName(int charset) {
    const std::string name = Lower(CodePageName(charset));
    return name == "cp874" ? "windows-874" : name;
}

} // namespace versaro
