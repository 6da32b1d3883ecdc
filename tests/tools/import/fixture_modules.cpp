/*
 * Builds the OSIS documents and raw entry texts of small test modules and hands them to
 * CachedSwordLibrary, returning the folder it gives. Each public accessor builds its library once,
 * in a function-local static, and returns the same string on later calls. Book, Chapter, Verse,
 * Section and Ref wrap text in OSIS elements, so each book function reads like the document it
 * makes.
 */
#include "tests/tools/import/fixture_modules.h"

namespace versaro {
namespace {

// Each book ends with a newline; the code is inserted unescaped into the attribute, so it must
// hold no quote.
std::string Book(const std::string& osis, const std::string& chapters) {
    return "<div type=\"book\" osisID=\"" + osis + "\">" + chapters + "</div>\n";
}

// The osisID has the form Book.Chapter, as in Gen.1; verses bring their own newlines.
std::string Chapter(const std::string& osisId, const std::string& content) {
    return "<chapter osisID=\"" + osisId + "\">" + content + "</chapter>";
}

// Verse osisIDs are Book.Chapter.Verse, as in Gen.1.1; markup in text goes in as it stands.
std::string Verse(const std::string& osisId, const std::string& text) {
    return "<verse osisID=\"" + osisId + "\">" + text + "</verse>\n";
}

// The texts are written for these tests; they only have the shape of Bible verses.
std::string FixtureBooks() {
    // 1800 copies of the five-character "word " make a 9000-character verse, stored as Rev.1.2.
    std::string longVerse;
    for (int i = 0; i < 1800; ++i)
        longVerse += "word ";
    // Genesis carries the markup cases: lemma-tagged words, an added transChange, a footnote
    // holding a reference, poetry lines and escaped entities. Gen.1.3 is left out, so the verse
    // numbers skip. Psalms sets a canonical title and an editors' heading around its verses, and
    // Matthew has a cross-reference note.
    return Book("Gen",
                Chapter("Gen.1",
                        Verse("Gen.1.1",
                              "<w lemma=\"strong:H7225\" morph=\"x-test:1\">At</w> the start the maker "
                              "<transChange type=\"added\">truly</transChange> formed the sky"
                              "<note placement=\"foot\">Or: <reference osisRef=\"Rev.1.1\">the heights"
                              "</reference>.</note>and the land.") +
                            Verse("Gen.1.2", "<lg><l level=\"1\">The sea lay still,</l>"
                                             "<l level=\"2\">the wind was waiting.</l></lg>") +
                            Verse("Gen.1.4", "Four&lt;five, salt&amp;pepper, café, ω.")) +
                    Chapter("Gen.2", Verse("Gen.2.1", "The work was done."))) +
           Book("Ps",
                Chapter("Ps.3", "<title type=\"psalm\" canonical=\"true\">A song of the tester.</title>" +
                                    Verse("Ps.3.1", "Help me, for many rise.") +
                                    "<title type=\"section\">A heading of the editors</title>" +
                                    Verse("Ps.3.2", "Many say <q who=\"x\">no help</q>."))) +
           Book("Matt",
                Chapter("Matt.1",
                        Verse("Matt.1.1", "The record of the family."
                                          "<note type=\"crossReference\"><reference type=\"annotateRef\">"
                                          "1:1</reference><reference osisRef=\"Gen.1.1\">Gen 1:1"
                                          "</reference>; <reference>Ps 3:2</reference></note>") +
                            Verse("Matt.1.2", "The family grew."))) +
           Book("John", Chapter("John.3", Verse("John.3.16", "For the maker cared for the world."))) +
           Book("Rom", Chapter("Rom.1", Verse("Rom.1.1", "A letter from a servant."))) +
           Book("1Cor", Chapter("1Cor.1", Verse("1Cor.1.1", "A letter to a city."))) +
           Book("Jas", Chapter("Jas.1", Verse("Jas.1.1", "A letter to the scattered."))) +
           Book("Rev",
                Chapter("Rev.1", Verse("Rev.1.1", "A vision was shown.") + Verse("Rev.1.2", longVerse)));
}

// Spanish text with accented letters, an added word and a cross-reference written with a Spanish
// abbreviation.
std::string SpanishBooks() {
    return Book("Gen", Chapter("Gen.1",
                               Verse("Gen.1.1", "Al comienzo el hacedor formó el cielo, "
                                                "<transChange type=\"added\">y</transChange> la tierra."))) +
           Book("Matt",
                Chapter("Matt.1",
                        Verse("Matt.1.1", "El registro de la familia, año uno."
                                          "<note type=\"crossReference\"><reference osisRef=\"Gen.1.1\">"
                                          "Gn 1:1</reference></note>"))) +
           Book("John", Chapter("John.3", Verse("John.3.16", "Porque el hacedor cuidó del mundo."))) +
           Book("1Cor", Chapter("1Cor.1", Verse("1Cor.1.1", "Una carta a una ciudad.")));
}

// Cyrillic text, with one Greek letter in Genesis, for a module whose language is ru.
std::string CyrillicBooks() {
    return Book("Gen", Chapter("Gen.1", Verse("Gen.1.1", "В начале было небо и земля, ω."))) +
           Book("Matt", Chapter("Matt.1", Verse("Matt.1.1", "Запись о семье."))) +
           Book("Rom", Chapter("Rom.1", Verse("Rom.1.1", "Письмо слуги.")));
}

// Tob, which gets canonical number 0 in the book-name tests, stands between canonical books.
std::string DeuterocanonBooks() {
    return Book("Gen", Chapter("Gen.1", Verse("Gen.1.1", "At the start."))) +
           Book("Tob", Chapter("Tob.1", Verse("Tob.1.1", "The story of a traveller."))) +
           Book("Matt", Chapter("Matt.1", Verse("Matt.1.1", "The record of the family.")));
}

// A module with New Testament books only.
std::string NewTestamentBooks() {
    return Book("Matt", Chapter("Matt.1", Verse("Matt.1.1", "The record of the family."))) +
           Book("Rom", Chapter("Rom.1", Verse("Rom.1.1", "A letter from a servant.")));
}

// A commentary entry; annotateRef names the verse or chapter the text is about.
std::string Section(const std::string& annotateRef, const std::string& text) {
    return "<div type=\"section\" annotateType=\"commentary\" annotateRef=\"" + annotateRef + "\">" + text +
           "</div>\n";
}

// Each reference ends in a comma and blank, so several can be joined in one section.
std::string Ref(const std::string& osisRef) {
    return "<reference osisRef=\"" + osisRef + "\">see</reference>, ";
}

// The Gen 1:1 note gathers reference shapes. It has plain verses, a range, the same verse twice
// and a chapter the fixture lacks. It also has a whole chapter, a range followed by another verse,
// a reference to this module itself, a free-text osisRef and a reference with no osisRef. Gen.2 is
// a note on a whole chapter.
std::string CommentaryBooks() {
    return Book("Gen",
                Chapter("Gen.1",
                        Section("Gen.1.1", Ref("Rom.1.1") + Ref("Matt.1.1-Matt.1.2") + Ref("Gen.1.1") +
                                               Ref("Rom.1.1") + Ref("Jas.1.1") + Ref("Matt.99.1") +
                                               Ref("Ps.3") + Ref("Luke.17.26-Luke.17.29 Luke.17.32") +
                                               Ref("TinyNotes:Rev.1.1") +
                                               "<reference osisRef=\"jud 6:24\">Judges 6:24</reference>, "
                                               "<reference>John 3:16</reference>.")) +
                    Chapter("Gen.2", Section("Gen.2", "About the whole chapter: " + Ref("Ps.8.3")))) +
           Book("Ps", Chapter("Ps.3", Section("Ps.3.1", Ref("Rev.1.1")))) +
           Book("Matt", Chapter("Matt.1", Section("Matt.1.1", Ref("Gen.1.1") + Ref("Rom.1.1"))));
}

// A public-domain commentary whose configuration names no Scripref filter.
std::string PlainCommentaryBooks() {
    // One note with one reference, on a verse that is also in the Fixture Bible.
    return Book("Ps", Chapter("Ps.3", Section("Ps.3.2", Ref("Jas.1.1"))));
}

// Public-domain license plus the OSISScripref filter, shared by two modules.
const char* const PublicDomain = "DistributionLicense=Public Domain\nGlobalOptionFilter=OSISScripref\n";

} // namespace

const std::string& FixtureLibrary() {
    static const std::string folder = CachedSwordLibrary({
        {"Fixture", OsisDocument("Fixture", "en", FixtureBooks()),
         std::string("Lang=en\nDescription=Fixture Bible\nAbbreviation=FXB\n") + PublicDomain},
        {"Espanol", OsisDocument("Espanol", "es", SpanishBooks()),
         "Lang=es\nDescription=Biblia de prueba\nAbbreviation=BDP\nCopyright=Copyright 2024 Nobody\n"
         "GlobalOptionFilter=OSISScripref\n"},
        {"Kirill", OsisDocument("Kirill", "ru", CyrillicBooks()),
         "Lang=ru\nDescription=Тестовая Библия\nAbbreviation=ТБ\n"},
        {"Deutero", OsisDocument("Deutero", "en", DeuterocanonBooks()),
         "Lang=en\nDescription=Deuterocanon Fixture\n", "NRSVA"},
        {"NewOnly", OsisDocument("NewOnly", "en", NewTestamentBooks()),
         "Lang=en\nDescription=New Testament Fixture\n"},
        {"TinyNotes", OsisDocument("TinyNotes", "en", CommentaryBooks()),
         std::string("Lang=en\nDescription=Tiny Notes\n") + PublicDomain, "KJV", true},
        {"PlainNotes", OsisDocument("PlainNotes", "en", PlainCommentaryBooks()),
         "Lang=en\nDescription=Plain Notes\nDistributionLicense=Public Domain\n", "KJV", true},
    });
    // The same static string each call; it lives until the program ends.
    return folder;
}

} // namespace versaro

