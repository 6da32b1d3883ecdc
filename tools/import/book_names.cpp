/*
 * Maps OSIS book names to their canonical numbers and testaments, and supplies each book's
 * abbreviations in English or Spanish. Numbers and testaments come from a position search in the
 * 66-name canonical array. Abbreviations come from a table of blank-separated strings that
 * SplitBlanks turns into words. ShortNameList expands such words into every form a reader may
 * type: spaced and dotted forms, the one-word full name, and accent-free copies. Nothing here
 * holds mutable state, so the functions can be called in any order.
 */
#include "tools/import/book_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

namespace versaro {
namespace {

// Canonical order: the Old Testament, then the New Testament with James to Jude after Acts.
constexpr std::array<std::string_view, 66> CanonicalBooks = {
    "Gen",  "Exod", "Lev",  "Num",    "Deut",   "Josh",  "Judg", "Ruth",  "1Sam", "2Sam",  "1Kgs",
    "2Kgs", "1Chr", "2Chr", "Ezra",   "Neh",    "Esth",  "Job",  "Ps",    "Prov", "Eccl",  "Song",
    "Isa",  "Jer",  "Lam",  "Ezek",   "Dan",    "Hos",   "Joel", "Amos",  "Obad", "Jonah", "Mic",
    "Nah",  "Hab",  "Zeph", "Hag",    "Zech",   "Mal",   "Matt", "Mark",  "Luke", "John",  "Acts",
    "Jas",  "1Pet", "2Pet", "1John",  "2John",  "3John", "Jude", "Rom",   "1Cor", "2Cor",  "Gal",
    "Eph",  "Phil", "Col",  "1Thess", "2Thess", "1Tim",  "2Tim", "Titus", "Phlm", "Heb",   "Rev",
};

// One row per book: its OSIS name and two blank-separated lists. An empty Spanish list makes
// CommonAbbreviations fall back to the English one for "es".
struct TAbbreviations {
    std::string_view Osis;
    std::string_view English;
    std::string_view Spanish;
};

// Blank-separated, preferred first. Books without a Spanish list use the English one.
constexpr TAbbreviations AbbreviationTable[] = {
    {"Gen", "Gen Ge Gn", "Gn Gén Gen"},
    {"Exod", "Ex Exo Exod", "Éx Ex Éxo Exo"},
    {"Lev", "Lev Le Lv", "Lv Lev"},
    {"Num", "Num Nu Nm Nb", "Nm Núm Num"},
    {"Deut", "Deut Dt De Deu", "Dt Deut"},
    {"Josh", "Josh Jos Jsh", "Jos"},
    {"Judg", "Judg Jdg Jg Jdgs", "Jue Jc"},
    {"Ruth", "Ruth Ru Rth", "Rt Rut"},
    {"1Sam", "1Sam 1Sa 1Sm", "1S 1Sam 1Sa"},
    {"2Sam", "2Sam 2Sa 2Sm", "2S 2Sam 2Sa"},
    {"1Kgs", "1Kgs 1Ki 1Kin 1Kg", "1R 1Re 1Rey"},
    {"2Kgs", "2Kgs 2Ki 2Kin 2Kg", "2R 2Re 2Rey"},
    {"1Chr", "1Chr 1Ch 1Chron", "1Cr 1Cró 1Cro 1Crón"},
    {"2Chr", "2Chr 2Ch 2Chron", "2Cr 2Cró 2Cro 2Crón"},
    {"Ezra", "Ezra Ezr", "Esd"},
    {"Neh", "Neh Ne", "Neh Ne"},
    {"Esth", "Esth Est Es", "Est"},
    {"Job", "Job Jb", "Job"},
    {"Ps", "Ps Psa Pss Psm Psalm", "Sal Sl Salmo"},
    {"Prov", "Prov Pr Pro Prv", "Pr Prov Pro"},
    {"Eccl", "Eccl Ec Ecc Eccles Qoh", "Ec Ecl"},
    {"Song", "Song SS Sng Cant SOS", "Cnt Cant"},
    {"Isa", "Isa Is", "Is Isa"},
    {"Jer", "Jer Je Jr", "Jer Jr"},
    {"Lam", "Lam La", "Lm Lam"},
    {"Ezek", "Ezek Eze Ezk", "Ez Eze"},
    {"Dan", "Dan Da Dn", "Dn Dan"},
    {"Hos", "Hos Ho", "Os"},
    {"Joel", "Joel Jl Joe", "Jl"},
    {"Amos", "Amos Am Amo", "Am"},
    {"Obad", "Obad Ob Oba", "Abd Ab"},
    {"Jonah", "Jonah Jon Jnh", "Jon"},
    {"Mic", "Mic Mi Mc", "Mi Miq"},
    {"Nah", "Nah Na", "Nah"},
    {"Hab", "Hab Hb", "Hab Ha"},
    {"Zeph", "Zeph Zep Zp", "Sof So"},
    {"Hag", "Hag Hg", "Hag Ag"},
    {"Zech", "Zech Zec Zc", "Zac Za"},
    {"Mal", "Mal Ml", "Mal Ml"},
    {"Matt", "Matt Mt Mat", "Mt Mat"},
    {"Mark", "Mark Mk Mr Mrk", "Mr Mc Mar"},
    {"Luke", "Luke Lk Lu Luk", "Lc Lu Luc"},
    {"John", "John Jn Jhn Joh", "Jn"},
    {"Acts", "Acts Ac Act", "Hch Hech"},
    {"Rom", "Rom Ro Rm", "Ro Rom Rm"},
    {"1Cor", "1Cor 1Co", "1Co 1Cor"},
    {"2Cor", "2Cor 2Co", "2Co 2Cor"},
    {"Gal", "Gal Ga", "Gá Gal"},
    {"Eph", "Eph Ephes", "Ef Efe"},
    {"Phil", "Phil Php", "Fil Flp"},
    {"Col", "Col", "Col"},
    {"1Thess", "1Thess 1Th 1Thes", "1Ts 1Tes"},
    {"2Thess", "2Thess 2Th 2Thes", "2Ts 2Tes"},
    {"1Tim", "1Tim 1Ti 1Tm", "1Ti 1Tim"},
    {"2Tim", "2Tim 2Ti 2Tm", "2Ti 2Tim"},
    {"Titus", "Titus Tit", "Tit"},
    {"Phlm", "Phlm Phm Philem", "Flm Filem"},
    {"Heb", "Heb", "He Heb"},
    {"Jas", "Jas Jm Jam", "Stg Sant"},
    {"1Pet", "1Pet 1Pe 1Pt", "1P 1Pe 1Ped"},
    {"2Pet", "2Pet 2Pe 2Pt", "2P 2Pe 2Ped"},
    {"1John", "1John 1Jn 1Jo 1Jhn", "1Jn"},
    {"2John", "2John 2Jn 2Jo 2Jhn", "2Jn"},
    {"3John", "3John 3Jn 3Jo 3Jhn", "3Jn"},
    {"Jude", "Jude Jud Jd", "Jud"},
    {"Rev", "Rev Re Rv", "Ap Apoc"},
    {"Tob", "Tob Tb", ""},
    {"Jdt", "Jdt Jth", ""},
    {"EsthGr", "EsthGr GkEsth AddEsth", ""},
    {"AddEsth", "AddEsth EsthGr GkEsth", ""},
    {"Wis", "Wis Wisd Ws", ""},
    {"Sir", "Sir Ecclus", ""},
    {"Bar", "Bar", ""},
    {"EpJer", "EpJer LetJer", ""},
    {"PrAzar", "PrAzar Aza", ""},
    {"Sus", "Sus", ""},
    {"Bel", "Bel", ""},
    {"1Macc", "1Macc 1Mac 1Ma", ""},
    {"2Macc", "2Macc 2Mac 2Ma", ""},
    {"3Macc", "3Macc 3Mac 3Ma", ""},
    {"4Macc", "4Macc 4Mac 4Ma", ""},
    {"1Esd", "1Esd 1Es", ""},
    {"2Esd", "2Esd 2Es", ""},
    {"PrMan", "PrMan Man", ""},
    {"AddPs", "Ps151 AddPs", ""},
    {"AddDan", "AddDan", ""},
};

// Splits on single blanks; the end > start test drops empty words, so "Gn  Gén" gives {"Gn",
// "Gén"} and empty text gives an empty vector.
std::vector<std::string> SplitBlanks(std::string_view text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            words.emplace_back(text.substr(start, end - start));
        // When no blank remains, end is text.size(), so start passes the end and the loop stops.
        start = end + 1;
    }
    return words;
}

// "1Cor" -> length of the leading digits when letters follow them, else 0.
std::size_t NumberPrefixLength(const std::string& a) {
    // "1Cor" gives 1, since a letter follows the digit; "151" gives 0, since digits run to the
    // end; "Ps151" gives 0, since there is no leading digit.
    std::size_t n = 0;
    while (n < a.size() && std::isdigit(static_cast<unsigned char>(a[n])))
        ++n;
    return n > 0 && n < a.size() && !std::isdigit(static_cast<unsigned char>(a[n])) ? n : 0;
}

// The word without the acute accents and diaeresis of Spanish, so "Genesis" finds "Génesis".
std::string WithoutAccents(const std::string& w) {
    // Each two-byte UTF-8 accented vowel, paired with its plain ASCII letter.
    static const std::pair<std::string_view, char> Letters[] = {
        {"á", 'a'}, {"é", 'e'}, {"í", 'i'}, {"ó", 'o'}, {"ú", 'u'}, {"ü", 'u'},
        {"Á", 'A'}, {"É", 'E'}, {"Í", 'I'}, {"Ó", 'O'}, {"Ú", 'U'}, {"Ü", 'U'},
    };
    std::string out;
    for (std::size_t i = 0; i < w.size();) {
        bool replaced = false;
        for (const auto& [accented, plain] : Letters) {
            // Compares at most accented.size() bytes from i; a shorter tail never matches, so a
            // split sequence at the end is copied as it is.
            if (w.compare(i, accented.size(), accented) == 0) {
                out += plain;
                i += accented.size();
                replaced = true;
                break;
            }
        }
        if (!replaced)
            out += w[i++];
    }
    return out;
}

} // namespace

