#include "platform/page_bounds.h"

#include "platform/html_tokens.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace versaro {
namespace {

constexpr std::string_view BreakPlace = "&#8203;";
// "&" and a name or number of at most this many characters, then ";".
constexpr std::size_t MaxEntityLength = 10;

bool IsEntityCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '#';
}

// Elements that have no content and no closing tag.
bool IsVoid(std::string_view name) {
    static constexpr std::array<std::string_view, 18> names{
        "br",    "img", "hr",    "meta",   "link",  "input", "area",     "base",   "col",
        "param", "wbr", "embed", "source", "track", "frame", "basefont", "keygen", "isindex"};
    return OneOf(name, names);
}

// An element that the opening of another ends, as browsers read unclosed markup: the ones
// it ends, and those it does not reach past.
struct TEnding {
    std::string_view Opening;
    std::array<std::string_view, 3> Ends;
    std::array<std::string_view, 4> Within;
};
constexpr std::array<TEnding, 10> Endings{{
    {"li", {"li"}, {"ul", "ol", "menu", "dir"}},
    {"dt", {"dt", "dd"}, {"dl"}},
    {"dd", {"dt", "dd"}, {"dl"}},
    {"td", {"td", "th"}, {"tr", "table"}},
    {"th", {"td", "th"}, {"tr", "table"}},
    {"tr", {"tr"}, {"table", "thead", "tbody", "tfoot"}},
    {"thead", {"thead", "tbody", "tfoot"}, {"table"}},
    {"tbody", {"thead", "tbody", "tfoot"}, {"table"}},
    {"tfoot", {"thead", "tbody", "tfoot"}, {"table"}},
    {"option", {"option"}, {"select"}},
}};

// A paragraph cannot hold a block: it ends where one begins.
constexpr TEnding BlockEnding{"", {"p"}, {"td", "th", "li", "blockquote"}};

// Elements whose text is no flowing text of a block: a block cut inside one would show.
bool IsUncut(std::string_view name) {
    static constexpr std::array<std::string_view, 7> names{"title",  "textarea", "select", "option",
                                                           "script", "style",    "xmp"};
    return OneOf(name, names);
}

// A block that, closed and opened again, shows as it did: no spacing, no bullet, no cell.
bool IsReopenable(const THtmlTag& tag) {
    if (tag.Name != "div" && tag.Name != "center")
        return false;
    for (const THtmlAttribute& attribute : tag.Attributes) {
        if (attribute.Name == "align" || attribute.Name == "dir" || attribute.Name == "lang")
            continue;
        if (attribute.Name != "style")
            return false; // an id or class may give it spacing
        const std::string style = AsciiLower(attribute.Value);
        for (std::string_view spacing : {"margin", "padding", "indent", "border"})
            if (style.find(spacing) != std::string::npos)
                return false;
    }
    return true;
}

class TPageBounder {
public:
    explicit TPageBounder(const std::string& page) : Page(page), Tokens(page) {}
    std::string Run();

private:
    struct TOpen {
        std::string Name;
        bool Kept;            // its tag is in the page; false: dropped for its depth
        std::string_view Tag; // as the page writes it
    };
    // An element whose tag stays, with what a cut needs to know of it.
    struct TKept {
        std::size_t At;       // in Stack
        bool Reopenable;      // a plain block (IsReopenable)
        bool Uncut;           // IsUncut
        std::size_t CutBytes; // closing and opening again it and every element kept before it
    };
    // How the block the text is in would be cut: at Block in Kept, writing Cost bytes of tags.
    struct TCut {
        bool Possible = false;
        std::size_t Block = 0;
        std::size_t Cost = 0;
    };

