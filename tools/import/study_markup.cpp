#include "tools/import/study_markup.h"

#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace versaro {
namespace {

enum class TBreak { None, Soft, Line };

bool IsOneOf(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == n)
            return true;
    return false;
}

// The beta-code spelling of a Greek word ("writing") stays: SWORD's own rendering shows it
// beside the word, and the pages keep every word that rendering has.
bool IsDropped(const TMarkupTag& tag) {
    return IsOneOf(tag.Name, {"note", "figure", "index", "head"});
}

TBreak BreakOf(const TMarkupTag& tag) {
    if (tag.Name == "lb")
        return TBreak::Line;
    if (IsOneOf(tag.Name, {"p", "div", "l", "lg", "item", "list", "row", "table", "title", "br"}))
        return TBreak::Soft;
    return TBreak::None;
}

// The HTML element a source element is shown as: "b", "i" or none.
std::string StyleOf(const TMarkupTag& tag) {
    if (tag.Name == "title" || (tag.Name == "orth" && tag.Attribute("type").empty()))
        return "b";
    if (tag.Name == "transChange" || tag.Name == "emph")
        return "i";
    for (const char* attribute : {"rend", "type"}) {
        std::string value = tag.Attribute(attribute);
        if (value == "bold")
            return "b";
        if (value == "italic")
            return "i";
    }
    return {};
}

void AppendUtf8(std::string& out, unsigned long c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The entity at text[at] ("&amp;", "&#946;", "&#x3B2;"); its length goes to length, which
// stays 1 when the "&" starts no entity.
unsigned long DecodeEntity(const std::string& text, std::size_t at, std::size_t& length) {
    std::size_t semi = text.find(';', at);
    if (semi == std::string::npos || semi - at > 10)
        return '&';
    std::string name = text.substr(at + 1, semi - at - 1);
    static const std::pair<const char*, unsigned long> Named[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", ' '}};
    for (const auto& [entity, c] : Named) {
        if (name == entity) {
            length = semi - at + 1;
            return c;
        }
    }
    if (name.size() < 2 || name[0] != '#')
        return '&';
    bool hex = name[1] == 'x' || name[1] == 'X';
    unsigned long c = 0;
    try {
        c = std::stoul(name.substr(hex ? 2 : 1), nullptr, hex ? 16 : 10);
    } catch (const std::exception&) {
        return '&';
    }
    if (c == 0 || c > 0x10FFFF)
        return '&';
    length = semi - at + 1;
    return c;
}

unsigned long DecodeCharacter(const std::string& text, std::size_t at, std::size_t& length) {
    auto u = static_cast<unsigned char>(text[at]);
    length = 1;
    if (u == '&')
        return DecodeEntity(text, at, length);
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

class TStudyReducer {
public:
    explicit TStudyReducer(const TStudyMarkupOptions& options) : Options(options) {}

    void Tag(const TMarkupTag& tag) {
        if (!SkipName.empty())
            return SkipTag(tag);
        TBreak kind = BreakOf(tag);
        if (kind != TBreak::None)
            AskBreak(kind);
        if (tag.Closing)
            return Close(tag.Name);
        if (tag.SelfClosing)
            return;
        if (IsDropped(tag)) {
            SkipName = tag.Name;
            SkipDepth = 1;
            return;
        }
        TOpen element{tag.Name, StyleOf(tag), false, false};
        if ((tag.Name == "reference" || tag.Name == "ref") && Options.Link && LinkDepth++ == 0) {
            element.Link = true;
            LinkTag = tag;
            LinkText.clear();
            LinkStart = std::string::npos;
        }
        Open.push_back(element);
    }

    void Text(const std::string& text) {
        if (!SkipName.empty())
            return;
        for (std::size_t i = 0; i < text.size();) {
            std::size_t length = 1;
            unsigned long c = DecodeCharacter(text, i, length);
            i += length;
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                PendingSpace = true;
                if (LinkDepth > 0)
                    LinkText += ' ';
                continue;
            }
            Emit(c);
        }
    }

    std::string Finish() {
        while (!Open.empty())
            Close(Open.back().Name);
        return Out;
    }

private:
    struct TOpen {
        std::string Name;
        std::string Style; // "b", "i" or empty
        bool Shown;        // its opening HTML tag has been written
        bool Link;         // the reference element that may become a link
    };

    void SkipTag(const TMarkupTag& tag) {
        if (tag.Name != SkipName || tag.SelfClosing)
            return;
        SkipDepth += tag.Closing ? -1 : 1;
        if (SkipDepth == 0)
            SkipName.clear();
    }

    void AskBreak(TBreak kind) {
        if (kind == TBreak::Line && !Options.SplitAtLineBreaks)
            kind = TBreak::Soft;
        if (kind > PendingBreak)
            PendingBreak = kind;
    }

    void Close(const std::string& name) {
        for (std::size_t i = Open.size(); i-- > 0;) {
            if (Open[i].Name != name)
                continue;
            while (Open.size() > i) {
                const TOpen& top = Open.back();
                if (top.Shown && !top.Style.empty())
                    Out += "</" + top.Style + ">";
                if (top.Link)
                    EndLink();
                Open.pop_back();
            }
            return;
        }
    }

    void EndLink() {
        LinkDepth = 0;
        if (LinkStart == std::string::npos)
            return;
        std::string href = Options.Link(LinkTag, LinkText);
        if (href.empty())
            return;
        Out.insert(LinkStart, "<a href=\"" + EscapeHtmlText(href) + "\">");
        Out += "</a>";
    }

    // A line of its own must not leave its elements open: they close before the break and
    // open again after it.
    void CloseShownStyles() {
        for (std::size_t i = Open.size(); i-- > 0;) {
            if (Open[i].Shown && !Open[i].Style.empty())
                Out += "</" + Open[i].Style + ">";
            Open[i].Shown = false;
        }
    }

    void Emit(unsigned long c) {
        if (!Out.empty() && PendingBreak == TBreak::Line) {
            CloseShownStyles();
            Out += LineBreakMark;
        } else if (!Out.empty() && PendingBreak == TBreak::Soft) {
            Out += "<br>";
        } else if (!Out.empty() && PendingSpace && Out.back() != LineBreakMark) {
            Out += ' ';
        }
        PendingBreak = TBreak::None;
        PendingSpace = false;
        for (TOpen& element : Open) {
            if (element.Link && LinkStart == std::string::npos)
                LinkStart = Out.size();
            if (!element.Shown && !element.Style.empty())
                Out += "<" + element.Style + ">";
            element.Shown = true;
        }
        if (c == '<')
            Out += "&lt;";
        else if (c == '>')
            Out += "&gt;";
        else if (c == '&')
            Out += "&amp;";
        else
            AppendUtf8(Out, c);
        if (LinkDepth > 0)
            AppendUtf8(LinkText, c);
    }

    const TStudyMarkupOptions& Options;
    std::string Out;
    std::vector<TOpen> Open;
    std::string SkipName;
    int SkipDepth = 0;
    TBreak PendingBreak = TBreak::None;
    bool PendingSpace = false;
    int LinkDepth = 0;
    TMarkupTag LinkTag;
    std::string LinkText;
    std::size_t LinkStart = std::string::npos;
};

} // namespace

std::string ReduceStudyMarkup(const std::string& raw, const TStudyMarkupOptions& options) {
    TStudyReducer reducer(options);
    WalkMarkup(raw, reducer, [&](const std::string& rest) { reducer.Text("&lt;" + rest); });
    return reducer.Finish();
}

std::string EscapeHtmlText(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

} // namespace versaro
