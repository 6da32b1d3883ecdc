/*
 * Reduces commentary and dictionary markup to text with <b>, <i>, <br>, links and LineBreakMark
 * between lines of their own. WalkMarkup feeds tags and text to a TStudyReducer, which keeps a
 * stack of open elements whose style tags are written only before the first character inside them,
 * so empty elements leave nothing. Breaks and blanks wait until the next character, the strongest
 * pending break winning, so none leads or trails. Dropped elements are skipped with all their
 * content, and a reference element becomes a link when Options.Link gives an href for its text;
 * Finish closes what is still open.
 */
#include "tools/import/study_markup.h"

#include "engine/string_procs.h"
#include "tools/import/html_text.h"

#include "platform/utf8.h"

#include <initializer_list>
#include <vector>

namespace versaro {
namespace {

// Ordered by strength: AskBreak keeps the larger value.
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
    // Asked on opening and on closing tags alike; pending breaks merge, so "</p><p>" gives one
    // <br>.
    if (IsOneOf(tag.Name, {"p", "div", "l", "lg", "item", "list", "row", "table", "title", "br"}))
        return TBreak::Soft;
    return TBreak::None;
}

// The HTML element a source element is shown as: "b", "i" or none.
std::string StyleOf(const TMarkupTag& tag) {
    // An orth with any type is not bold.
    if (tag.Name == "title" || (tag.Name == "orth" && tag.Attribute("type").empty()))
        return "b";
    if (tag.Name == "transChange" || tag.Name == "emph")
        return "i";
    // rend is read before type, and the first match wins.
    for (const char* attribute : {"rend", "type"}) {
        std::string value = tag.Attribute(attribute);
        if (value == "bold")
            return "b";
        if (value == "italic")
            return "i";
    }
    return {};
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
        // A self-closing element adds nothing beyond the break it asked for.
        if (tag.SelfClosing)
            return;
        if (IsDropped(tag)) {
            SkipName = tag.Name;
            SkipDepth = 1;
            return;
        }
        TOpen element{tag.Name, StyleOf(tag), false, false};
        // Nested references raise LinkDepth but never become links; the depth returns to 0 only
        // when the outer one closes, in EndLink.
        if ((tag.Name == "reference" || tag.Name == "ref") && Options.Link && LinkDepth++ == 0) {
            element.Link = true;
            LinkTag = tag;
            LinkText.clear();
            // npos until the first character inside, so the link starts after any pending break or
            // blank.
            LinkStart = std::string::npos;
        }
        Open.push_back(element);
    }

    void Text(const std::string& text) {
        if (!SkipName.empty())
            return;
        for (std::size_t i = 0; i < text.size();) {
            std::size_t length = 1;
            char32_t c = HtmlCharacterAt(text, i, length);
            i += length;
            // A run of white space becomes one pending blank, while LinkText gets a blank for each
            // character.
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
        // Unclosed elements still get their closing style tags and links.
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
        // Only tags of the skipped name count, so a note inside a note keeps the outer one skipped
        // until its own closing tag.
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
        // The nearest open element of that name closes together with everything opened after it; a
        // closing tag with no match changes nothing.
        for (std::size_t i = Open.size(); i-- > 0;) {
            if (Open[i].Name != name)
                continue;
            while (Open.size() > i) {
                const TOpen& top = Open.back();
                // A closing style tag is written only when its opening one was.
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
        // A reference with no character inside gets no link.
        if (LinkStart == std::string::npos)
            return;
        std::string href = Options.Link(LinkTag, LinkText);
        if (href.empty())
            return;
        // The anchor goes where the reference's first character began, before the style tags
        // written for it.
        Out.insert(LinkStart, "<a href=\"" + EscapeHtmlText(href) + "\">");
        Out += "</a>";
    }

    // A line of its own must not leave its elements open: they close before the break and
    // open again after it.
    void CloseShownStyles() {
        for (std::size_t i = Open.size(); i-- > 0;) {
            if (Open[i].Shown && !Open[i].Style.empty())
                Out += "</" + Open[i].Style + ">";
            // Shown goes false so that Emit opens the styles again after the mark.
            Open[i].Shown = false;
        }
    }

    void Emit(char32_t c) {
        // Breaks and blanks are written only after earlier output, never at the very start.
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
        // Styles open from the outermost element inward; LinkStart is taken at the first character
        // of a link.
        for (TOpen& element : Open) {
            if (element.Link && LinkStart == std::string::npos)
                LinkStart = Out.size();
            if (!element.Shown && !element.Style.empty())
                Out += "<" + element.Style + ">";
            element.Shown = true;
        }
        AppendHtmlCharacter(Out, c);
        if (LinkDepth > 0)
            AppendUtf8(LinkText, c);
    }

    const TStudyMarkupOptions& Options;
    std::string Out;
    std::vector<TOpen> Open;
    // Empty when not skipping; SkipDepth counts the nesting of elements with this name.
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
    // The rest after an unclosed "<" is kept as text, beginning with an escaped "<".
    WalkMarkup(raw, reducer, [&](const std::string& rest) { reducer.Text("&lt;" + rest); });
    return reducer.Finish();
}

} // namespace versaro