namespace versaro {
namespace {

// Builds the same commentary div as Section.
std::string StudySection(const std::string& annotateRef, const std::string& text) {
    return "<div type=\"section\" annotateType=\"commentary\" annotateRef=\"" + annotateRef + "\">" + text +
           "</div>\n";
}

// Notes written for these tests, on verses far apart: Genesis 2 has none.
std::string ScatteredNotes() {
    // Notes sit on Gen 1:1, 1:5 and 3:15, Judg 1:1 and 16:1, and Rom 8:28. The Rom 8:28 note
    // refers to Genesis notes of this module, by its name and by SN. Two of those targets, Gen 1:3
    // and 2:1, hold no note.
    return "<div type=\"book\" osisID=\"Gen\">"
           "<chapter osisID=\"Gen.1\">" +
           StudySection("Gen.1.1", "<hi type=\"bold\">the start</hi> The first note.") +
           StudySection("Gen.1.5",
                        "A note on the day, compare <reference osisRef=\"Rom.8.28\">Ro 8:28</reference>.") +
           "</chapter><chapter osisID=\"Gen.3\">" + StudySection("Gen.3.15", "A note on the seed.") +
           "</chapter></div>\n<div type=\"book\" osisID=\"Judg\"><chapter osisID=\"Judg.1\">" +
           // "jud" is Jude to libsword: the text names the book meant.
           StudySection("Judg.1.1", "<reference osisRef=\"jud 1\">Read first chapter of Judges</reference>, "
                                    "<reference osisRef=\"jud 6:24\">Judges 6:24</reference>, "
                                    "<reference osisRef=\"jud 1:3\">Jude 1:3</reference>.") +
           "</chapter><chapter osisID=\"Judg.16\">" +
           StudySection("Judg.16.1", "Compare <reference osisRef=\"jud 16:28\"> 16:28</reference>, not "
                                     "<reference osisRef=\"Is 4:23\">Is 4:23</reference>.") +
           "</chapter></div>\n<div type=\"book\" osisID=\"Rom\"><chapter osisID=\"Rom.8\">" +
           StudySection("Rom.8.28",
                        "A note on good, see <reference osisRef=\"Gen.1.1-Gen.1.5\">Ge 1:1-5</reference>. "
                        // Notes of this commentary, named as Scofield names its own; a no-break space
                        // stands between book and chapter.
                        "See ScatterNotes \"<reference osisRef=\"ScatterNotes:Ge "
                        "1:5\">Genesis\u00a01:5</reference>\", "
                        "<reference osisRef=\"ScatterNotes:Ge 1:3\">Genesis\u00a01:3</reference>, "
                        "<reference osisRef=\"ScatterNotes:Ge 2:1\">Genesis\u00a02:1</reference>, "
                        "<reference osisRef=\"SN:Ge 3:15\">Genesis\u00a03:15</reference>.") +
           "</chapter></div>\n";
}

// Entries under five-digit $$$ keys. Entry 1 links to 2 and to 0175, and entry 2 links to 4; 0175
// and 3 are not keys here.
std::string GreekEntries() {
    return "$$$00001\n<entryFree n=\"1\"><orth>ἀγάπη</orth> <orth type=\"writing\">A)GA/PH</orth> "
           "<orth rend=\"bold\" type=\"trans\">agápē</orth><lb/><def>love, from <ref "
           "target=\"TinyGreek:2\">G2</ref>"
           " and <ref target=\"TinyGreek:0175\">H0175</ref>; charity.</def></entryFree>\n"
           "$$$00002\n<entryFree n=\"2\"><orth>λόγος</orth><lb/><def>word; see <ref target=\"TinyGreek:4\">G4"
           "</ref>.</def></entryFree>\n"
           "$$$00004\n<entryFree n=\"4\"><orth>ῥῆμα</orth><lb/><def>saying.</def></entryFree>\n";
}

// Entry 1 links to entry 2 by target, and entry 2 to a Bible verse by osisRef.
std::string HebrewEntries() {
    return "$$$00001\n<entryFree n=\"1\"><orth>אָב</orth><lb/><def>father; see <ref target=\"TinyHebrew:2\">H2"
           "</ref>.</def></entryFree>\n"
           "$$$00002\n<entryFree n=\"2\"><orth>אֱלֹהִים</orth><lb/><def>God (see <ref "
           "osisRef=\"Gen.1.1\">Gen 1:1</ref>).</def></entryFree>\n";
}

// Keys come out of alphabetical order, BETA before ALPHA. ALPHA links to BETA and to a verse
// range, and ALMS links to ALPHA and to SIN, which has two entries.
std::string TopicEntries() {
    return "$$$BETA\n<entryFree n=\"BETA\"><def><lb/>→ Second letter<lb/>2. A second "
           "meaning</def></entryFree>\n"
           "$$$ALPHA\n<entryFree n=\"ALPHA\"><def><lb/>→ First letter <ref osisRef=\"Rom.8.28-Rom.8.30\">Ro "
           "8:28-30"
           "</ref><lb/>→ See <ref target=\"TinyTopics:BETA\">BETA</ref></def></entryFree>\n"
           "$$$ALMS\n<entryFree n=\"ALMS\"><def><lb/>→ Giving <ref osisRef=\"Matt.6.1\">Mt 6:1</ref>"
           "<lb/>→ See <ref target=\"TinyTopics:ALPHA\">ALPHA</ref>"
           "<lb/>→ See <ref target=\"TinyTopics:SIN\">SIN</ref></def></entryFree>\n"
           // Two entries of one key, as Nave's has them: a place, then the doctrine.
           "$$$SIN\n<entryFree n=\"SIN\"><def><lb/>1. Desert of, a wilderness</def></entryFree>\n"
           "$$$SIN\n<entryFree n=\"SIN\"><def><lb/>→ Its nature and its cure, at length "
           "<ref osisRef=\"Rom.6.23\">Ro 6:23</ref></def></entryFree>\n";
}

} // namespace

const std::string& StudyLibrary() {
    // The three dictionaries take raw $$$ entry text instead of an OSIS document and set the last
    // flag; Feature lines mark the Greek and Hebrew ones.
    static const std::string folder = CachedSwordLibrary({
        {"ScatterNotes", OsisDocument("ScatterNotes", "en", ScatteredNotes()),
         "Lang=en\nDescription=Scattered Notes\nAbbreviation=SN\nDistributionLicense=Public Domain\n", "KJV",
         true},
        {"TinyGreek", GreekEntries(), "Lang=en\nDescription=Tiny Greek Dictionary\nFeature=GreekDef\n", "KJV",
         false, true},
        {"TinyHebrew", HebrewEntries(), "Lang=en\nDescription=Tiny Hebrew Dictionary\nFeature=HebrewDef\n",
         "KJV", false, true},
        {"TinyTopics", TopicEntries(), "Lang=en\nDescription=Tiny Topics\n", "KJV", false, true},
    });
    return folder;
}

} // namespace versaro