    void Tag(const THtmlToken& token);
    void Open(const THtmlToken& token);
    void Close(const THtmlToken& token);
    // Writes a tag the page keeps.
    void Keep(const std::string& name, std::string_view tag);
    void Drop();
    void Text(std::string_view text);
    void End(const TEnding& ending);
    // The index of the last open element of one of names, or -1.
    long LastOf(const std::array<std::string_view, 3>& names) const;
    long LastOf(const std::array<std::string_view, 4>& names) const;
    long LastOf(std::string_view name) const;
    void PopTo(std::size_t size);
    void PushKept(const THtmlTag& parsed, std::string_view tag);
    void PopKept();
    // Before a word: the block is cut in two when its text has run long.
    void BeforeWord();
    TCut CutHere() const;
    void Cut(const TCut& cut);

    const std::string& Page;
    THtmlTokenizer Tokens;
    std::string Out;
    std::vector<TOpen> Stack;
    std::unordered_map<std::string, std::vector<std::size_t>> ByName; // indices in Stack
    std::vector<TKept> Kept;
    std::vector<std::size_t> KeptBlocks; // indices in Kept of the blocks
    std::size_t UncutOpen = 0;
    std::size_t WordLength = 0;
    std::size_t ParagraphLength = 0; // characters of text since a block began or ended
    bool AfterBlank = false;         // the text before is a blank or a place to break
    bool InEntity = false;           // after "&" and a few letters, digits or "#"
    std::size_t EntityLength = 0;
};

std::string TPageBounder::Run() {
    Out.reserve(Page.size() + Page.size() / 64);
    THtmlToken token;
    while (Tokens.Next(token)) {
        const std::string_view text = std::string_view(Page).substr(token.Begin, token.End - token.Begin);
        if (token.Kind == THtmlTokenKind::Tag)
            Tag(token);
        else if (token.Kind == THtmlTokenKind::Text)
            Text(text);
        else
            Out += text;
    }
    return std::move(Out);
}

void TPageBounder::Tag(const THtmlToken& token) {
    if (token.Tag.Closing)
        Close(token);
    else
        Open(token);
}

void TPageBounder::Open(const THtmlToken& token) {
    const std::string& name = token.Tag.Name;
    const std::string_view tag = std::string_view(Page).substr(token.Begin, token.End - token.Begin);
    if (IsVoid(name) || (tag.size() >= 2 && tag[tag.size() - 2] == '/')) {
        Keep(name, tag);
        return;
    }
    for (const TEnding& ending : Endings)
        if (ending.Opening == name)
            End(ending);
    if (IsBlockElement(name))
        End(BlockEnding);
    // What a script or style element holds is no markup to Qt only while its tag stays.
    const bool kept = Kept.size() < MaxNesting || name == "script" || name == "style";
    ByName[name].push_back(Stack.size());
    Stack.push_back({name, kept, tag});
    if (kept) {
        PushKept(token.Tag, tag);
        Keep(name, tag);
    } else {
        Drop();
    }
}

void TPageBounder::Close(const THtmlToken& token) {
    const long at = LastOf(token.Tag.Name);
    const std::string_view tag = std::string_view(Page).substr(token.Begin, token.End - token.Begin);
    if (at < 0) {
        Keep(token.Tag.Name, tag); // a stray closing tag, as it is
        return;
    }
    const bool kept = Stack[static_cast<std::size_t>(at)].Kept;
    PopTo(static_cast<std::size_t>(at));
    if (kept)
        Keep(token.Tag.Name, tag);
    else
        Drop();
}

void TPageBounder::Keep(const std::string& name, std::string_view tag) {
    Out += tag;
    // A line ends at a break and at a block: no word runs on across them. A block dropped for
    // its depth ends nothing, its text runs on in the element around it.
    if (name == "br" || IsBlockElement(name))
        WordLength = 0;
    // A break is a line within its block: only a block ends one.
    if (IsBlockElement(name))
        ParagraphLength = 0;
}

// The text before a dropped tag must not run into the text after it to make a tag: "<" and
// "</" are kept apart from it by an empty comment.
void TPageBounder::Drop() {
    const std::string_view out = Out;
    if (out.ends_with('<') || out.ends_with("</"))
        Out += "<!---->";
}

