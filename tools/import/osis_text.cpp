/*
 * Reduces OSIS or ThML markup to a verse line by passing tags and text to a TReducer through
 * WalkMarkup. TReducer classifies each tag with KindOf and skips dropped elements whole by
 * counting nested tags of the same name. It tracks the italic and canonical-title depth of the
 * open elements, and it emits characters one at a time, folding each run of blanks into a single
 * pending space. Output tags are written lazily in Emit, EndWord and Finish, so an italic or
 * Strong's word element opens only at a real character, and Finish closes whatever is still open.
 */
#include "tools/import/osis_text.h"

#include "tools/import/html_text.h"
#include "tools/import/markup_tag.h"

#include "engine/strongs_numbers.h"

#include <cctype>
#include <initializer_list>
#include <vector>

namespace versaro {
namespace {

enum class TKind { Transparent, Italic, Drop, Boundary, CanonicalTitle };

bool IsOneOf(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == n)
            return true;
    return false;
}

// Canonical titles are kept in italics; other titles, notes and similar elements are dropped with
// their content. Structural elements act as word breaks, and any unknown tag lets its text
// through.
TKind KindOf(const TMarkupTag& tag) {
    const std::string& n = tag.Name;
    if (n == "title")
        return tag.Attribute("canonical") == "true" ? TKind::CanonicalTitle : TKind::Drop;
    if (n == "transChange" || n == "i")
        return TKind::Italic;
    if (n == "hi")
        return tag.Attribute("type") == "italic" ? TKind::Italic : TKind::Transparent;
    if (IsOneOf(n, {"note", "speaker", "figure", "index", "sync", "head"}))
        return TKind::Drop;
    if (n == "div" && IsOneOf(tag.Attribute("class"), {"sechead", "title"}))
        return TKind::Drop;
    if (IsOneOf(n, {"l", "lg", "lb", "p", "div", "chapter", "verse", "milestone", "br", "list", "item", "row",
                    "cell", "table", "closer", "salute", "signed"}))
        return TKind::Boundary;
    return TKind::Transparent;
}

// The Strong's numbers of an OSIS lemma ("strong:H0853 strong:H01254"), in normal form,
// blank-separated; lemmas of other kinds are left out.
std::string StrongsNumbersOf(const std::string& lemma) {
    // For example, "strong:H0853 strong:H01254 x-morph:1" gives the normal forms of the two
    // numbers; the third token lacks the "strong:" prefix and is skipped.
    std::string numbers;
    std::size_t at = 0;
    while (at < lemma.size()) {
        std::size_t end = lemma.find(' ', at);
        if (end == std::string::npos)
            end = lemma.size();
        const std::string token = lemma.substr(at, end - at);
        // After the last token, at lands one past the end, which ends the loop. A double blank
        // yields an empty token, which fails the prefix test.
        at = end + 1;
        if (token.rfind("strong:", 0) != 0)
            continue;
        const std::string number = NormalStrongsNumber(std::string_view(token).substr(7));
        // Padding both strings with blanks means only whole numbers match. A repeated number is
        // therefore kept once, and one number cannot match inside a longer one.
        if (number.empty() || (" " + numbers + " ").find(" " + number + " ") != std::string::npos)
            continue;
        numbers += (numbers.empty() ? "" : " ") + number;
    }
    return numbers;
}

bool IsSpace(unsigned long c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsOpeningMark(unsigned long c) {
    return c == '(' || c == '[' || c == 0xBF /* ¿ */ || c == 0xA1 /* ¡ */ || c == 0xAB /* « */ ||
           c == 0x2018 || c == 0x201C || c == 0x201E;
}

bool IsWordChar(unsigned long c) {
    if (c < 0x80)
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    // Beyond ASCII, every code point from 0xC0 up counts as part of a word, except the
    // multiplication and division signs, General Punctuation and CJK punctuation.
    return c >= 0xC0 && c != 0xD7 && c != 0xF7 && !(c >= 0x2000 && c <= 0x206F) &&
           !(c >= 0x3000 && c <= 0x303F);
}

// Where the source glued two words together at a removed note or an italic boundary
// ("God<note/>created", "de la<i>que"), a blank belongs between them.
bool NeedsGap(unsigned long before, unsigned long next) {
    // before is the last character emitted. After a dash, hyphen, slash or opening mark, the next
    // word joins without a blank. For example, 'd' then 'c' after a dropped note gets a gap, but
    // '(' then 'a' does not.
    bool afterWordEnd = !IsSpace(before) && !IsOpeningMark(before) && before != 0x2014 && before != 0x2013 &&
                        before != '-' && before != '/';
    return afterWordEnd && (IsWordChar(next) || IsOpeningMark(next));
}

class TReducer {
public:
    TReducer(TReduceMode mode, TStrongsNumbers numbers) : Mode(mode), Numbers(numbers) {}

    // While inside a dropped element, every tag goes to SkipTag, including w and boundary tags, so
    // nothing of a note reaches the output.
    void Tag(const TMarkupTag& tag) {
        if (!SkipName.empty())
            return SkipTag(tag);
        // Each opening or closing w ends the previous word's element. An opening w loads the
        // numbers for the next word; a lemma without Strong's numbers leaves WordNumbers empty,
        // and no element opens.
        if (Numbers == TStrongsNumbers::Keep && tag.Name == "w" && !tag.SelfClosing) {
            EndWord();
            if (!tag.Closing)
                WordNumbers = StrongsNumbersOf(tag.Attribute("lemma"));
        }
        TKind kind = KindOf(tag);
        // This is set before the returns for closing and self-closing tags, so "</p>" and "<lb/>"
        // also separate words.
        if (kind == TKind::Boundary)
            PendingSpace = true;
        if (tag.Closing)
            return Close(tag.Name);
        if (tag.SelfClosing)
            return;
        // Only an opening tag reaches this point. SkipDepth then counts nested tags of the same
        // name so that the skip ends at the matching close.
        if (kind == TKind::Drop) {
            SkipName = tag.Name;
            SkipDepth = 1;
            return;
        }
        Open.push_back({tag.Name, kind});
        // Canonical titles raise ItalicDepth as well as TitleDepth, which is what puts them in
        // italics.
        if (kind == TKind::Italic || kind == TKind::CanonicalTitle) {
            ++ItalicDepth;
            GapCandidate = true;
        }
        if (kind == TKind::CanonicalTitle)
            ++TitleDepth;
    }

    void Text(const std::string& text) {
        if (!SkipName.empty())
            return;
        for (std::size_t i = 0; i < text.size();) {
            std::size_t length = 1;
            unsigned long c = DecodeCharacter(text, i, length);
            i += length;
            if (c == UsfmMarker)
                continue;
            if (IsSpace(c)) {
                PendingSpace = true;
                continue;
            }
            // In TitlesOnly mode, blanks still set PendingSpace, but Emit writes a blank only
            // after a first character, so the result never starts with one.
            if (Mode == TReduceMode::TitlesOnly && TitleDepth == 0)
                continue;
            Emit(c);
        }
    }

    // A trailing pending space is never written, which trims the end.
    std::string Finish() {
        EndWord();
        if (ItalicOpen)
            Out += "</i>";
        return Out;
    }

private:
    struct TOpenElement {
        std::string Name;
        TKind Kind;
    };

    // This value lies beyond Unicode, so no decoded character can equal it.
    static constexpr unsigned long UsfmMarker = 0xFFFFFFFF;

    void SkipTag(const TMarkupTag& tag) {
        if (tag.Name != SkipName || tag.SelfClosing)
            return;
        // Only tags with the skipped name change the depth. For "<note>a<note>b</note>c</note>"
        // the depth goes 1, 2, 1, 0, and text resumes after the last end tag.
        SkipDepth += tag.Closing ? -1 : 1;
        if (SkipDepth > 0)
            return;
        SkipName.clear();
        // Text after a dropped element may have been glued to the text before it, as in
        // "God<note/>created", so Emit checks whether a gap is needed.
        GapCandidate = true;
    }

    void Close(const std::string& name) {
        // Close the nearest open element of that name; a stray end tag closes nothing.
        for (std::size_t i = Open.size(); i-- > 0;) {
            if (Open[i].Name != name)
                continue;
            for (std::size_t j = i; j < Open.size(); ++j) {
                if (Open[j].Kind == TKind::Italic || Open[j].Kind == TKind::CanonicalTitle)
                    --ItalicDepth;
                if (Open[j].Kind == TKind::CanonicalTitle) {
                    --TitleDepth;
                    // A canonical title is followed by a blank so that it does not run into the
                    // verse text.
                    PendingSpace = true;
                }
                if (Open[j].Kind == TKind::Italic)
                    GapCandidate = true;
            }
            Open.resize(i);
            return;
        }
    }

    // One character of text; entities decoded, USFM markers leaked into the text skipped.
    static unsigned long DecodeCharacter(const std::string& text, std::size_t at, std::size_t& length) {
        // Only a backslash followed by a letter or '+' starts a USFM marker; any other backslash
        // is ordinary text.
        if (text[at] == '\\' && at + 1 < text.size() &&
            (std::isalpha(static_cast<unsigned char>(text[at + 1])) || text[at + 1] == '+'))
            return SkipUsfmMarker(text, at, length);
        return HtmlCharacterAt(text, at, length);
    }

    // "\nd " opens and "\nd*" closes a USFM character style; neither is text.
    static unsigned long SkipUsfmMarker(const std::string& text, std::size_t at, std::size_t& length) {
        // For example, "\+nd*" reads the '+', the letters and the star, so length is 5; "\nd "
        // also takes its trailing blank, so length is 4.
        std::size_t end = at + 1;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '+'))
            ++end;
        if (end < text.size() && (text[end] == '*' || text[end] == ' '))
            ++end;
        length = end - at;
        return UsfmMarker;
    }

