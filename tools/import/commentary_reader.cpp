// A commentary as an other book whose books and chapters are those of a Bible imported in
// the source's order: book 19 is the Psalms and chapter 23 their twenty-third, whether the
// commentary has notes there or not. A line per note, headed by a link to its verse.
#include "tools/import/commentary_reader.h"

#include "engine/nav_command.h"
#include "tools/import/bible_reader.h"
#include "tools/import/import_error.h"
#include "tools/import/import_progress.h"
#include "tools/import/reference_resolver.h"
#include "tools/import/study_entries.h"
#include "tools/import/study_links.h"
#include "tools/import/study_markup.h"
#include "tools/import/sword_library.h"

#include <swmodule.h>
#include <versekey.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace versaro {
namespace {

constexpr int BibleBooks = 66;

// A note as the module holds it.
struct TRawNote {
    std::string Book;    // OSIS name
    int Chapter = 0;     // 0: the book's introduction
    int Verse = 0;       // 0: the chapter's introduction
    std::string Context; // its OSIS reference, for references written without a book
    std::string Raw;     // markup, UTF-8
};

// A book with its names and with every chapter the versification gives it, all empty.
TBookText EmptyBook(const sword::VerseKey& key, const std::string& language) {
    TBookText book{key.getOSISBookName(), LocalBookName(key, language), BookAbbreviations(key, language), {}};
    book.Chapters.resize(static_cast<std::size_t>(std::max(key.getChapterMax(), 1)));
    return book;
}

// Calls f with a key on the first verse of each book of the versification.
template <class F> void ForEachBook(const std::string& versification, F f) {
    sword::VerseKey key;
    key.setVersificationSystem(versification.c_str());
    for (char testament = 1; testament <= 2; ++testament) {
        key.setTestament(testament);
        for (char book = 1; book <= key.getBookMax(); ++book) {
            key.setBook(book);
            key.setChapter(1);
            key.setVerse(1);
            f(key);
        }
    }
}

// The books of the commentary: the 66 at their numbers, then the others that hold notes.
class TCommentaryBooks {
public:
    TCommentaryBooks(const std::string& versification, const std::string& language) {
        Books.resize(BibleBooks);
        ForEachBook(versification, [&](const sword::VerseKey& key) {
            int number = KjvBookNumber(key.getOSISBookName());
            if (number >= 1)
                Books[number - 1] = EmptyBook(key, language);
            else
                Others.emplace(key.getOSISBookName(), EmptyBook(key, language));
        });
        // A versification without one of the 66 books still leaves its number to it.
        ForEachBook("KJV", [&](const sword::VerseKey& key) {
            int number = KjvBookNumber(key.getOSISBookName());
            if (number >= 1 && Books[number - 1].OsisName.empty())
                Books[number - 1] = EmptyBook(key, language);
        });
    }

    // The index in Books of the book of that OSIS name; a book outside the 66 joins the
    // books at its first note. Books the versification lacks are not there (-1).
    int Index(const std::string& osis) {
        int number = KjvBookNumber(osis);
        if (number >= 1)
            return number - 1;
        for (std::size_t i = BibleBooks; i < Books.size(); ++i)
            if (Books[i].OsisName == osis)
                return static_cast<int>(i);
        auto other = Others.find(osis);
        if (other == Others.end())
            return -1;
        Books.push_back(other->second);
        return static_cast<int>(Books.size() - 1);
    }

    std::vector<TBookText> Books;

private:
    std::map<std::string, TBookText> Others;
};

std::vector<TRawNote> ReadNotes(sword::SWModule& module, sword::VerseKey& key, TProgress& progress) {
    key.setIntros(true); // book and chapter introductions are notes too
    module.setSkipConsecutiveLinks(true);
    module.setPosition(sword::BOTTOM);
    const long last = key.getIndex();
    std::vector<TRawNote> notes;
    for (module.setPosition(sword::TOP); !module.popError(); module.increment()) {
        progress.Step(key.getIndex() * 7, last * 10 + 1); // reading is most of the work
        if (key.getTestament() == 0 || key.getBook() == 0)
            continue; // the module's and the testaments' headings
        std::string raw = EntryUtf8(module);
        if (!raw.empty())
            notes.push_back({key.getOSISBookName(), key.getChapter(), key.getVerse(), key.getOSISRef(), raw});
    }
    return notes;
}

// Where each note goes: its book and chapter in the layout, and its line there.
struct TNotePlace {
    int Book = -1; // index in the books
    int Chapter = 0;
    int Line = 0; // 1-based
};

class TCommentaryReader {
public:
    TCommentaryReader(sword::SWModule& module, sword::VerseKey& key, const TStudyLinks& links)
        : Module(module), Links(links),
          Language(ModuleLanguage(module).empty() ? "en" : ModuleLanguage(module)),
          Books(key.getVersificationSystem(), Language),
          Resolver(key.getVersificationSystem(), Language), OwnNames{ToLower(module.getName()),
                                                                     ToLower(ConfigEntry(module,
                                                                                         "Abbreviation"))} {}

