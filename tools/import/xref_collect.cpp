#include "tools/import/xref_collect.h"

#include "tools/import/book_names.h"
#include "tools/import/reference_scan.h"
#include "tools/import/sword_library.h"

#include <listkey.h>
#include <swmodule.h>
#include <versekey.h>

#include <cctype>
#include <memory>

namespace versaro {
namespace {

// Parses references with libsword in the numbering of one module.
class TReferenceParser {
public:
    explicit TReferenceParser(const sword::SWModule& module) {
        auto* key = dynamic_cast<const sword::VerseKey*>(module.getKey());
        Parser.setVersificationSystem(key->getVersificationSystem());
        Parser.setLocale(ModuleLanguage(module).c_str());
        // Out-of-range numbers stay as written, so they can be refused instead of being
        // carried into the next chapter or book.
        Parser.setAutoNormalize(false);
    }

    // The first verse of each reference in the text; whole chapters and references to no
    // existing verse are left out.
    std::vector<sword::VerseKey> FirstVerses(const std::string& text, const std::string& context) {
        std::vector<sword::VerseKey> verses;
        sword::ListKey list = Parser.parseVerseList(text.c_str(), context.c_str(), true, true);
        for (int i = 0; i < list.getCount(); ++i) {
            auto* element = dynamic_cast<sword::VerseKey*>(list.getElement(i));
            if (!element)
                continue;
            sword::VerseKey lower = element->isBoundSet() ? element->getLowerBound() : *element;
            sword::VerseKey upper = element->isBoundSet() ? element->getUpperBound() : *element;
            if (!Exists(lower) || WholeChapters(lower, upper))
                continue;
            verses.push_back(lower);
        }
        return verses;
    }

private:
    static bool Exists(const sword::VerseKey& v) {
        return v.getTestament() >= 1 && v.getBook() >= 1 && v.getChapter() >= 1 &&
               v.getChapter() <= v.getChapterMax() && v.getVerse() >= 1 && v.getVerse() <= v.getVerseMax();
    }

    // "Gen 1" or "Gen 29-31": the reference belongs to chapters, not to a verse.
    static bool WholeChapters(const sword::VerseKey& lower, const sword::VerseKey& upper) {
        if (!Exists(upper) || lower.getVerse() != 1 || upper.getVerse() != upper.getVerseMax())
            return false;
        return upper.getIndex() > lower.getIndex();
    }

    sword::VerseKey Parser;
};

TCanonicalVerse Canonical(const sword::VerseKey& v) {
    return {CanonicalBookNumber(v.getOSISBookName()), v.getChapter(), v.getVerse()};
}

// "Scofield:Ge 1:26" names the note of a work at a verse: the verse is the reference.
std::string WithoutWorkPrefix(const std::string& ref) {
    std::size_t colon = ref.find(':');
    if (colon == std::string::npos)
        return ref;
    for (std::size_t i = 0; i < colon; ++i)
        if (!std::isalpha(static_cast<unsigned char>(ref[i])))
            return ref;
    return ref.substr(colon + 1);
}

// "Gen.1.5 Gen.1.14" or "lu 17:26-29 lu 17:32": one text per reference, so that a range
// is never read across into the next one. A new reference starts at a word that begins
// with a book name ("lu", "1jo", "Gen.1.5").
std::vector<std::string> SplitOsisRefList(const std::string& list) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at < list.size()) {
        std::size_t end = list.find(' ', at);
        if (end == std::string::npos)
            end = list.size();
        std::string word = list.substr(at, end - at);
        at = end + 1;
        if (word.empty())
            continue;
        std::size_t digits = 0;
        while (digits < word.size() && std::isdigit(static_cast<unsigned char>(word[digits])))
            ++digits;
        bool startsBook = digits < word.size() && std::isalpha(static_cast<unsigned char>(word[digits]));
        if (startsBook || parts.empty())
            parts.push_back(WithoutWorkPrefix(word));
        else
            parts.back() += " " + word;
    }
    return parts;
}

std::size_t AddReference(TReferenceParser& parser, const TFoundReference& found,
                         const sword::VerseKey& source, TXrefTable& table) {
    std::vector<std::string> texts =
        found.IsOsisRef ? SplitOsisRefList(found.Target) : std::vector<std::string>{found.Target};
    std::size_t added = 0;
    for (const std::string& text : texts)
        for (const sword::VerseKey& target : parser.FirstVerses(text, source.getOSISRef()))
            added += table.Add(Canonical(source), Canonical(target));
    return added;
}