// The result is the 1-based position in CanonicalBooks: "Gen" gives 1, "Jas" gives 45 because
// James follows Acts, "Rom" gives 52, and an unknown name such as "Tob" gives 0.
int CanonicalBookNumber(const std::string& osisName) {
    auto it = std::find(CanonicalBooks.begin(), CanonicalBooks.end(), osisName);
    return it == CanonicalBooks.end() ? 0 : static_cast<int>(it - CanonicalBooks.begin()) + 1;
}

bool IsOldTestamentBook(const std::string& osisName) {
    int n = CanonicalBookNumber(osisName);
    // The n >= 1 test keeps the 0 of unknown books out of the Old Testament.
    return n >= 1 && n <= 39;
}

bool IsNewTestamentBook(const std::string& osisName) {
    // A lower bound suffices, since unknown books give 0 and no number exceeds 66.
    return CanonicalBookNumber(osisName) >= 40;
}

// Takes the first row whose OSIS name matches. Only "en" and "es" get lists; any other language,
// or a name with no row, gives an empty vector.
std::vector<std::string> CommonAbbreviations(const std::string& osisName, const std::string& language) {
    for (const TAbbreviations& row : AbbreviationTable) {
        if (row.Osis != osisName)
            continue;
        if (language == "es" && !row.Spanish.empty())
            return SplitBlanks(row.Spanish);
        if (language == "en" || language == "es")
            return SplitBlanks(row.English);
        return {};
    }
    return {};
}

