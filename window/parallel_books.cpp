// The modules of a parallel page beside the open one.
#include "window/main_form.h"

#include "engine/bible_numbering.h"
#include "engine/nav_command.h"
#include "platform/error_guard.h"
#include "platform/text_convert.h"
#include "window/parallel_page.h"

#include <algorithm>

namespace versaro {

std::string TMainForm::ModuleToken() const {
    std::string token = MainBook.ShortPath;
    for (const std::unique_ptr<TBible>& other : ParallelBooks)
        token += "+" + other->ShortPath;
    return token;
}

void TMainForm::GoParallelFavourite(const std::string& token) {
    // The chapter being read, in the leading module's numbering; else its beginning.
    int book = 1;
    int chapter = 1;
    TBible leading;
    try {
        leading.LoadIniFile(ResolveModulePath(ParallelModuleNames(token).front() + "/versaro.ini"));
        const int canonicalBook = MainBookNumbered ? CanonicalBookOf(MainBook, MainBook.CurrentBook) : 0;
        if (const int own = leading.Bible ? BookAtCanonical(leading, canonicalBook) : 0; own > 0) {
            book = own;
            chapter = std::clamp(MainBook.CurrentChapter, 1, std::max(leading.ChapterQty[own], 1));
        }
    } catch (const std::exception&) {
        // A leading module that cannot be read: the go command below tells what it tells.
    }
    ProcessCommand(GoChapter(token, book, chapter));
}

std::string TMainForm::PlaceInParallelPage(const std::string& link) const {
    if (ParallelBooks.empty() || PageKind != TPageKind::Chapter || !link.starts_with("go "))
        return link;
    try {
        const TGoCommand go = TGoCommand::Parse(link);
        if (ParallelModuleNames(go.Module).size() != 1)
            return link; // a link to modules side by side names its own
        const std::string path =
            IsModulePath(go.Module) ? go.Module : ResolveModulePath(go.Module + "/versaro.ini");
        if (path.empty())
            return link;
        TBible linked;
        linked.LoadIniFile(path);
        if (!linked.Bible)
            return link; // a commentary or a dictionary opens alone, as from a single page
        const std::string place = ParallelPlaceOf(go, linked, MainBook, ModuleToken());
        return place.empty() ? link : place;
    } catch (const std::exception&) {
        return link; // a link that cannot be read goes its usual way, and tells what it tells
    }
}

void TMainForm::OpenParallelBooks(const std::vector<std::string>& names) {
    std::vector<std::unique_ptr<TBible>> opened;
    std::vector<std::string> missing;
    for (std::size_t at = 1; at < names.size(); ++at) {
        const std::string path = ResolveModulePath(names[at] + "/versaro.ini");
        // The modules of the page before are opened already: moving through chapters reads no descriptor.
        auto kept = std::find_if(
            ParallelBooks.begin(), ParallelBooks.end(),
            [&](const std::unique_ptr<TBible>& other) { return other && other->IniFile == path; });
        if (!path.empty() && kept != ParallelBooks.end()) {
            opened.push_back(std::move(*kept));
            continue;
        }
        auto module = std::make_unique<TBible>();
        try {
            if (!path.empty())
                module->LoadIniFile(path);
        } catch (const std::exception&) {
            module->Bible = false;
        }
        if (path.empty() || !module->Bible)
            missing.push_back(names[at]);
        else
            opened.push_back(std::move(module));
    }
    ParallelBooks = std::move(opened);
    for (const std::string& name : missing) {
        QString text = AnsiToQ(Lang.GetValue("ParallelModuleMissing"));
        ShowError(this, text.replace(QStringLiteral("%s"), AnsiToQ(name)));
    }
}

} // namespace versaro
