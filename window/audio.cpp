// Audio playback: the chapter's recording goes to the desktop's default player.
#include "window/main_form.h"

#include "engine/file_names.h"
#include "engine/string_procs.h"
#include "platform/html_viewer.h"
#include "platform/system_services.h"
#include "platform/text_convert.h"

#include <QFile>
#include <QMessageBox>

#include <cstdio>

namespace versaro {

namespace {

// The sound folder a module names, with "/" as separator and no trailing one; empty when
// it would lead out of the modules folders (an absolute path or a ".." step).
std::string SoundFolder(const std::string& named) {
    std::string folder = named.empty() ? std::string("Sounds") : named;
    for (char& c : folder)
        if (c == '\\')
            c = '/';
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    if (folder.empty() || folder.front() == '/' || folder.find(':') != std::string::npos)
        return {};
    const std::string padded = "/" + folder + "/";
    if (padded.find("/../") != std::string::npos)
        return {};
    return folder;
}

std::string Stem(const std::string& folder, int book, int chapter, bool threeDigits) {
    char name[32];
    std::snprintf(name, sizeof name, threeDigits ? "/%.2d/%.3d" : "/%.2d/%.2d", book, chapter);
    return folder + name;
}

} // namespace

std::string TMainForm::FindRecording() const {
    const bool named = !MainBook.SoundDirectory.empty();
    const std::string folder = SoundFolder(MainBook.SoundDirectory);
    if (folder.empty())
        return {};
    // Modules are shared as archives, which can carry links: a recording reached through a
    // link that leads out of the folders of modules is refused as a ".." step is. A folder a
    // descriptor names may also lie inside the open module's own folder (itself perhaps a link).
    // "Sounds" is the reader's own folder and may be a link to wherever the recordings are kept;
    // only what lies inside it must stay there.
    const TFoundCheck staysInside = [&](const std::string& found, const std::string& root) {
        if (!named)
            return ResolvesInside(found, ResolvePathNoCase(root + folder));
        return ResolvesInside(found, root) || ResolvesInside(found, MainBook.ModulePath);
    };
    int book = 1;
    int chapter = 1;
    int verse = 1;
    MainBook.ToCanonical(MainBook.CurrentBook, MainBook.CurrentChapter, 1, book, chapter, verse);
    for (const bool threeDigits : {true, false})
        for (const char* extension : {".wav", ".mp3"}) {
            const std::string found =
                ResolveModulePath(Stem(folder, book, chapter, threeDigits) + extension, staysInside);
            if (!found.empty())
                return found;
        }
    return {};
}

void TMainForm::SoundButtonClick() {
    if (!MainBook.Bible)
        return;
    const std::string recording = FindRecording();
    if (!recording.empty()) {
        // A file type without a player is not reported.
        OpenInShell(QFile::decodeName(QByteArray::fromStdString(recording)));
        Browser->setFocus();
        return;
    }
    QString text = AnsiToQ(Lang.GetValue("SoundNotFound"));
    const qsizetype pattern = text.indexOf(QStringLiteral("%s"));
    if (pattern >= 0)
        text.replace(pattern, 2, Browser->DocumentTitle());
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle, text, QMessageBox::Ok, this);
    box.exec();
}

} // namespace versaro