    TStudyModule Read(sword::VerseKey& key, TProgress& progress) {
        std::vector<TRawNote> notes = ReadNotes(Module, key, progress);
        std::vector<TNotePlace> places = PlaceNotes(notes);
        TStudyMarkupOptions options;
        options.Link = [&](const TMarkupTag& tag, const std::string& text) { return LinkCommand(tag, text); };
        for (std::size_t i = 0; i < notes.size(); ++i) {
            progress.Step(static_cast<long>(7 * notes.size() + 3 * i), static_cast<long>(10 * notes.size()));
            if (places[i].Book < 0)
                continue;
            Context = notes[i].Context;
            TBookText& book = Books.Books[places[i].Book];
            book.Chapters[places[i].Chapter - 1].push_back(NoteHeading(book, notes[i]) + "<br>" +
                                                           ReduceStudyMarkup(notes[i].Raw, options));
        }
        FillChaptersWithoutNotes();
        TStudyModule result;
        result.BibleLayout = true;
        result.Books = std::move(Books.Books);
        return result;
    }

private:
    static std::string ToLower(std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    }

    // Numbers the notes that have text, chapter by chapter, before any link is written:
    // a link to a note of this commentary names its line.
    std::vector<TNotePlace> PlaceNotes(const std::vector<TRawNote>& notes) {
        std::vector<TNotePlace> places(notes.size());
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const TRawNote& note = notes[i];
            int book = Books.Index(note.Book);
            if (book < 0 || ReduceStudyMarkup(note.Raw, {}).empty())
                continue;
            std::vector<std::vector<std::string>>& chapters = Books.Books[book].Chapters;
            const int chapter = std::max(note.Chapter, 1); // a book's introduction opens its first chapter
            if (static_cast<int>(chapters.size()) < chapter)
                chapters.resize(chapter);
            std::vector<std::pair<int, int>>& lines = Lines[{book, chapter}];
            lines.emplace_back(note.Chapter >= 1 ? note.Verse : 0, static_cast<int>(lines.size()) + 1);
            places[i] = {book, chapter, static_cast<int>(lines.size())};
        }
        return places;
    }

    std::string NoteHeading(const TBookText& book, const TRawNote& note) const {
        int bibleBook = KjvBookNumber(note.Book);
        TGoCommand go{Links.Bible, {bibleBook}, false, {}};
        std::string title = book.FullName;
        if (note.Chapter >= 1) {
            title += " " + std::to_string(note.Chapter);
            go.Numbers.push_back(note.Chapter);
        }
        if (note.Chapter >= 1 && note.Verse >= 1) {
            title += ":" + std::to_string(note.Verse);
            go.Numbers.push_back(note.Verse);
        }
        return Heading(bibleBook == 0 ? std::string() : go.Text(), title);
    }

    // A reference leads to the Bible, or to a note of this commentary when it names the
    // commentary as its work ("Scofield:Ge 1:26").
    std::string LinkCommand(const TMarkupTag& tag, const std::string& text) {
        std::string attribute = tag.Attribute("osisRef");
        if (attribute.empty())
            attribute = tag.Attribute("passage");
        for (const TPlace& place : Resolver.Places(attribute, text, Context)) {
            const bool own = !place.Work.empty() && std::find(std::begin(OwnNames), std::end(OwnNames),
                                                              ToLower(place.Work)) != std::end(OwnNames);
            std::string command = own ? OwnNoteCommand(place) : BibleCommand(place, Links.Bible);
            if (!command.empty())
                return command;
        }
        return {};
    }

    // The note on the place's verse: the last note of its chapter that starts at or before
    // it; the chapter when there is none.
    std::string OwnNoteCommand(const TPlace& place) const {
        const std::string& own = Links.Own;
        int book = KjvBookNumber(place.Book);
        if (own.empty() || book < 1 || place.Chapter < 1 ||
            place.Chapter > static_cast<int>(Books.Books[book - 1].Chapters.size()))
            return {};
        auto lines = Lines.find({book - 1, place.Chapter});
        int line = 0;
        if (lines != Lines.end())
            for (const auto& [verse, number] : lines->second)
                if (verse <= place.Verse)
                    line = number;
        return line > 0 && place.Verse >= 1 ? GoVerse(own, book, place.Chapter, line)
                                            : GoChapter(own, book, place.Chapter);
    }

    void FillChaptersWithoutNotes() {
        for (TBookText& book : Books.Books) {
            int bibleBook = KjvBookNumber(book.OsisName);
            for (std::size_t c = 0; c < book.Chapters.size(); ++c) {
                if (!book.Chapters[c].empty())
                    continue;
                const int chapter = static_cast<int>(c + 1);
                std::string target =
                    bibleBook == 0 ? std::string() : GoChapter(Links.Bible, bibleBook, chapter);
                book.Chapters[c].push_back(Heading(target, book.FullName + " " + std::to_string(chapter)) +
                                           "<br>No notes on this chapter.");
            }
        }
    }

    sword::SWModule& Module;
    const TStudyLinks& Links;
    std::string Language;
    TCommentaryBooks Books;
    TReferenceResolver Resolver;
    std::string OwnNames[2]; // the commentary's name and abbreviation, in lower case
    std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> Lines; // (book, chapter): verse, line
    std::string Context; // the OSIS reference of the note being reduced
};

} // namespace

TStudyModule ReadCommentary(sword::SWModule& module, const TStudyLinks& links, TProgress& progress) {
    auto* key = dynamic_cast<sword::VerseKey*>(module.getKey());
    if (!key)
        throw TImportError(std::string(module.getName()) + " is not keyed by verse", TFailure::Unsupported);
    TCommentaryReader reader(module, *key, links);
    return reader.Read(*key, progress);
}

} // namespace versaro
