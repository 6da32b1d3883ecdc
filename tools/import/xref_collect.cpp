/*
 * Collects cross-references from SWORD Bibles and commentaries into a TXrefTable, using canonical
 * verse numbers. Each module gets a resolver built from its versification and language.
 * FindReferences scans each raw UTF-8 entry. Every place it resolves is reduced to its first verse
 * and added from the entry's source verse. Commentary entries shared by linked verses are grouped
 * into runs so that each entry counts once. The counts returned are the references the table kept,
 * not the ones found.
 */
#include "tools/import/xref_collect.h"

#include "tools/import/book_names.h"
#include "tools/import/reference_resolver.h"
#include "tools/import/reference_scan.h"
#include "tools/import/sword_library.h"

#include <swmodule.h>
#include <versekey.h>

#include <memory>

namespace versaro {
namespace {

// Reads references in the numbering of one module.
std::unique_ptr<TReferenceResolver> ResolverFor(const sword::SWModule& module) {
    // Callers confirm the key is a VerseKey before calling this.
    auto* key = dynamic_cast<const sword::VerseKey*>(module.getKey());
    return std::make_unique<TReferenceResolver>(key->getVersificationSystem(), ModuleLanguage(module));
}

// The first verse of each place; whole chapters are left out.
std::vector<TCanonicalVerse> FirstVerses(const std::vector<TPlace>& places) {
    std::vector<TCanonicalVerse> verses;
    for (const TPlace& place : places)
        if (!place.WholeChapters && place.Verse >= 1)
            verses.push_back({CanonicalBookNumber(place.Book), place.Chapter, place.Verse});
    return verses;
}

TCanonicalVerse Canonical(const sword::VerseKey& v) {
    return {CanonicalBookNumber(v.getOSISBookName()), v.getChapter(), v.getVerse()};
}

// Adds the references of an element standing at the source verse, whose OSIS reference
// is context.
std::size_t AddReference(TReferenceResolver& resolver, const TFoundReference& found,
                         const TCanonicalVerse& source, const std::string& context, TXrefTable& table) {
    // OSIS references are resolved from their osisRef target, with the written text passed as
    // well. Other references pass their Target as the text to parse. Both use the entry's own
    // reference as context.
    std::vector<TPlace> places = found.IsOsisRef ? resolver.Places(found.Target, found.Text, context)
                                                 : resolver.Places({}, found.Target, context);
    std::size_t added = 0;
    // Add answers false for refused records, such as self-references or numbers out of range, so
    // only kept records are counted.
    for (const TCanonicalVerse& target : FirstVerses(places))
        added += table.Add(source, target);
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
std::size_t AddCommentaryEntry(TReferenceResolver& resolver, const std::string& raw,
                               const sword::VerseKey& entryVerse, TXrefTable& table) {
    std::size_t added = 0;
    const std::string context = entryVerse.getOSISRef();
    for (const TFoundReference& found : FindReferences(raw)) {
        TCanonicalVerse source = Canonical(entryVerse);
        if (!found.AnnotateRef.empty()) {
            if (!NamesVerse(found.AnnotateRef))
                continue;
            std::vector<TCanonicalVerse> section =
                FirstVerses(resolver.Places(found.AnnotateRef, {}, context));
            if (section.empty())
                continue;
            source = section.front();
        }
        added += AddReference(resolver, found, source, context, table);
    }
    return added;
}

} // namespace

std::size_t CollectBibleCrossReferences(sword::SWModule& bible, TXrefTable& table) {
    auto* key = dynamic_cast<sword::VerseKey*>(bible.getKey());
    if (!key)
        return 0;
    std::unique_ptr<TReferenceResolver> resolver = ResolverFor(bible);
    // Skipping consecutive links reads an entry shared by several verses only once. The text check
    // skips entries without "crossReference" before the costlier scan.
    key->setIntros(false);
    bible.setSkipConsecutiveLinks(true);
    std::size_t added = 0;
    // popError ends the loop once increment runs past the last entry.
    for (bible.setPosition(sword::TOP); !bible.popError(); bible.increment()) {
        std::string raw = RawEntryUtf8(bible);
        if (raw.find("crossReference") == std::string::npos)
            continue;
        const std::string context = key->getOSISRef();
        // Only references inside cross-reference notes are used; other references in the Bible
        // text are ignored.
        for (const TFoundReference& found : FindReferences(raw))
            if (found.InCrossReferenceNote)
                added += AddReference(*resolver, found, Canonical(*key), context, table);
    }
    return added;
}

std::size_t CollectCommentaryReferences(sword::SWModule& commentary, TXrefTable& table) {
    auto* key = dynamic_cast<sword::VerseKey*>(commentary.getKey());
    if (!key)
        return 0;
    std::unique_ptr<TReferenceResolver> resolver = ResolverFor(commentary);
    key->setIntros(false); // book and chapter introductions belong to no verse
    // Links are not skipped here, because every verse must be visited so isLinked can grow the
    // current run.
    commentary.setSkipConsecutiveLinks(false);
    std::size_t added = 0;
    // A run of verses sharing one entry: the entry counts once, for the run's first verse.
    std::unique_ptr<sword::VerseKey> first, last;
    std::string runText;
    auto closeRun = [&]() {
        if (!first)
            return;
        // A run counts as whole-chapter when it starts at verse 1, ends at the chapter's last
        // verse, and spans more than one verse. A shared entry covering both verses of a two-verse
        // chapter is dropped. A one-verse chapter's entry is kept, because the indexes are equal.
        bool wholeChapter = first->getVerse() == 1 && last->getVerse() == last->getVerseMax() &&
                            last->getIndex() > first->getIndex();
        if (!wholeChapter)
            added += AddCommentaryEntry(*resolver, runText, *first, table);
        first.reset();
        last.reset();
    };
    for (commentary.setPosition(sword::TOP); !commentary.popError(); commentary.increment()) {
        std::string raw = RawEntryUtf8(commentary);
        // An empty entry ends the current run and starts nothing.
        if (raw.empty()) {
            closeRun();
            continue;
        }
        // The verse extends the run when it is linked to the run's last verse. Only the end moves,
        // and runText keeps the first entry's text.
        if (first && commentary.isLinked(last.get(), key)) {
            last = std::make_unique<sword::VerseKey>(*key);
            continue;
        }
        closeRun();
        // The key is copied because it moves on with every increment.
        first = std::make_unique<sword::VerseKey>(*key);
        last = std::make_unique<sword::VerseKey>(*key);
        runText = raw;
    }
    // The last run is still open when the loop ends.
    closeRun();
    return added;
}

std::vector<TXrefSourceReport> CollectCrossReferences(const TSwordLibrary& library, TXrefTable& table) {
    std::vector<TXrefSourceReport> reports;
    // Two passes put all Bibles before all commentaries. Within each pass, modules come in the
    // library's name order. Only public-domain modules that are not locked take part.
    for (bool bibles : {true, false}) {
        for (sword::SWModule* module : library.Modules()) {
            if (!IsPublicDomain(*module) || IsLocked(*module))
                continue;
            // A Bible's notes are cross-references only where it says it marks them; a
            // commentary's references are its own (Treasury of David names no filter).
            if (bibles && IsBible(*module) && HasScriptureReferences(*module))
                reports.push_back({module->getName(), CollectBibleCrossReferences(*module, table)});
            else if (!bibles && IsCommentary(*module))
                reports.push_back({module->getName(), CollectCommentaryReferences(*module, table)});
        }
    }
    return reports;
}

} // namespace versaro