// Collects words in the order they are first added. The add lambda skips empty and already present
// words with a linear search.
std::string ShortNameList(const std::vector<std::string>& abbreviations, const std::string& fullName) {
    std::vector<std::string> words;
    auto add = [&words](const std::string& w) {
        if (!w.empty() && std::find(words.begin(), words.end(), w) == words.end())
            words.push_back(w);
    };
    for (const std::string& a : abbreviations)
        add(a);
    // For {"1Co", "Gn"} this adds "1 Co", "1 Co." and "Gn.", after the abbreviations themselves.
    for (const std::string& a : abbreviations) {
        if (std::size_t n = NumberPrefixLength(a)) {
            // The reader types "1 Cor." (a dot lets a name hold a blank) or "1 Cor".
            add(a.substr(0, n) + ' ' + a.substr(n));
            add(a.substr(0, n) + ' ' + a.substr(n) + '.');
        } else if (a != fullName) {
            add(a + '.');
        }
    }
    // A full name holding a blank is left out, since the blank-separated result would split it
    // into two words.
    if (fullName.find(' ') == std::string::npos)
        add(fullName);
    // The count is fixed before the loop, so the accent-free copies are not visited again. For a
    // word without accents the copy equals the word, and add drops it: "Gén." adds "Gen.", while
    // "Gen." adds nothing.
    for (std::size_t i = 0, n = words.size(); i < n; ++i)
        add(WithoutAccents(words[i]));
    // Joins the words with single blanks, in the order they were added.
    std::string list;
    for (const std::string& w : words)
        list += (list.empty() ? "" : " ") + w;
    return list;
}

} // namespace versaro