// A section's annotateRef names a verse ("Gen.1.3", "Gen.1.3-Gen.1.5"), not a chapter.
bool NamesVerse(const std::string& annotateRef) {
    std::string first = annotateRef.substr(0, annotateRef.find_first_of("- "));
    std::size_t colon = first.find(':');
    if (colon != std::string::npos)
        first = first.substr(colon + 1); // a work prefix "Bible:"
    std::size_t dots = 0;
    for (char c : first)
        dots += c == '.';
    return dots >= 2;
}

// The references of one commentary entry, its first verse being entryVerse.
std::size_t AddCommentaryEntry(TReferenceParser& parser, const std::string& raw,
                               const sword::VerseKey& entryVerse, TXrefTable& table) {
    std::size_t added = 0;
    for (const TFoundReference& found : FindReferences(raw)) {
        sword::VerseKey source = entryVerse;
        if (!found.AnnotateRef.empty()) {
            if (!NamesVerse(found.AnnotateRef))
                continue;
            std::vector<sword::VerseKey> section =
                parser.FirstVerses(found.AnnotateRef, entryVerse.getOSISRef());
            if (section.empty())
                continue;
            source = section.front();
        }
        added += AddReference(parser, found, source, table);
    }
    return added;
}

} // namespace

std::size_t CollectBibleCrossReferences(sword::SWModule& bible, TXrefTable& table) {
    auto* key = dynamic_cast<sword::VerseKey*>(bible.getKey());
    if (!key)
        return 0;
    TReferenceParser parser(bible);
    key->setIntros(false);
    bible.setSkipConsecutiveLinks(true);
    std::size_t added = 0;
    for (bible.setPosition(sword::TOP); !bible.popError(); bible.increment()) {
        std::string raw = RawEntryUtf8(bible);
        if (raw.find("crossReference") == std::string::npos)
            continue;
        sword::VerseKey source(*key);
        for (const TFoundReference& found : FindReferences(raw))
            if (found.InCrossReferenceNote)
                added += AddReference(parser, found, source, table);
    }
    return added;
}

std::size_t CollectCommentaryReferences(sword::SWModule& commentary, TXrefTable& table) {
    auto* key = dynamic_cast<sword::VerseKey*>(commentary.getKey());
    if (!key)
        return 0;
    TReferenceParser parser(commentary);
    key->setIntros(false); // book and chapter introductions belong to no verse
    commentary.setSkipConsecutiveLinks(false);
    std::size_t added = 0;
    // A run of verses sharing one entry: the entry counts once, for the run's first verse.
    std::unique_ptr<sword::VerseKey> first, last;
    std::string runText;
    auto closeRun = [&]() {
        if (!first)
            return;
        bool wholeChapter = first->getVerse() == 1 && last->getVerse() == last->getVerseMax() &&
                            last->getIndex() > first->getIndex();
        if (!wholeChapter)
            added += AddCommentaryEntry(parser, runText, *first, table);
        first.reset();
        last.reset();
    };
    for (commentary.setPosition(sword::TOP); !commentary.popError(); commentary.increment()) {
        std::string raw = RawEntryUtf8(commentary);
        if (raw.empty()) {
            closeRun();
            continue;
        }
        if (first && commentary.isLinked(last.get(), key)) {
            last = std::make_unique<sword::VerseKey>(*key);
            continue;
        }
        closeRun();
        first = std::make_unique<sword::VerseKey>(*key);
        last = std::make_unique<sword::VerseKey>(*key);
        runText = raw;
    }
    closeRun();
    return added;
}

std::vector<TXrefSourceReport> CollectCrossReferences(const TSwordLibrary& library, TXrefTable& table) {
    std::vector<TXrefSourceReport> reports;
    for (bool bibles : {true, false}) {
        for (sword::SWModule* module : library.Modules()) {
            if (!IsPublicDomain(*module) || !HasScriptureReferences(*module))
                continue;
            if (bibles && IsBible(*module))
                reports.push_back({module->getName(), CollectBibleCrossReferences(*module, table)});
            else if (!bibles && IsCommentary(*module))
                reports.push_back({module->getName(), CollectCommentaryReferences(*module, table)});
        }
    }
    return reports;
}

} // namespace versaro
