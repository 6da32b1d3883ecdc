/*
 * Rewrites Strong's word elements in chapter HTML in three ways: as number links after the words,
 * as "<*>" marks around words that carry searched numbers, and as bracketed numbers for plain
 * text. It also maps an entry link's command back to its number. StrongsTagLength, StrongsTagStart
 * and StrongsTagEnd recognise the tags. WalkStrongsElements drives MarkStrongsWords and
 * StrongsAsText through callbacks, while StrongsLinks repeats the same scan inline. Entry number N
 * is chapter N of book 1 of the Greek or Hebrew dictionary module.
 */
#include "window/strongs_links.h"

#include "engine/nav_command.h"
#include "engine/string_procs.h"
#include "engine/strongs_numbers.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <vector>

namespace versaro {

namespace {

// The links of the numbers an element lists, blank-separated, in normal form.
std::string NumberLinks(const std::string& numbers, const TStrongsDictionaries& dictionaries) {
    std::istringstream listed(numbers);
    std::string links;
    // The stream splits the list at whitespace. A word whose normal form is empty is skipped.
    for (std::string number; listed >> number;) {
        const std::string normal = NormalStrongsNumber(number);
        if (normal.empty())
            continue;
        // Any normal form that does not start with 'G' links into the Hebrew dictionary.
        const std::string& dictionary = normal[0] == 'G' ? dictionaries.Greek : dictionaries.Hebrew;
        int entry = 0;
        // Parses the digits after the letter, so "G25" gives 25. A missing number or one too large
        // for int makes from_chars report an error.
        const auto [end, error] = std::from_chars(normal.data() + 1, normal.data() + normal.size(), entry);
        if (error != std::errc())
            continue; // no entry has such a number
        links += (links.empty() ? "" : " ") + std::string("<a href=\"") + GoChapter(dictionary, 1, entry) +
                 "\">" + normal + "</a>";
    }
    // A list without a usable number adds nothing, rather than an empty "<sup>" element.
    return links.empty() ? links : "<sup>" + links + "</sup>";
}

// Walks the Strong's elements of html: the text between their tags goes to text, the
// number list of each opening tag to open, and each closing tag to close.
template <typename Text, typename Open, typename Close>
void WalkStrongsElements(std::string_view html, Text text, Open open, Close close) {
    std::size_t copied = 0;
    for (std::size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
        // A zero length means this "<" does not start a Strong's tag. It stays in the text and is
        // copied with the next slice.
        const std::size_t length = StrongsTagLength(html, at);
        if (length == 0)
            continue;
        text(html.substr(copied, at - copied));
        if (html.substr(at).starts_with(StrongsTagEnd))
            close();
        else
            open(std::string(html.substr(at + StrongsTagStart.size(), length - StrongsTagStart.size() - 2)));
        copied = at + length;
        // The loop's find starts at at + 1, so setting at to copied - 1 resumes the search right
        // after the tag.
        at = copied - 1;
    }
    // The text after the last tag, or the whole html when there is no tag.
    text(html.substr(copied));
}

} // namespace

std::string StrongsAsText(std::string_view html) {
    std::string out;
    std::string pending; // the numbers of the element open now
    // Writes the brackets when an element closes, after its words. An element whose trimmed list
    // is empty adds nothing.
    const auto flush = [&] {
        if (!pending.empty())
            out += " [" + pending + "]";
        pending.clear();
    };
    WalkStrongsElements(
        html, [&](std::string_view text) { out.append(text); },
        [&](const std::string& numbers) { pending = Trim(numbers); }, flush);
    // Writes the numbers of an element whose closing tag never came.
    flush();
    return out;
}

void MarkStrongsWords(std::string_view html, const std::vector<std::string>& numbers, std::string& out) {
    bool marked = false; // the element open now lists one of the numbers
    const auto close = [&] {
        if (marked)
            out += "</*>";
        marked = false;
    };
    WalkStrongsElements(
        html, [&](std::string_view text) { out.append(text); },
        [&](const std::string& listedNumbers) {
            std::istringstream listed(listedNumbers);
            // Stops at the first listed number that matches. Matching uses the normal form, so
            // numbers must already be normalised.
            for (std::string number; !marked && listed >> number;)
                marked =
                    std::find(numbers.begin(), numbers.end(), NormalStrongsNumber(number)) != numbers.end();
            if (marked)
                out += "<*>";
        },
        close);
    // Ends a mark left open by an element without a closing tag; when nothing is marked, this
    // writes nothing.
    close();
}

bool IsStrongsEntryLink(const std::string& command, const TStrongsDictionaries& dictionaries) {
    return !EntryLinkNumber(command, dictionaries).empty();
}

std::string EntryLinkNumber(const std::string& command, const TStrongsDictionaries& dictionaries) {
    // Only Go commands qualify, and this is checked before any parsing.
    if (CommandVerb(command) != TCommandVerb::Go)
        return {};
    try {
        const TGoCommand go = TGoCommand::Parse(command);
        if (go.Module != dictionaries.Greek && go.Module != dictionaries.Hebrew)
            return {};
        // The chapter becomes the number after the letter; the book is not checked. For example,
        // "go strongsgreek 1 25" gives "G25".
        return NormalStrongsNumber((go.Module == dictionaries.Greek ? "G" : "H") +
                                   std::to_string(go.Chapter()));
    } catch (const std::exception&) {
        // Commands that TGoCommand::Parse rejects give no number.
        return {}; // a number word that is none: no entry
    }
}

std::string StrongsLinks(std::string_view html, const TStrongsDictionaries& dictionaries) {
    std::string out;
    // Reserves half again the input's size, as room for the links that are added.
    out.reserve(html.size() + html.size() / 2);
    std::string pending; // the links of the element open now, written after its words
    std::size_t copied = 0;
    for (std::size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
        const std::size_t length = StrongsTagLength(html, at);
        if (length == 0)
            continue;
        out.append(html.substr(copied, at - copied));
        if (html.substr(at).starts_with(StrongsTagEnd)) {
            // The links are written when the element closes, after its words. A second opening tag
            // before the close replaces the pending links.
            out += pending;
            pending.clear();
        } else {
            const std::size_t numbers = at + StrongsTagStart.size();
            // Slices the number list the same way as WalkStrongsElements.
            pending = NumberLinks(std::string(html.substr(numbers, at + length - 2 - numbers)), dictionaries);
        }
        copied = at + length;
        at = copied - 1;
    }
    out.append(html.substr(copied));
    // Appends the links of an element left open at the end of the html.
    return out + pending;
}

} // namespace versaro