namespace versaro {
namespace {

// Raw entries keyed by verse reference, imported with the zText driver.
std::string LittleBibleEntries() {
    return "$$$Gen 1:1\nAt the start the sky was made.\n$$$Gen 1:2\nThe sea lay still.\n"
           "$$$John 3:16\nFor the maker cared for the world.\n";
}

// Verse-keyed notes, one holding an OSIS reference, imported with the zCom4 driver.
std::string MixedUpNotesEntries() {
    return "$$$Gen 1:1\nA note on the start, see <reference osisRef=\"John.3.16\">John 3:16</reference>.\n"
           "$$$Ps 23:1\nA note on the shepherd.\n";
}

// Two entries; OMEGA links to ALPHA by target.
std::string LittleDictionaryEntries() {
    return "$$$ALPHA\n<entryFree n=\"ALPHA\"><def>The first letter.</def></entryFree>\n"
           "$$$OMEGA\n<entryFree n=\"OMEGA\"><def>The last letter, see <ref "
           "target=\"LittleDictionary:ALPHA\">"
           "ALPHA</ref>.</def></entryFree>\n";
}

// A one-verse document at Gen 1:1, for modules that differ only in their other fields.
std::string OneVerse(const std::string& work, const std::string& text) {
    return OsisDocument(
        work, "en",
        "<div type=\"book\" osisID=\"Gen\"><chapter osisID=\"Gen.1\"><verse osisID=\"Gen.1.1\">" + text +
            "</verse></chapter></div>");
}

} // namespace

const std::string& EveryKindLibrary() {
    // Designated initializers set only the fields each module needs: an import driver, a lexicon
    // flag, a cipher key or files left unwritten. Others have an empty verse, or are a general
    // book keyed by slash paths.
    static const std::string folder = CachedSwordLibrary({
        {.Name = "LittleBible",
         .Osis = LittleBibleEntries(),
         .ConfLines = "Lang=en\nDescription=Little Bible\n",
         .ImpDriver = "zText"},
        {.Name = "MixedUpNotes",
         .Osis = MixedUpNotesEntries(),
         .ConfLines = "Lang=en\nDescription=Notes under a wrong driver\n",
         .ImpDriver = "zCom4"},
        {.Name = "LittleDictionary",
         .Osis = LittleDictionaryEntries(),
         .ConfLines = "Lang=grc\nDescription=Little Dictionary\n",
         .Lexicon = true},
        {.Name = "Locked",
         .Osis = OneVerse("Locked", "A text under a key."),
         .ConfLines = "Lang=en\nDescription=Locked Bible\n",
         .CipherKey = "secret"},
        {.Name = "LostFiles",
         .Osis = OneVerse("LostFiles", "Never written."),
         .ConfLines = "Lang=en\nDescription=Lost Files\n",
         .DataMissing = true},
        {.Name = "Blank", .Osis = OneVerse("Blank", ""), .ConfLines = "Lang=en\nDescription=Blank Bible\n"},
        {.Name = "Stories",
         .Osis = "$$$/Preface\nA preface.\n$$$/Chapter One\nThe first story.\n",
         .ConfLines = "Lang=en\nDescription=Stories\n",
         .GeneralBook = true},
    });
    return folder;
}

const std::string& SlowLibrary() {
    // An immediately invoked lambda builds the entry text inside the static's one-time
    // initialization.
    static const std::string folder = [] {
        std::string entries;
        std::string words;
        // 14 copies of a 54-character phrase give each body 756 characters.
        for (int i = 0; i < 14; ++i)
            words += "many words of a long entry that takes a while to read ";
        for (int i = 1; i <= 3000; ++i) {
            // Adding 100000 and dropping the first digit pads to five digits: i = 7 gives 100007,
            // then 00007, so the keys sort as text in number order.
            std::string key = std::to_string(100000 + i).substr(1);
            entries += "$$$W" + key + "\n<entryFree><def>" + words + key + "</def></entryFree>\n";
        }
        // 3000 entries, each body ending in its own key, so no two bodies are equal.
        return CachedSwordLibrary({{.Name = "ManyEntries",
                                    .Osis = entries,
                                    .ConfLines = "Lang=en\nDescription=Many Entries\n",
                                    .Lexicon = true}});
    }();
    return folder;
}

namespace {

// Lemma-tagged words, one of them carrying two lemmas. Others sit in a footnote, a psalm title and
// an added transChange.
std::string NumberedBooks() {
    return Book("Gen", Chapter("Gen.1", Verse("Gen.1.1", "<w lemma=\"strong:H7225\">At the start</w> "
                                                         "<w lemma=\"strong:H0430\">the maker</w> "
                                                         "<w lemma=\"strong:H0853 strong:H01254\" "
                                                         "morph=\"x-test:1\">formed</w> the sky"
                                                         "<note placement=\"foot\">Or: "
                                                         "<w lemma=\"strong:H8064\">heights</w></note>."))) +
           Book("Ps",
                Chapter("Ps.3", "<title type=\"psalm\" canonical=\"true\">A <w "
                                "lemma=\"strong:H04210\">song</w> of the tester.</title>" +
                                    Verse("Ps.3.1", "<w lemma=\"strong:H03068\">Maker</w>, many rise."))) +
           Book("John", Chapter("John.3", Verse("John.3.16",
                                                "For <w lemma=\"strong:G2316\">the maker</w> so "
                                                "<w lemma=\"strong:G0025\">cared</w> for "
                                                "<w lemma=\"strong:G2889\">the world</w>, that "
                                                "<transChange type=\"added\"><w lemma=\"strong:G2076\">it</w>"
                                                "</transChange> <w lemma=\"strong:G2198\">lives</w>."))) +
           Book("1John", Chapter("1John.4", Verse("1John.4.8", "<w lemma=\"strong:G2316\">The maker</w> is "
                                                               "<w lemma=\"strong:G0026\">care</w>.")));
}

} // namespace

const std::string& NumberedLibrary() {
    // The Feature and GlobalOptionFilter lines turn on the Strong's and footnote options for this
    // Bible.
    static const std::string folder = CachedSwordLibrary({
        {"Numbered", OsisDocument("Numbered", "en", NumberedBooks()),
         "Lang=en\nDescription=Numbered Bible\nFeature=StrongsNumbers\nGlobalOptionFilter=OSISStrongs\n"
         "GlobalOptionFilter=OSISFootnotes\nDistributionLicense=Public Domain\n"},
    });
    return folder;
}

} // namespace versaro