void TPageBounder::End(const TEnding& ending) {
    const long ended = LastOf(ending.Ends);
    if (ended >= 0 && ended > LastOf(ending.Within))
        PopTo(static_cast<std::size_t>(ended));
}

long TPageBounder::LastOf(std::string_view name) const {
    const auto found = ByName.find(std::string(name));
    return found == ByName.end() || found->second.empty() ? -1 : static_cast<long>(found->second.back());
}

long TPageBounder::LastOf(const std::array<std::string_view, 3>& names) const {
    long last = -1;
    for (std::string_view name : names)
        if (!name.empty())
            last = std::max(last, LastOf(name));
    return last;
}

long TPageBounder::LastOf(const std::array<std::string_view, 4>& names) const {
    long last = -1;
    for (std::string_view name : names)
        if (!name.empty())
            last = std::max(last, LastOf(name));
    return last;
}

void TPageBounder::PopTo(std::size_t size) {
    while (Stack.size() > size) {
        ByName[Stack.back().Name].pop_back();
        if (Stack.back().Kept)
            PopKept();
        Stack.pop_back();
    }
}

void TPageBounder::PushKept(const THtmlTag& parsed, std::string_view tag) {
    const std::size_t before = Kept.empty() ? 0 : Kept.back().CutBytes;
    const bool uncut = IsUncut(parsed.Name);
    if (IsBlockElement(parsed.Name))
        KeptBlocks.push_back(Kept.size());
    UncutOpen += uncut ? 1 : 0;
    Kept.push_back(
        {Stack.size() - 1, IsReopenable(parsed), uncut, before + tag.size() + parsed.Name.size() + 3});
}

void TPageBounder::PopKept() {
    if (!KeptBlocks.empty() && KeptBlocks.back() == Kept.size() - 1)
        KeptBlocks.pop_back();
    UncutOpen -= Kept.back().Uncut ? 1 : 0;
    Kept.pop_back();
}

void TPageBounder::BeforeWord() {
    if (ParagraphLength < MaxParagraphLength)
        return;
    const TCut cut = CutHere();
    // Many or long tags to open again cut less often: the page grows at most twofold.
    if (cut.Possible && ParagraphLength >= MaxParagraphLength + cut.Cost) {
        Cut(cut);
        ParagraphLength = 0;
    }
}

TPageBounder::TCut TPageBounder::CutHere() const {
    if (UncutOpen > 0 || KeptBlocks.empty() || !Kept[KeptBlocks.back()].Reopenable)
        return {}; // and text outside any block
    const std::size_t block = KeptBlocks.back();
    const std::size_t before = block == 0 ? 0 : Kept[block - 1].CutBytes;
    return {true, block, Kept.back().CutBytes - before};
}

void TPageBounder::Cut(const TCut& cut) {
    for (std::size_t i = Kept.size(); i-- > cut.Block;)
        Out.append("</").append(Stack[Kept[i].At].Name).append(">");
    for (std::size_t i = cut.Block; i < Kept.size(); ++i)
        Out += Stack[Kept[i].At].Tag;
}

void TPageBounder::Text(std::string_view text) {
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
        if (!blank && AfterBlank)
            BeforeWord();
        Out += c;
        ++ParagraphLength;
        AfterBlank = blank;
        if (blank) {
            WordLength = 0;
            InEntity = false;
            continue;
        }
        // A break place inside a character reference ("&amp;", "&#1073;") would spoil it.
        if (c == '&') {
            InEntity = true;
            EntityLength = 0;
        } else if (InEntity && (c == ';' || ++EntityLength > MaxEntityLength || !IsEntityCharacter(c))) {
            InEntity = false;
        }
        if (++WordLength >= MaxWordLength && !InEntity) {
            Out += BreakPlace;
            WordLength = 0;
            AfterBlank = true;
        }
    }
}

} // namespace

std::string BoundPage(const std::string& html) {
    return TPageBounder(html).Run();
}

} // namespace versaro
