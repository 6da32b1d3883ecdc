#include "tools/import/osis_text.h"

#include "tools/import/markup_tag.h"

#include <cctype>
#include <initializer_list>
#include <stdexcept>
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
    return c >= 0xC0 && c != 0xD7 && c != 0xF7 && !(c >= 0x2000 && c <= 0x206F) &&
           !(c >= 0x3000 && c <= 0x303F);
}

// Where the source glued two words together at a removed note or an italic boundary
// ("God<note/>created", "de la<i>que"), a blank belongs between them.
bool NeedsGap(unsigned long before, unsigned long next) {
    bool afterWordEnd = !IsSpace(before) && !IsOpeningMark(before) && before != 0x2014 && before != 0x2013 &&
                        before != '-' && before != '/';
    return afterWordEnd && (IsWordChar(next) || IsOpeningMark(next));
}

class TReducer {
public:
    explicit TReducer(TReduceMode mode) : Mode(mode) {}

    void Tag(const TMarkupTag& tag) {
        if (!SkipName.empty())
            return SkipTag(tag);
        TKind kind = KindOf(tag);
        if (kind == TKind::Boundary)
            PendingSpace = true;
        if (tag.Closing)
            return Close(tag.Name);
        if (tag.SelfClosing)
            return;
        if (kind == TKind::Drop) {
            SkipName = tag.Name;
            SkipDepth = 1;
            return;
        }
        Open.push_back({tag.Name, kind});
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
            if (Mode == TReduceMode::TitlesOnly && TitleDepth == 0)
                continue;
            Emit(c);
        }
    }

    std::string Finish() {
        if (ItalicOpen)
            Out += "</i>";
        return Out;
    }

private:
    struct TOpenElement {
        std::string Name;
        TKind Kind;
    };

    static constexpr unsigned long UsfmMarker = 0xFFFFFFFF;

    void SkipTag(const TMarkupTag& tag) {
        if (tag.Name != SkipName || tag.SelfClosing)
            return;
        SkipDepth += tag.Closing ? -1 : 1;
        if (SkipDepth > 0)
            return;
        SkipName.clear();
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
        auto u = static_cast<unsigned char>(text[at]);
        if (u == '&')
            return DecodeEntity(text, at, length);
        if (u == '\\' && at + 1 < text.size() &&
            (std::isalpha(static_cast<unsigned char>(text[at + 1])) || text[at + 1] == '+'))
            return SkipUsfmMarker(text, at, length);
        if (u < 0x80)
            return u;
        length = u >= 0xF0 ? 4 : u >= 0xE0 ? 3 : u >= 0xC0 ? 2 : 1;
        if (at + length > text.size())
            length = 1;
        if (length == 1)
            return u;
        unsigned long c = u & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
        return c;
    }

    static unsigned long DecodeEntity(const std::string& text, std::size_t at, std::size_t& length) {
        std::size_t semi = text.find(';', at);
        if (semi == std::string::npos || semi - at > 10)
            return '&';
        std::string name = text.substr(at + 1, semi - at - 1);
        unsigned long c = 0;
        if (name == "amp")
            c = '&';
        else if (name == "lt")
            c = '<';
        else if (name == "gt")
            c = '>';
        else if (name == "quot")
            c = '"';
        else if (name == "apos")
            c = '\'';
        else if (name == "nbsp")
            c = ' ';
        else if (name.size() > 1 && name[0] == '#') {
            bool hex = name[1] == 'x' || name[1] == 'X';
            try {
                c = std::stoul(name.substr(hex ? 2 : 1), nullptr, hex ? 16 : 10);
            } catch (const std::exception&) {
                return '&';
            }
        } else {
            return '&';
        }
        length = semi - at + 1;
        return c;
    }

    // "\nd " opens and "\nd*" closes a USFM character style; neither is text.
    static unsigned long SkipUsfmMarker(const std::string& text, std::size_t at, std::size_t& length) {
        std::size_t end = at + 1;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '+'))
            ++end;
        if (end < text.size() && (text[end] == '*' || text[end] == ' '))
            ++end;
        length = end - at;
        return UsfmMarker;
    }

    void Emit(unsigned long c) {
        if (GapCandidate && !PendingSpace && HasLast && NeedsGap(Last, c))
            PendingSpace = true;
        GapCandidate = false;
        bool wantItalic = ItalicDepth > 0;
        if (ItalicOpen && !wantItalic) {
            Out += "</i>";
            ItalicOpen = false;
        }
        if (PendingSpace && HasLast)
            Out += ' ';
        PendingSpace = false;
        if (!ItalicOpen && wantItalic) {
            Out += "<i>";
            ItalicOpen = true;
        }
        if (c == '<')
            Out += "&lt;";
        else if (c == '>')
            Out += "&gt;";
        else if (c == '&')
            Out += "&amp;";
        else if (c < 0x80)
            Out += static_cast<char>(c);
        else
            AppendUtf8(c);
        Last = c;
        HasLast = true;
    }

    void AppendUtf8(unsigned long c) {
        if (c < 0x800) {
            Out += static_cast<char>(0xC0 | (c >> 6));
        } else if (c < 0x10000) {
            Out += static_cast<char>(0xE0 | (c >> 12));
            Out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        } else {
            Out += static_cast<char>(0xF0 | (c >> 18));
            Out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            Out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        Out += static_cast<char>(0x80 | (c & 0x3F));
    }

    TReduceMode Mode;
    std::string Out;
    std::vector<TOpenElement> Open;
    std::string SkipName;
    int SkipDepth = 0;
    int ItalicDepth = 0;
    int TitleDepth = 0;
    bool ItalicOpen = false;
    bool PendingSpace = false;
    bool GapCandidate = false;
    bool HasLast = false;
    unsigned long Last = 0;
};

} // namespace

std::string ReduceMarkup(const std::string& raw, TReduceMode mode) {
    TReducer reducer(mode);
    // An unclosed "<" is text, as a browser would show it.
    WalkMarkup(raw, reducer, [&](const std::string& rest) { reducer.Text("&lt;" + rest); });
    return reducer.Finish();
}

} // namespace versaro
