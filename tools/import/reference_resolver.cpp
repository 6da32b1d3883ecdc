/*
 * Resolves Bible references, given as an OSIS attribute or as plain text, to places checked
 * against a SWORD versification, using libsword's VerseKey parser. The constructor sets up one
 * parser for a versification and language and collects the lower-case long book names, both
 * untranslated and translated. ParseText turns free text into places whose first verse exists, and
 * ParseAttribute handles OSIS ids and text references that may carry a work prefix. Places decides
 * between the attribute and the text, and BookNamedBy uses the collected names to choose a
 * different book when the abbreviation could fit more than one.
 */
#include "tools/import/reference_resolver.h"

#include "engine/string_procs.h"

#include <listkey.h>
#include <localemgr.h>
#include <swlocale.h>
#include <versekey.h>
#include <versificationmgr.h>

#include <algorithm>
#include <cctype>

namespace versaro {
namespace {

std::string Trimmed(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // find_last_not_of cannot fail here, since find_first_not_of already found a non-blank.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsWordCharacter(char c) {
    // Any byte with the high bit set counts as part of a word, so a UTF-8 letter never acts as a
    // word boundary.
    return std::isalnum(static_cast<unsigned char>(c)) || (c & 0x80) != 0;
}

// The word occurs in the text on its own, not as part of a longer word.
bool HasWholeWord(const std::string& text, const std::string& word) {
    // Searching again from at + 1 finds every occurrence. For "john" in "johnjohn john", the first
    // two fail the boundary test and the third succeeds.
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        bool before = at == 0 || !IsWordCharacter(text[at - 1]);
        std::size_t end = at + word.size();
        if (before && (end == text.size() || !IsWordCharacter(text[end])))
            return true;
    }
    return false;
}

// The book written at the start of a reference ("jud 6:24" gives "jud"; "1jo 3:2" "1jo").
std::string LeadingAbbreviation(const std::string& reference) {
    std::string ref = Trimmed(reference);
    // When the reference has no separator, substr(0, npos) keeps the whole text, so "gen" gives
    // "gen".
    return AsciiLowerCase(ref.substr(0, ref.find_first_of(" .:")));
}

const sword::VersificationMgr::System* SystemOf(const sword::VerseKey& key) {
    return sword::VersificationMgr::getSystemVersificationMgr()->getVersificationSystem(
        key.getVersificationSystem());
}

// The book of that OSIS name in the versification, or null. libsword numbers the books
// from 1 in getBookNumberByOSISName and from 0 in getBook.
const sword::VersificationMgr::Book* BookOf(const sword::VersificationMgr::System* system,
                                            const std::string& osisBook) {
    // A null system gives -1 and therefore a null book, so callers only need to test the book.
    int number = system ? system->getBookNumberByOSISName(osisBook.c_str()) : -1;
    return number >= 1 ? system->getBook(number - 1) : nullptr;
}

} // namespace

TReferenceResolver::TReferenceResolver(const std::string& versification, const std::string& language)
    : Parser(std::make_unique<sword::VerseKey>()) {
    Parser->setVersificationSystem(versification.c_str());
    Parser->setLocale(language.empty() ? "en" : language.c_str());
    // Out-of-range numbers stay as written, so that they can be refused instead of being
    // carried into the next chapter or book.
    Parser->setAutoNormalize(false);
    const sword::VersificationMgr::System* system = SystemOf(*Parser);
    // When no locale is found for the language, only the untranslated long names are listed.
    sword::SWLocale* locale = sword::LocaleMgr::getSystemLocaleMgr()->getLocale(language.c_str());
    for (int b = 0; system && b < system->getBookCount(); ++b) {
        const sword::VersificationMgr::Book* book = system->getBook(b);
        // A book can appear twice in BookNames. BookNamedBy takes the first match in versification
        // order.
        BookNames.emplace_back(book->getOSISName(), AsciiLowerCase(book->getLongName()));
        if (locale)
            BookNames.emplace_back(book->getOSISName(),
                                   AsciiLowerCase(locale->translate(book->getLongName())));
    }
}

TReferenceResolver::~TReferenceResolver() = default;

int TReferenceResolver::ChapterCount(const std::string& osisBook) const {
    const sword::VersificationMgr::System* system = SystemOf(*Parser);
    const sword::VersificationMgr::Book* book = BookOf(system, osisBook);
    return book ? book->getChapterMax() : 0;
}

bool TReferenceResolver::Exists(const TPlace& place) const {
    const sword::VersificationMgr::System* system = SystemOf(*Parser);
    const sword::VersificationMgr::Book* book = BookOf(system, place.Book);
    // Verse 0 is allowed. The chapter is range-checked first, so getVerseMax is only asked about a
    // chapter the book has.
    return book && place.Chapter >= 1 && place.Chapter <= book->getChapterMax() && place.Verse >= 0 &&
           place.Verse <= book->getVerseMax(place.Chapter);
}

