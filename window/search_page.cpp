#include "window/search_page.h"

#include "engine/bible_internal.h"
#include "engine/engine_error.h"
#include "engine/file_names.h"
#include "engine/nav_command.h"
#include "engine/string_procs.h"
#include "engine/strongs_numbers.h"
#include "engine/tag_filter.h"
#include "platform/char_references.h"
#include "platform/code_page.h"
#include "platform/text_convert.h"
#include "window/strongs_links.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include <sys/mman.h>

namespace versaro {

namespace {

// First and last book of the group ranges of a full Bible, in list order.
struct TBookRange {
    const char* Key;
    int First;
    int Last;
};
// SearchBookSet reads this table by list index, and SearchGroupKeys lists its keys in the same
// order, so an entry moved here moves in both; index 2, for example, gives books 40 to 66.
constexpr TBookRange GroupRanges[] = {
    {"SearchWholeBible", 1, 66}, {"SearchOT", 1, 39},  {"SearchNT", 40, 66}, {"SearchPT", 1, 5},
    {"SearchHP", 6, 22},         {"SearchPR", 23, 39}, {"SearchGA", 40, 44}, {"SearchER", 45, 66},
};

// The range is clamped to 1..MaxBooks and book n sets bit n - 1; when first is past last the set
// is empty, as for a single book beyond those the module describes.
TBookSet Books(int first, int last) {
    TBookSet books;
    for (int book = std::max(first, 1); book <= std::min(last, MaxBooks); ++book)
        books.set(static_cast<std::size_t>(book - 1));
    return books;
}

// The end of the character reference ("&#7936;", "&amp;") that starts at text[at], or npos.
std::size_t ReferenceEnd(std::string_view text, std::size_t at) {
    // At least one letter, digit or "#" must follow the "&" and a ";" must end them: for "&amp;x"
    // at 0 this gives 5, while "&;" and a trailing "&amp" give npos.
    std::size_t p = at + 1;
    while (p < text.size() && (std::isalnum(static_cast<unsigned char>(text[p])) || text[p] == '#'))
        ++p;
    return p > at + 1 && p < text.size() && text[p] == ';' ? p + 1 : std::string_view::npos;
}

// Whether the size bytes at text[at] are a whole word as a whole-word search reads them:
// word characters only, and no word character either side (the edge of the text between
// two tags counts as none, as the tag's own characters are none).
bool IsWholeWordAt(std::string_view text, std::size_t at, std::size_t size, const TWordChars& wordChars) {
    // The table maps every byte that is not a word character to a blank.
    const auto isWordChar = [&wordChars](char c) { return wordChars[static_cast<unsigned char>(c)] != ' '; };
    for (std::size_t i = at; i < at + size; ++i)
        if (!isWordChar(text[i]))
            return false;
    return (at == 0 || !isWordChar(text[at - 1])) &&
           (at + size == text.size() || !isWordChar(text[at + size]));
}

} // namespace

bool IsFullBible(const TBible& bible) {
    return bible.Bible && bible.OldTestament && bible.NewTestament;
}

std::vector<std::string> SearchGroupKeys(const TBible& bible) {
    if (!IsFullBible(bible))
        return {"SearchAllBooks"};
    std::vector<std::string> keys;
    for (const TBookRange& range : GroupRanges)
        keys.emplace_back(range.Key);
    if (bible.Apocrypha)
        keys.emplace_back("SearchAP");
    return keys;
}

// Without both Testaments, item 0 is every book described and item n is book n. With them, items 0
// to 7 are the groups, item 8 the apocrypha when the module has it, and the single books follow:
// with apocrypha item 9 is book 1, without it item 8 is.
TBookSet SearchBookSet(const TBible& bible, int index) {
    if (index < 0)
        return {};
    if (!IsFullBible(bible))
        return index == 0 ? Books(1, bible.BooksDescribed())
                          : Books(index, std::min(index, bible.BooksDescribed()));
    constexpr int groups = static_cast<int>(std::size(GroupRanges));
    if (index < groups)
        return Books(GroupRanges[index].First, GroupRanges[index].Last);
    const int apocrypha = bible.Apocrypha ? 1 : 0;
    // Apocrypha are the books from 67 on; when the module describes no more than 66 books this set
    // is empty.
    if (index == groups && apocrypha == 1)
        return Books(67, bible.BooksDescribed());
    const int book = index - groups - apocrypha + 1;
    return Books(book, std::min(book, bible.BooksDescribed()));
}

// All four bits start set and each checked box clears one: WholeWords 1, AnyWord 2, InOrder 4,
// MatchCase 8. With WholeWords and MatchCase checked the flags are 15 - 1 - 8 = 6. Headers has no
// bit.
std::uint8_t TSearchOptions::Flags() const {
    return static_cast<std::uint8_t>(15 - (WholeWords ? 1 : 0) - 2 * (AnyWord ? 1 : 0) -
                                     4 * (InOrder ? 1 : 0) - 8 * (MatchCase ? 1 : 0));
}

std::vector<std::string> MarkedForms(const std::string& query, bool matchCase, int charset) {
    std::vector<std::string> forms;
    const auto add = [&forms](const std::string& form) {
        // A form listed twice (a word without letters) would be marked inside its own marks.
        if (std::find(forms.begin(), forms.end(), form) == forms.end())
            forms.push_back(form);
    };
    std::string rest = query;
    std::string word;
    // The loop counts on CutFirstWord taking the first word off rest; blank words are skipped.
    while (!rest.empty()) {
        CutFirstWord(rest, word);
        word = Trim(word);
        if (word.empty())
            continue;
        if (matchCase) {
            add(word);
            continue;
        }
        // Letters change case in the module's code page, and so do those it writes as references.
        const QString letters = QString::fromStdString(ResolveReferences(ToUtf8(word, charset), false));
        // The first letter is two UTF-16 units when it lies outside the basic plane, so
        // capitalising never splits it; "love" gives "Love", "love" and "LOVE".
        const qsizetype first = !letters.isEmpty() && letters[0].isHighSurrogate() ? 2 : 1;
        add(QToPageText(letters.left(first).toUpper() + letters.mid(first).toLower(), charset));
        add(QToPageText(letters.toLower(), charset));
        add(QToPageText(letters.toUpper(), charset));
    }
    return forms;
}

// Each book of the set with a file is read into the one reused buffer; the scan stops at the first
// numeric reference whose value is 0x80 or more, as ASCII letters need no reference.
bool WritesLettersAsReferences(const TBible& bible, const TBookSet& books) {
    std::vector<char> buffer;
    for (int book = 1; book <= bible.BooksDescribed(); ++book) {
        if (!books.test(static_cast<std::size_t>(book - 1)) || !HasBookFile(bible, book))
            continue;
        std::string_view file;
        try {
            file = ReadWholeFile(bible.ModulePath + bible.PathName[book], buffer);
        } catch (const TEngineError&) {
            continue; // the search itself reports a book it cannot read
        }
        for (std::size_t at = file.find("&#"); at != std::string_view::npos; at = file.find("&#", at + 2)) {
            std::size_t end = at + 2;
            // Only a ";" within a short window after "&#" closes a reference; anything longer is
            // passed over.
            while (end < file.size() && end - at < 12 && file[end] != ';')
                ++end;
            if (end < file.size() && file[end] == ';' &&
                NumericCharacter(file.substr(at + 2, end - at - 2)) >= 0x80)
                return true;
        }
    }
    return false;
}

bool IsListedHit(const std::string& folder, std::string_view text) {
    // Outside the topical index every hit is listed; inside it, only paragraphs holding a verse
    // link.
    return folder != TopicalIndexFolder || text.find("<a href=\"go ") != std::string_view::npos;
}

std::string HitEntry(int book, int chapter, int verse, const std::string& text) {
    // For example book 43, chapter 3, verse 16 gives "43 3 16 " followed by the text.
    return std::to_string(book) + ' ' + std::to_string(chapter) + ' ' + std::to_string(verse) + ' ' + text;
}

// Members start default-initialised, so the assignment has nothing of this list to free.
TSearchHits::TSearchHits(TSearchHits&& other) noexcept {
    *this = std::move(other);
}

TSearchHits& TSearchHits::operator=(TSearchHits&& other) noexcept {
    // std::exchange leaves other empty; the blocks themselves only change owner, so the views in
    // Hits still point at live memory.
    Hits = std::exchange(other.Hits, {});
    Blocks = std::exchange(other.Blocks, {});
    Free = std::exchange(other.Free, nullptr);
    FreeSize = std::exchange(other.FreeSize, 0);
    Bytes = std::exchange(other.Bytes, 0);
    return *this;
}

void TSearchHits::TFreeBlock::operator()(char* block) const {
    // The blocks come from std::aligned_alloc, so they go back through std::free.
    std::free(block);
}

void TSearchHits::Add(int book, int chapter, int verse, std::string_view text) {
    // Blocks of the size of a large memory page, on such a page where the system gives them:
    // the texts of tens of thousands of hits are then copied with a few page faults, not thousands.
    constexpr std::size_t blockSize = std::size_t{2} << 20;
    // A text that does not fit the room left starts a new block, and the old block's rest stays
    // unused. The size is rounded up to whole multiples of blockSize, as aligned_alloc wants: 100
    // bytes take 2 MiB, 5 MiB take 6 MiB. An empty text never starts a block.
    if (text.size() > FreeSize) {
        FreeSize = (text.size() + blockSize - 1) / blockSize * blockSize;
        char* block = static_cast<char*>(std::aligned_alloc(blockSize, FreeSize));
        if (block == nullptr)
            throw std::bad_alloc();
        // madvise is only a hint; its result is not checked.
        madvise(block, FreeSize, MADV_HUGEPAGE);
        Blocks.emplace_back(block);
        Free = block;
    }
    std::copy(text.begin(), text.end(), Free);
    // The view stays valid until Clear or the list's end, since a block is never moved or resized.
    Hits.push_back(THit{book, chapter, verse, std::string_view(Free, text.size())});
    Free += text.size();
    FreeSize -= text.size();
    Bytes += text.size();
}

void TSearchHits::Clear() {
    Hits.clear();
    // clear alone keeps the vector's capacity; shrink_to_fit asks for it back, and clearing Blocks
    // frees every text.
    Hits.shrink_to_fit();
    Blocks.clear();
    Free = nullptr;
    FreeSize = 0;
    Bytes = 0;
}

std::string TSearchHits::Entry(std::size_t index) const {
    // index is not checked against Size.
    const THit& hit = Hits[index];
    return HitEntry(hit.Book, hit.Chapter, hit.Verse, std::string(hit.Text));
}

TFoundMarker::TFoundMarker(std::vector<std::string> forms, const TWordChars* wholeWordChars)
    : Forms(std::move(forms)), WholeWordChars(wholeWordChars) {
    // MarkPlainText tries forms only at bytes recorded here.
    for (const std::string& form : Forms)
        if (!form.empty())
            Starts[static_cast<unsigned char>(form[0])] = true;
}

TFoundMarker TFoundMarker::OfStrongsNumbers(std::vector<std::string> numbers) {
    // A marker with no forms: given numbers, MarksStrongsNumbers turns true and Mark goes to
    // MarkStrongsWords instead.
    TFoundMarker marker({});
    marker.StrongsNumbers = std::move(numbers);
    return marker;
}

void TFoundMarker::Mark(std::string_view html, std::string& out) const {
    if (MarksStrongsNumbers()) {
        MarkStrongsWords(html, StrongsNumbers, out);
        return;
    }
    std::size_t at = 0;
    // Text runs and tags alternate: "a<b>c" marks "a", copies "<b>" unchanged, then marks "c". A
    // "<" with no ">" after it makes the rest of html text.
    while (at < html.size()) {
        std::size_t tag = html.find('<', at);
        // A "<" that opens nothing is text.
        const std::size_t close = tag == std::string_view::npos ? tag : html.find('>', tag);
        if (close == std::string_view::npos)
            tag = html.size();
        MarkPlainText(html.substr(at, tag - at), out);
        if (tag == html.size())
            break;
        out.append(html.substr(tag, close + 1 - tag));
        at = close + 1;
    }
}

void TFoundMarker::MarkPlainText(std::string_view text, std::string& out) const {
    // Places strictly inside a character reference; a text without "&" has none.
    const bool references = text.find('&') != std::string_view::npos;
    if (references) {
        // One more place than the text, so FormAt can look at the place right after a form that
        // ends the text. Only the bytes after "&" up to and including ";" are set, so a form may
        // start at the "&" itself: for "&amp;" places 1 to 4 are set.
        Inside.assign(text.size() + 1, 0);
        for (std::size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&', at + 1)) {
            const std::size_t end = ReferenceEnd(text, at);
            if (end != std::string_view::npos)
                std::fill(Inside.begin() + static_cast<std::ptrdiff_t>(at + 1),
                          Inside.begin() + static_cast<std::ptrdiff_t>(end), 1);
        }
    }
    // An empty table tells FormAt to skip its reference checks.
    static const std::vector<char> none;
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!Starts[static_cast<unsigned char>(text[at])])
            continue; // most places start no form: one look at a table
        const std::string* match = FormAt(text, at, references ? Inside : none);
        if (match == nullptr)
            continue;
        // The unmarked text since the last match is copied before the marked form.
        out.append(text.substr(copied, at - copied));
        out += FoundMarkOpen;
        out += *match;
        out += FoundMarkClose;
        // One less than the form's size, as the loop adds one; matches that would overlap this one
        // are not looked for.
        at += match->size() - 1;
        copied = at + 1;
    }
    out.append(text.substr(copied));
}

