/*
 * Wraps the desktop and POSIX calls the program needs: opening addresses or local files with the
 * default handler, the clipboard, the executable's folder, and a private temporary folder.
 * RemoveFolderFiles takes the folder MakePrivateTempFolder returns, opens it once, and lists,
 * checks and unlinks its entries through that one descriptor.
 */
#include "platform/system_services.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QUrl>

#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace versaro {
namespace {

bool HasPrefix(const QString& text, const char* prefix) {
    return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

// Unlinks every entry of the open folder that is not itself a folder.
void UnlinkEntries(int folder) {
    // fdopendir owns the descriptor it gets and closedir closes it, so it gets a duplicate and the
    // caller's descriptor stays open for fstatat and unlinkat.
    DIR* dir = fdopendir(dup(folder));
    if (!dir)
        return;
    // Names are gathered here and unlinked only after the listing is closed, so the directory does
    // not change under readdir.
    std::vector<std::string> names;
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat info {};
        if (name == "." || name == ".." || fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (!S_ISDIR(info.st_mode))
            names.push_back(name);
    }
    closedir(dir);
    for (const auto& name : names)
        unlinkat(folder, name.c_str(), 0);
}

} // namespace

bool OpenInShell(const QString& target) {
    // Two or more characters must precede the colon, so a drive path such as "C:\x" is no scheme
    // and reaches the existence test.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    QUrl url;
    if (HasPrefix(target, "http://") || HasPrefix(target, "https://") || HasPrefix(target, "mailto:") ||
        HasPrefix(target, "ftp://") || HasPrefix(target, "file:"))
        url = QUrl(target, QUrl::TolerantMode);
    else if (scheme.match(target).hasMatch() || !QFileInfo::exists(target))
        return false;
    else
        url = QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
    return url.isValid() && QDesktopServices::openUrl(url);
}

void SetClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

std::string ExecutablePath() {
    const QString dir = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
    std::string path = QFile::encodeName(dir).toStdString();
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

std::string MakePrivateTempFolder(const std::string& base) {
    std::string name = base;
    if (!name.empty() && name.back() != '/')
        name += '/';
    name += "Versaro-XXXXXX";
    // mkdtemp rewrites the XXXXXX in place, so it needs a writable, NUL-terminated copy.
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    // mkdtemp makes the folder with mode 0700 and never reuses an existing path.
    if (!mkdtemp(buffer.data()))
        return {};
    return std::string(buffer.data()) + "/";
}

bool RemoveFolderFiles(const std::string& folder) {
    std::string path = folder;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    if (path.empty())
        return false;
    // O_NOFOLLOW: a link put in the folder's place is not entered.
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    // Ownership is checked through the opened descriptor, not the path, so the folder checked is
    // the one emptied.
    const bool own = fstat(fd, &info) == 0 && info.st_uid == geteuid();
    if (own)
        UnlinkEntries(fd);
    close(fd);
    return own && rmdir(path.c_str()) == 0;
}

} // namespace versaro
