#include "tools/import/study_links.h"

#include "engine/nav_command.h"
#include "tools/import/book_names.h"

#include <cctype>
#include <vector>

namespace versaro {
namespace {

bool AllDigits(const std::string& text) {
    if (text.empty() || text.size() > 6)
        return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// "Gen.4.25" as its book and numbers; false when it is not of that shape.
bool SplitOsisId(const std::string& id, std::string& book, std::vector<int>& numbers) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (true) {
        std::size_t dot = id.find('.', at);
        parts.push_back(id.substr(at, dot == std::string::npos ? std::string::npos : dot - at));
        if (dot == std::string::npos)
            break;
        at = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    book = parts[0];
    numbers.clear();
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (!AllDigits(parts[i]) || std::stoi(parts[i]) < 1)
            return false;
        numbers.push_back(std::stoi(parts[i]));
    }
    return true;
}

} // namespace

int KjvBookNumber(const std::string& osisName) {
    int canonical = CanonicalBookNumber(osisName);
    if (canonical <= 44)
        return canonical; // the Old Testament, the Gospels and Acts, or 0
    if (canonical <= 51)
        return canonical + 14; // James to Jude follow Hebrews
    if (canonical <= 65)
        return canonical - 7; // Romans to Hebrews follow Acts
    return 66;
}

std::string OsisRefCommand(const std::string& osisRef, const std::string& bibleToken) {
    std::string ref = osisRef.substr(0, osisRef.find(' '));
    std::size_t colon = ref.find(':');
    if (colon != std::string::npos)
        ref = ref.substr(colon + 1); // a work prefix, "Bible:"
    std::size_t dash = ref.find('-');
    std::string book;
    std::vector<int> first;
    if (!SplitOsisId(ref.substr(0, dash), book, first))
        return {};
    int number = KjvBookNumber(book);
    if (number == 0)
        return {};
    TGoCommand command{bibleToken, {number}, false, {}};
    command.Numbers.insert(command.Numbers.end(), first.begin(), first.end());
    std::string endBook;
    std::vector<int> last;
    if (dash != std::string::npos && first.size() == 2 && SplitOsisId(ref.substr(dash + 1), endBook, last) &&
        endBook == book && last.size() == 2 && last[0] == first[0] && last[1] > first[1])
        command.Numbers.push_back(last[1]);
    return command.Text();
}

std::string StrongsCommand(const std::string& text, const std::string& greekToken,
                           const std::string& hebrewToken) {
    std::string t;
    for (char c : text)
        if (c != ' ')
            t += c;
    if (t.size() < 2)
        return {};
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
    std::string digits = t.substr(1);
    if ((letter != 'G' && letter != 'H') || !AllDigits(digits) || std::stoi(digits) < 1)
        return {};
    return GoChapter(letter == 'G' ? greekToken : hebrewToken, 1, std::stoi(digits));
}

} // namespace versaro
