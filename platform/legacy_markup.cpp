#include "platform/legacy_markup.h"

#include "platform/html_tokens.h"
#include "platform/page_bounds.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>

namespace versaro {
namespace {

constexpr size_t NoRun = std::string::npos;
// More open inline elements than this are left alone: closing and opening them
// again at every line would make the page grow with the square of its length.
constexpr size_t MaxReopened = 12;
// What Qt gives a paragraph below it; a paragraph whose last lines sit in our own
// blocks must keep it.
constexpr std::string_view ParagraphBottom = " style=\"margin-bottom:12px\"";

// Blocks inside which our own <div> lines keep the look of <BR> lines.
bool HoldsLines(const std::string& name) {
    return name == "p" || name == "div" || name == "center";
}

bool IsColourAttribute(const std::string& name) {
    static constexpr std::array<std::string_view, 6> names{"color", "bgcolor", "text",
                                                           "link",  "vlink",   "alink"};
    return OneOf(name, names);
}

bool IsHexColour(const std::string& value) {
    return value.size() == 6 && std::all_of(value.begin(), value.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

// Fixes what Qt reads differently; true when the tag changed.
bool FixAttributes(THtmlTag& tag) {
    bool changed = false;
    for (auto& a : tag.Attributes)
        if (IsColourAttribute(a.Name) && IsHexColour(a.Value)) {
            a.Value = "#" + a.Value;
            changed = true;
        }
    if (tag.Name == "font" && tag.Has("name")) {
        if (!tag.Has("face"))
            tag.Set("face", tag.Value("name"));
        tag.Remove("name");
        changed = true;
    }
    return changed;
}

class TMarkupTranslator {
public:
    explicit TMarkupTranslator(const std::string& page) : Page(page), Tokens(page) {}
    TViewerPage Run();

private:
    struct TInline {
        std::string Name;
        std::string OpenTag;
        size_t Depth; // number of blocks open when it was opened
    };
    struct TBlock {
        std::string Name;
        size_t LastRunDiv = NoRun; // our last <div> when it is the block's last child
    };

    void Token(const THtmlToken& token);
    void Text(const THtmlToken& token);
    void Tag(const THtmlToken& token);
    void InlineTag(const THtmlToken& token);
    void Anchor(const THtmlToken& token);
    void LineBreak(const THtmlToken& token);
    void BlockStart(const THtmlTag& tag, const std::string& text);
    void BlockEnd(const THtmlTag& tag, const std::string& text);
    void PopBlocksTo(size_t size);
    void CloseInline(const std::string& name);

    void PushInline(TInline element);
    void DropInlinesFrom(size_t index);
    // Index of the last open element of that name, or NoRun.
    size_t LastOpen(const std::string& name) const;
    // Index of the first inline element opened inside the innermost block.
    size_t FirstHere() const;

    bool RunsPossible() const;
    size_t OpenHere() const;
    void CloseInlines();
    void ReopenInlines();
    void Content();
    void StartRun();
    void EndRun(bool reopen = true);
    bool ContentFollows() const;
    std::string Patched() const;

    const std::string& Page;
    THtmlTokenizer Tokens;
    TViewerPage Result;
    std::string& Out = Result.Html;
    // Ordered by Depth: an element opened in a block is gone once the block ends.
    std::vector<TInline> Inlines;
    // For each name, the indices in Inlines of its open elements, in order.
    std::unordered_map<std::string, std::vector<size_t>> OpenByName;
    std::vector<TBlock> Blocks;
    std::vector<size_t> BottomMargins;
    bool InRun = false;
    bool RunHasContent = false;
    size_t RunDiv = NoRun;
    bool TitleOpen = false;
    // The offset of the token that last decided ContentFollows: the same answer holds from
    // anywhere before it, so a run of anchors is looked through once, not once per anchor.
    mutable size_t FollowsDecidedAt = 0;
    mutable bool FollowsKnown = false;
    mutable bool Follows = false;
};

TViewerPage TMarkupTranslator::Run() {
    Out.reserve(Page.size() + Page.size() / 4);
    THtmlToken token;
    while (Tokens.Next(token))
        Token(token);
    if (TitleOpen)
        Out += "</title>";
    EndRun(false);
    PopBlocksTo(0);
    Out = BoundPage(Patched());
    return std::move(Result);
}

void TMarkupTranslator::Token(const THtmlToken& token) {
    if (TitleOpen && token.Kind == THtmlTokenKind::Tag) {
        TitleOpen = false;
        if (token.Tag.Name != "title" || !token.Tag.Closing)
            Out += "</title>";
    }
    switch (token.Kind) {
    case THtmlTokenKind::Text:
        Text(token);
        break;
    case THtmlTokenKind::Tag:
        Tag(token);
        break;
    case THtmlTokenKind::Markup:
        Out.append(Page, token.Begin, token.End - token.Begin);
        break;
    }
}

void TMarkupTranslator::Text(const THtmlToken& token) {
    std::string_view text = std::string_view(Page).substr(token.Begin, token.End - token.Begin);
    if (!TitleOpen) {
        // Blanks between blocks show nothing, and Qt would hang them on the block before.
        if (IsBlankText(text) && !InRun && RunsPossible())
            return;
        if (!IsBlankText(text)) {
            Content();
            RunHasContent = true;
        }
    }
    Out += text;
}

void TMarkupTranslator::Tag(const THtmlToken& token) {
    const THtmlTag& tag = token.Tag;
    if (tag.Name == "br")
        return LineBreak(token);
    if (tag.Name == "a" && !tag.Closing)
        return Anchor(token);
    if (IsInlineElement(tag.Name))
        return InlineTag(token);
    THtmlTag fixed = tag;
    const std::string text =
        FixAttributes(fixed) ? fixed.Text() : Page.substr(token.Begin, token.End - token.Begin);
    if (tag.Name == "img") {
        Content();
        RunHasContent = true;
    } else if (tag.Name == "title" && !tag.Closing) {
        TitleOpen = true;
    } else if (IsBlockElement(tag.Name)) {
        return tag.Closing ? BlockEnd(tag, text) : BlockStart(tag, text);
    } else if (tag.Closing && (tag.Name == "body" || tag.Name == "html")) {
        EndRun(false);
    }
    Out += text;
}

void TMarkupTranslator::InlineTag(const THtmlToken& token) {
    if (token.Tag.Closing)
        return CloseInline(token.Tag.Name);
    THtmlTag fixed = token.Tag;
    std::string text =
        FixAttributes(fixed) ? fixed.Text() : Page.substr(token.Begin, token.End - token.Begin);
    Content();
    Out += text;
    PushInline({fixed.Name, std::move(text), Blocks.size()});
}

void TMarkupTranslator::PushInline(TInline element) {
    OpenByName[element.Name].push_back(Inlines.size());
    Inlines.push_back(std::move(element));
}

void TMarkupTranslator::DropInlinesFrom(size_t index) {
    while (Inlines.size() > index) {
        OpenByName[Inlines.back().Name].pop_back();
        Inlines.pop_back();
    }
}

size_t TMarkupTranslator::LastOpen(const std::string& name) const {
    auto it = OpenByName.find(name);
    return it == OpenByName.end() || it->second.empty() ? NoRun : it->second.back();
}

size_t TMarkupTranslator::FirstHere() const {
    auto it = std::partition_point(Inlines.begin(), Inlines.end(),
                                   [&](const auto& i) { return i.Depth < Blocks.size(); });
    return static_cast<size_t>(std::distance(Inlines.begin(), it));
}

void TMarkupTranslator::Anchor(const THtmlToken& token) {
    const THtmlTag& tag = token.Tag;
    if (tag.Has("name"))
        Result.Anchors.push_back({tag.Value("name"), token.End});
    if (tag.Has("href")) {
        // A link starting inside an unclosed link ends that one, as browsers do.
        const size_t link = LastOpen("a");
        if (link != NoRun && link >= FirstHere())
            CloseInline("a");
        return InlineTag(token);
    }
    // A bare name marks a place; closed at once it cannot swallow what follows.
    if (!tag.Has("name"))
        return;
    if (ContentFollows())
        Content();
    Out += THtmlTag{"a", false, {{"name", tag.Value("name")}}}.Text() + "</a>";
}

void TMarkupTranslator::CloseInline(const std::string& name) {
    const size_t index = LastOpen(name);
    // A close without its open tag (such as that of a bare anchor) is dropped, as Qt would.
    if (index == NoRun)
        return;
    const size_t depth = Inlines[index].Depth;
    // Like Qt's reader, closing an element opened outside the open blocks ends those blocks.
    if (depth < Blocks.size()) {
        EndRun();
        PopBlocksTo(depth);
    }
    DropInlinesFrom(index);
    Out += "</" + name + ">";
}

void TMarkupTranslator::LineBreak(const THtmlToken& token) {
    Content();
    if (InRun && RunHasContent && OpenHere() <= MaxReopened && ContentFollows()) {
        CloseInlines();
        Out += "</div>";
        RunDiv = Out.size();
        Out += "<div>";
        ReopenInlines();
        RunHasContent = false;
        return;
    }
    Out.append(Page, token.Begin, token.End - token.Begin);
}

void TMarkupTranslator::BlockStart(const THtmlTag& tag, const std::string& text) {
    EndRun();
    // Elements that cannot hold themselves end the open one, as Qt's reader does.
    static constexpr std::array<std::string_view, 6> selfClosing{"p", "li", "dt", "dd", "td", "th"};
    if (!Blocks.empty() && Blocks.back().Name == tag.Name && OneOf(tag.Name, selfClosing))
        PopBlocksTo(Blocks.size() - 1);
    if (!Blocks.empty())
        Blocks.back().LastRunDiv = NoRun;
    Out += text;
    if (tag.Name != "hr")
        Blocks.push_back({tag.Name});
}

void TMarkupTranslator::BlockEnd(const THtmlTag& tag, const std::string& text) {
    EndRun();
    auto it = std::find_if(Blocks.rbegin(), Blocks.rend(), [&](const auto& b) { return b.Name == tag.Name; });
    if (it != Blocks.rend())
        PopBlocksTo(static_cast<size_t>(std::distance(it, Blocks.rend())) - 1);
    Out += text;
}

void TMarkupTranslator::PopBlocksTo(size_t size) {
    while (Blocks.size() > size) {
        if (Blocks.back().Name == "p" && Blocks.back().LastRunDiv != NoRun)
            BottomMargins.push_back(Blocks.back().LastRunDiv + 4); // just after "<div"
        Blocks.pop_back();
        size_t keep = Inlines.size();
        while (keep > 0 && Inlines[keep - 1].Depth > Blocks.size())
            --keep;
        DropInlinesFrom(keep);
    }
}

bool TMarkupTranslator::RunsPossible() const {
    return (Blocks.empty() || HoldsLines(Blocks.back().Name)) && OpenHere() <= MaxReopened;
}

size_t TMarkupTranslator::OpenHere() const {
    return Inlines.size() - FirstHere();
}

void TMarkupTranslator::CloseInlines() {
    const size_t first = FirstHere();
    for (size_t i = Inlines.size(); i > first; --i)
        Out += "</" + Inlines[i - 1].Name + ">";
}

void TMarkupTranslator::ReopenInlines() {
    for (size_t i = FirstHere(); i < Inlines.size(); ++i)
        Out += Inlines[i].OpenTag;
}

void TMarkupTranslator::Content() {
    if (!InRun && RunsPossible())
        StartRun();
}

void TMarkupTranslator::StartRun() {
    CloseInlines();
    RunDiv = Out.size();
    Out += "<div>";
    ReopenInlines();
    InRun = true;
    RunHasContent = false;
}

void TMarkupTranslator::EndRun(bool reopen) {
    if (!InRun)
        return;
    CloseInlines();
    Out += "</div>";
    if (reopen)
        ReopenInlines();
    InRun = false;
    if (!Blocks.empty())
        Blocks.back().LastRunDiv = RunDiv;
}

// True when the next thing shown is text or a picture, not another break or a block.
bool TMarkupTranslator::ContentFollows() const {
    if (FollowsKnown && Tokens.Offset() <= FollowsDecidedAt)
        return Follows;
    THtmlTokenizer ahead = Tokens;
    THtmlToken token;
    FollowsKnown = true;
    Follows = false;
    FollowsDecidedAt = Page.size();
    while (ahead.Next(token)) {
        if (token.Kind == THtmlTokenKind::Markup)
            continue;
        if (token.Kind == THtmlTokenKind::Text &&
            IsBlankText(std::string_view(Page).substr(token.Begin, token.End - token.Begin)))
            continue;
        if (token.Kind == THtmlTokenKind::Tag && token.Tag.Name != "img" && IsInlineElement(token.Tag.Name))
            continue;
        FollowsDecidedAt = token.Begin;
        Follows = token.Kind == THtmlTokenKind::Text || token.Tag.Name == "img";
        break;
    }
    return Follows;
}

std::string TMarkupTranslator::Patched() const {
    if (BottomMargins.empty())
        return Out;
    std::vector<size_t> at = BottomMargins;
    std::sort(at.begin(), at.end());
    std::string result;
    result.reserve(Out.size() + at.size() * ParagraphBottom.size());
    size_t from = 0;
    for (size_t p : at) {
        result.append(Out, from, p - from);
        result += ParagraphBottom;
        from = p;
    }
    result.append(Out, from, std::string::npos);
    return result;
}

} // namespace

TViewerPage TranslateLegacyMarkup(const std::string& page) {
    return TMarkupTranslator(page).Run();
}

} // namespace versaro