TReferenceResolver::TParsed TReferenceResolver::ParseText(const std::string& text,
                                                          const std::string& context) {
    TParsed parsed;
    // Non-breaking spaces become blanks first, so the parser and the trimming treat them as
    // separators.
    const std::string clean = Trimmed(NoBreakSpacesAsBlanks(text));
    sword::ListKey list;
    // Empty or blank text skips the parser, which leaves an empty list and AllExist false.
    if (!clean.empty())
        list = Parser->parseVerseList(clean.c_str(), context.c_str(), true, true);
    parsed.AllExist = list.getCount() > 0;
    for (int i = 0; i < list.getCount(); ++i) {
        auto* element = dynamic_cast<sword::VerseKey*>(list.getElement(i));
        if (!element)
            continue;
        // A range carries bounds; a single verse serves as its own lower and upper end.
        sword::VerseKey lower = element->isBoundSet() ? element->getLowerBound() : *element;
        sword::VerseKey upper = element->isBoundSet() ? element->getUpperBound() : *element;
        TPlace place{{}, lower.getOSISBookName(), lower.getChapter(), lower.getVerse(), 0, false};
        // A place whose first verse is not in the versification is dropped and clears AllExist.
        if (lower.getTestament() < 1 || lower.getBook() < 1 || !Exists(place)) {
            parsed.AllExist = false;
            continue;
        }
        TPlace last{{}, upper.getOSISBookName(), upper.getChapter(), upper.getVerse(), 0, false};
        // If the upper end does not exist, the place stays as the single lower verse.
        if (Exists(last)) {
            // EndVerse is set only for a range inside one chapter. For example, Gen 1:3-2:4 keeps
            // only Gen 1:3, with WholeChapters false.
            if (last.Book == place.Book && last.Chapter == place.Chapter && last.Verse > place.Verse)
                place.EndVerse = last.Verse;
            // "Gen 1" or "Gen 29-31": the reference belongs to chapters, not to a verse.
            place.WholeChapters =
                place.Verse == 1 && last.Verse == upper.getVerseMax() && upper.getIndex() > lower.getIndex();
        }
        parsed.Places.push_back(place);
    }
    return parsed;
}

TReferenceResolver::TParsed TReferenceResolver::ParseAttribute(const std::string& attribute,
                                                               const std::string& text,
                                                               const std::string& context) {
    TParsed parsed;
    for (const std::string& part : SplitReferenceList(NoBreakSpacesAsBlanks(attribute))) {
        TPlace place;
        // An OSIS id is checked directly, without the text parser; an id naming no existing place
        // is dropped and clears AllExist.
        if (ParseOsisId(part, place)) {
            if (Exists(place))
                parsed.Places.push_back(place);
            else
                parsed.AllExist = false;
            continue;
        }
        auto [work, reference] = SplitWorkPrefix(part);
        TParsed read = ParseText(reference, context);
        // An abbreviation that fits two books is read as the one the text names.
        const std::string abbreviation = LeadingAbbreviation(reference);
        // Only the first place's book is compared. For example, "jud 6:24" parsed as Jude, with
        // "judges 6:24" in the text, names Judg, so "Judg 6:24" is parsed instead.
        const std::string named =
            read.Places.empty() ? std::string() : BookNamedBy(text, abbreviation, read.Places[0].Book);
        if (!named.empty()) {
            // The part after the abbreviation is kept as written and appended to the OSIS name.
            TParsed renamed = ParseText(named + Trimmed(reference).substr(abbreviation.size()), context);
            if (!renamed.Places.empty())
                read = renamed;
        }
        // AllExist turns false as soon as any part has a place that does not exist.
        parsed.AllExist = parsed.AllExist && read.AllExist;
        for (TPlace& found : read.Places) {
            found.Work = work;
            parsed.Places.push_back(found);
        }
    }
    return parsed;
}

std::string TReferenceResolver::BookNamedBy(const std::string& text, const std::string& abbreviation,
                                            const std::string& otherThan) const {
    if (abbreviation.size() < 2)
        return {}; // one letter fits too many books to say anything
    const std::string lowerText = AsciiLowerCase(NoBreakSpacesAsBlanks(text));
    // rfind(abbreviation, 0) == 0 tests that the name begins with the abbreviation.
    for (const auto& [osis, name] : BookNames)
        if (osis != otherThan && name.rfind(abbreviation, 0) == 0 && HasWholeWord(lowerText, name))
            return osis;
    return {};
}

std::vector<TPlace> TReferenceResolver::Places(const std::string& attribute, const std::string& text,
                                               const std::string& context) {
    if (Trimmed(attribute).empty())
        return ParseText(text, context).Places;
    TParsed fromAttribute = ParseAttribute(attribute, text, context);
    // Only when some part of the attribute fails is the visible text tried. If the text yields
    // places, they replace all of the attribute's places and take the attribute's work prefix.
    if (!fromAttribute.AllExist) {
        TParsed fromText = ParseText(text, context);
        if (!fromText.Places.empty()) {
            const std::string work = SplitWorkPrefix(Trimmed(attribute)).first;
            for (TPlace& place : fromText.Places)
                place.Work = work;
            return fromText.Places;
        }
    }
    // Otherwise the attribute's existing places are returned, which may be none.
    return fromAttribute.Places;
}

} // namespace versaro