// The first form that matches at text[at], starting and ending outside any reference.
const std::string* TFoundMarker::FormAt(std::string_view text, std::size_t at,
                                        const std::vector<char>& inside) const {
    // A place inside a reference starts no match.
    if (!inside.empty() && inside[at])
        return nullptr;
    // Forms are tried in their order and the first wins; starts_with keeps at + size within the
    // text, so the look one place further stays inside Inside.
    for (const std::string& form : Forms)
        if (!form.empty() && text.substr(at).starts_with(form) &&
            (inside.empty() || !inside[at + form.size()]) &&
            (WholeWordChars == nullptr || IsWholeWordAt(text, at, form.size(), *WholeWordChars)))
            return &form;
    return nullptr;
}

namespace {

bool Trimmed(char c) {
    // Control bytes and the blank are trimmed; the cast keeps bytes above 127 from counting.
    return static_cast<unsigned char>(c) <= 32;
}

std::string_view TrimmedView(std::string_view text) {
    while (!text.empty() && Trimmed(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && Trimmed(text.back()))
        text.remove_suffix(1);
    return text;
}

void AppendNumber(std::string& out, int number) {
    // Sixteen bytes hold any int with its sign.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end);
}

} // namespace

// Everything is copied, so the page no longer depends on the TBible it was made from.
TResultsModule::TResultsModule(const TBible& bible)
    : ShortPath(bible.ShortPath), BibleName(bible.BibleName), Bible(bible.Bible), Filtered(bible.Filtered),
      Filter(bible.HTMLFilter()), WordChars(bible.WordCharTable), FirstShortName(bible.FirstShortName) {}

void AppendHitLine(std::string& out, int book, int chapter, int verse, std::string_view text,
                   const TResultsModule& module, const TFoundMarker& marker, std::string& work) {
    // text then views work, which must stay unchanged until the line is written.
    if (module.Filtered) {
        work.clear();
        FilterTags(text, module.Filter, work, marker.MarksStrongsNumbers());
        text = work;
    }
    // The verse number leads the text; the link names the verse already.
    text = TrimmedView(text);
    // "  16 For God" becomes "For God"; a text of digits only becomes empty.
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    text = TrimmedView(text.substr(digits));

    // The link is the "go" command of the verse, as GoVerse writes it.
    out += "<a href=\"go ";
    out += module.ShortPath;
    // The link reads "go SHORTPATH 43 3 16".
    for (const int number : {book, chapter, verse}) {
        out += ' ';
        AppendNumber(out, number);
    }
    out += "\">";
    // A book outside 1..MaxBooks gets no name, only "chapter:verse".
    if (book >= 1 && book <= MaxBooks)
        out += module.FirstShortName[book];
    AppendNumber(out, chapter);
    out += ':';
    AppendNumber(out, verse);
    out += "</a> ";
    marker.Mark(text, out);
    out += "<BR>";
}

std::string HitLine(const std::string& entry, const TResultsModule& module,
                    const std::vector<std::string>& forms, bool wholeWords) {
    std::string text = entry;
    std::string word;
    int numbers[3] = {};
    // The first three words give book, chapter and verse; what is left of text is the verse.
    for (int& number : numbers) {
        CutFirstWord(text, word);
        number = StrToInt(Trim(word));
    }
    std::string line;
    std::string work;
    AppendHitLine(line, numbers[0], numbers[1], numbers[2], text, module,
                  TFoundMarker(forms, wholeWords ? &module.WordChars : nullptr), work);
    return line;
}

void ColourFoundForms(std::string& page, const std::string& colour) {
    const std::string open = "<font color=\"" + colour + "\">";
    const std::string close = "</font>";
    constexpr std::string_view marks[] = {FoundMarkOpen, FoundMarkClose};
    // The marks, found once; the page then grows to its new size and is rewritten from its
    // end, each piece moved once.
    std::vector<std::pair<std::size_t, bool>> found; // place, and whether it is a closing mark
    // Both marks start with "<" and differ in their second byte, so each "<" is tried against both
    // and matches at most one.
    for (std::size_t at = page.find('<'); at != std::string::npos; at = page.find('<', at + 1))
        for (const bool closing : {false, true})
            if (std::string_view(page).substr(at).starts_with(marks[closing]))
                found.emplace_back(at, closing);
    if (found.empty())
        return;
    // Each opening mark grows the page by the font tag's size less three, each closing one by
    // three: with "#FF0000" the opening tag is 22 bytes, so one marked word adds 19 + 3 = 22.
    std::size_t grown = page.size();
    for (const auto& [at, closing] : found)
        grown += (closing ? close.size() : open.size()) - marks[closing].size();
    std::size_t end = page.size(); // of the part not yet moved
    page.resize(grown);
    std::size_t to = grown;
    // Marks are taken from the last back. The text after each mark, up to the part already moved,
    // goes to its final place ending at to, then the tag is written before it. to never falls
    // below end, so nothing unmoved is overwritten, and text before the first mark stays put.
    for (auto mark = found.rbegin(); mark != found.rend(); ++mark) {
        const auto& [at, closing] = *mark;
        const std::size_t after = at + marks[closing].size();
        // Moved right, so from the back.
        std::copy_backward(page.begin() + static_cast<std::ptrdiff_t>(after),
                           page.begin() + static_cast<std::ptrdiff_t>(end),
                           page.begin() + static_cast<std::ptrdiff_t>(to));
        to -= end - after;
        const std::string& tag = closing ? close : open;
        to -= tag.size();
        std::copy(tag.begin(), tag.end(), page.begin() + static_cast<std::ptrdiff_t>(to));
        end = at;
    }
}

namespace {

std::string ResultsHeaders(const TSearchRequest& request, bool interrupted, const TResultsModule& module,
                           const TResultsTexts& texts) {
    // FormatLanguageText throws TEngineError when a language text does not fit its arguments.
    std::string headers = FormatLanguageText(texts.Headers, {module.BibleName, request.RangeText});
    if (request.LimitReached)
        headers += FormatLanguageText(texts.LimitReached, {request.Limit});
    else if (interrupted)
        headers += texts.Interrupted;
    headers += texts.Options;
    const TSearchOptions& options = request.Options;
    // The order is that of OptionTexts' rows.
    const bool checked[] = {options.AnyWord, options.InOrder, options.WholeWords, options.MatchCase};
    for (std::size_t option = 0; option < std::size(checked); ++option)
        headers += "<br>- " + texts.OptionTexts[option][checked[option] ? 1 : 0];
    return headers + "<P>";
}

// A query of Strong's numbers in a Bible found the words that carry them; any other query
// its forms.
TFoundMarker ResultsMarker(const TSearchRequest& request, const TResultsModule& module, int charset) {
    // Strong's numbers are looked for only in a Bible; an empty result falls back to the query's
    // forms.
    std::vector<std::string> numbers =
        module.Bible ? StrongsQuery(request.Query) : std::vector<std::string>();
    if (!numbers.empty())
        return TFoundMarker::OfStrongsNumbers(std::move(numbers));
    return TFoundMarker(MarkedForms(request.Query, request.Options.MatchCase, charset),
                        request.Options.WholeWords ? &module.WordChars : nullptr);
}

} // namespace

TResultsPageBuilder::TResultsPageBuilder(const TSearchRequest& request, int found, bool interrupted,
                                         TResultsModule module, const TResultsTexts& texts, int charset)
    : Module(std::move(module)), Title(FormatLanguageText(texts.Title, {request.Query})),
      Marker(ResultsMarker(request, Module, charset)) {
    // The head is made once and copied into each page Page builds.
    Head = "<title>" + Title + "<h1>" + Title + "</h1>\r\n";
    if (request.Options.Headers)
        Head.append(ResultsHeaders(request, interrupted, Module, texts)).append("\r\n");
    // The count is found, which may differ from the hits kept when a limit or the reader stopped
    // the search.
    Head.append(FormatLanguageText(texts.Results, {found})).append("\r\n");
}

TResultsPage TResultsPageBuilder::Page(const TSearchHits& hits, std::size_t count) const {
    // A count beyond the hits held is cut to their number.
    count = std::min(count, hits.Size());
    TResultsPage page{Title, {}};
    std::string& bytes = page.Bytes;
    // Room for the link, the line end and the marks of a hit, and for their colours when shown:
    // room reserved and never used takes no memory.
    constexpr std::size_t lineRoom = 256;
    // The text room is the average text size times count: 500 of 50 000 hits holding 5 MB together
    // reserve about 50 KB.
    const std::size_t textRoom = hits.Empty() ? 0 : hits.TextBytes() * count / hits.Size();
    bytes.reserve(Head.size() + textRoom + count * lineRoom + 4096);
    bytes += Head;
    std::string work;
    for (std::size_t i = 0; i < count; ++i) {
        const TSearchHits::THit& hit = hits[i];
        AppendHitLine(bytes, hit.Book, hit.Chapter, hit.Verse, hit.Text, Module, Marker, work);
        bytes += "\r\n";
    }
    bytes += "<BR><BR>\r\n";
    return page;
}

TResultsPage BuildResultsPage(const TSearchRequest& request, const TSearchHits& hits, int found,
                              bool interrupted, const TResultsModule& module, const TResultsTexts& texts,
                              int charset) {
    return TResultsPageBuilder(request, found, interrupted, module, texts, charset).Page(hits, hits.Size());
}

std::string FormatLanguageText(const std::string& pattern, const std::vector<TFormatArgument>& arguments) {
    // Built only when thrown, with the pattern in its message.
    const auto misfit = [&pattern] {
        return TEngineError("Format '" + pattern + "' invalid or incompatible with argument");
    };
    std::string text;
    std::size_t next = 0;
    // Arguments are taken in order, each placeholder using the next; arguments left over are
    // ignored.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            text += pattern[i];
            continue;
        }
        // A "%" ending the pattern throws.
        if (++i == pattern.size())
            throw misfit();
        const char kind = pattern[i];
        if (kind == '%') {
            text += '%';
            continue;
        }
        if (next >= arguments.size())
            throw misfit();
        const TFormatArgument& argument = arguments[next++];
        // "%d" with {120} gives "120", "%s" with {120} throws, and so does any other letter after
        // "%".
        if (kind == 's' && std::holds_alternative<std::string>(argument))
            text += std::get<std::string>(argument);
        else if (kind == 'd' && std::holds_alternative<int>(argument))
            text += std::to_string(std::get<int>(argument));
        else
            throw misfit();
    }
    return text;
}

std::string ResultsFileName(const std::string& folder, const std::tm& time) {
    char stem[16];
    // A time of 09:05:07 gives the stem "09_05_07".
    std::snprintf(stem, sizeof stem, "%02d_%02d_%02d", time.tm_hour, time.tm_min, time.tm_sec);
    // folder is joined as it stands, so it must end in a separator.
    std::string name = folder + stem + ".htm";
    std::error_code ignored;
    // symlink_status counts a link as taken even when its target is gone; the error code is
    // dropped, and a name whose status cannot be read is used.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(name, ignored)); ++n)
        name = folder + stem + "_" + std::to_string(n) + ".htm";
    return name;
}

} // namespace versaro