    // Ends the element of the word being read, if its text has begun.
    void EndWord() {
        if (WordOpen)
            Out += StrongsTagEnd;
        WordOpen = false;
        WordNumbers.clear();
    }

    void Emit(unsigned long c) {
        // A gap is considered only right after a dropped element, an italics edge or the start of
        // a canonical title, and only when no blank is already pending.
        if (GapCandidate && !PendingSpace && HasLast && NeedsGap(Last, c))
            PendingSpace = true;
        GapCandidate = false;
        bool wantItalic = ItalicDepth > 0;
        // A word's element stays inside or outside the italics: it ends where they begin or end,
        // and opens again after them.
        if (WordOpen && ItalicOpen != wantItalic) {
            Out += StrongsTagEnd;
            WordOpen = false;
        }
        if (ItalicOpen && !wantItalic) {
            Out += "</i>";
            ItalicOpen = false;
        }
        // HasLast keeps a blank from being written before the first character, which trims the
        // start.
        if (PendingSpace && HasLast)
            Out += ' ';
        PendingSpace = false;
        if (!ItalicOpen && wantItalic) {
            Out += "<i>";
            ItalicOpen = true;
        }
        // The element opens with the word's first character, so blanks before it stay outside.
        if (!WordOpen && !WordNumbers.empty()) {
            Out += StrongsOpenTag(WordNumbers);
            WordOpen = true;
        }
        AppendHtmlCharacter(Out, static_cast<char32_t>(c));
        Last = c;
        HasLast = true;
    }

    TReduceMode Mode;
    TStrongsNumbers Numbers;
    std::string Out;
    std::string WordNumbers; // of the word being read; empty outside a word that carries numbers
    bool WordOpen = false;   // its element is open in Out
    std::vector<TOpenElement> Open;
    std::string SkipName;
    int SkipDepth = 0;
    // ItalicDepth counts the open italic and canonical-title elements. ItalicOpen says whether
    // "<i>" is open in Out, which Emit brings into line only when the next character arrives.
    int ItalicDepth = 0;
    int TitleDepth = 0;
    bool ItalicOpen = false;
    bool PendingSpace = false;
    bool GapCandidate = false;
    bool HasLast = false;
    unsigned long Last = 0;
};

} // namespace

std::string ReduceMarkup(const std::string& raw, TReduceMode mode, TStrongsNumbers numbers) {
    TReducer reducer(mode, numbers);
    // An unclosed "<" is text, as a browser would show it.
    WalkMarkup(raw, reducer, [&](const std::string& rest) { reducer.Text("&lt;" + rest); });
    return reducer.Finish();
}

} // namespace versaro
