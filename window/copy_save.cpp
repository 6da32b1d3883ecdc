// Copy, save and open.
#include "window/main_form.h"

#include "engine/tag_filter.h"

#include "engine/nav_command.h"
#include "engine/string_procs.h"
#include "platform/dialogs.h"
#include "platform/html_viewer.h"
#include "platform/page_charset.h"
#include "platform/system_services.h"
#include "platform/text_convert.h"
#include "window/stored_text.h"
#include "window/strongs_links.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRegularExpression>

#include <algorithm>

namespace versaro {

namespace {

// Folder part of a path, with its trailing "/".
QString FolderOf(const QString& fileName) {
    return QFileInfo(fileName).absolutePath() + QLatin1Char('/');
}

// Verses first to last of the chapter the module has open, as one line of text with their
// reference, in the module's code page.
// numbers: the words' Strong's numbers the verses hold are kept, after their words.
std::string ModuleVersesAsText(const TBible& module, int first, int last, bool numbers) {
    std::string text;
    for (int v = first; v <= last; ++v)
        if (v >= 1 && v <= static_cast<int>(module.Verses.size()))
            text += " " + module.Verses[static_cast<std::size_t>(v - 1)];
    if (numbers)
        text = StrongsAsText(text);
    text += " (" + module.FullReference(module.CurrentBook, module.CurrentChapter, first, last) + ")";
    text = FilterTags(BreaksAsBlanks(text), "");
    ReplaceText(text, "\r\n", " ", true);
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    for (int pass = 0; pass < 3; ++pass)
        ReplaceText(text, "  ", " ", true);
    return text;
}

} // namespace

std::string TMainForm::VersesAsText(int first, int last) const {
    // The verses hold the numbers only while the page shows them.
    return ModuleVersesAsText(MainBook, first, last, Settings.CopyStrongs);
}

QString TMainForm::CopiedVerses(int first, int last) const {
    const QString leading = PageTextToQ(VersesAsText(first, last), ModuleCharset());
    if (ParallelBooks.empty())
        return leading;
    // A line per column, each named by its module.
    QString text = ModuleText(MainBook.BibleShortName) + leading;
    for (const std::unique_ptr<TBible>& other : ParallelBooks) {
        const int charset = CharsetOf(*other);
        text += QLatin1Char('\n') +
                PageTextToQ(other->BibleShortName + ModuleVersesAsText(*other, first, last, false), charset);
    }
    return text;
}

void TMainForm::CopyButtonClick() {
    HidePanels();
    if (Browser->SelLength() != 0) {
        Browser->CopySelection();
        if (PageKind == TPageKind::Chapter) {
            // A selection of verses goes into a letter as one line.
            static const QRegularExpression lineBreak(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
            QString text = QGuiApplication::clipboard()->text();
            text.replace(lineBreak, QStringLiteral(" "));
            if (Settings.ShowStrongs) {
                // The numbers shown right after their words: in brackets when asked for, else left out.
                static const QRegularExpression numbers(
                    QStringLiteral("(?<=[^\\s\\d])([GH]\\d{1,5}(?: [GH]\\d{1,5})*)(?![\\w])"));
                text.replace(numbers, Settings.CopyStrongs ? QStringLiteral(" [\\1]") : QString());
            }
            text.replace(QStringLiteral("  "), QStringLiteral(" "));
            SetClipboardText(text);
        }
    } else if (PageKind == TPageKind::Chapter) {
        SetClipboardText(CopiedVerses(PageFirstVerse, PageLastVerse));
    } else {
        Browser->CopySelection();
    }
}

void TMainForm::miCopyVerseClick() {
    SetClipboardText(CopiedVerses(PopupVerse, PopupVerse));
}

void TMainForm::miCopyPassageClick() {
    SetClipboardText(CopiedVerses(PopupFirstVerse, PopupLastVerse));
}

void TMainForm::SaveButtonClick() {
    // The title's letters as shown; the characters SafeFileName takes out are ASCII.
    const QString name =
        QString::fromStdString(SafeFileName(Browser->DocumentTitle().toStdString())) + QStringLiteral(".htm");
    const QString filter = QStringLiteral("HTML (*.htm *.html)");
    const QString initial = QFile::decodeName(QByteArray::fromStdString(Settings.SaveDirectory)) + name;
    const QString chosen = Answers.SaveFileName ? Answers.SaveFileName(this, initial, filter)
                                                : PickSaveFileName(this, initial, filter);
    if (chosen.isEmpty())
        return;

    // The page's own bytes, one line each with CR LF, saying which code page they are in.
    const std::string bytes = DeclareCharset(JoinLines(PageLines), Browser->CharSet());
    QFile file(chosen);
    const bool written =
        file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
        file.flush();
    if (!written) {
        QMessageBox::warning(this, ApplicationTitle, chosen + QStringLiteral("\n\n") + file.errorString());
        return;
    }
    file.close();
    Settings.SaveDirectory = QFile::encodeName(FolderOf(chosen)).toStdString();
    OpenDirectory = Settings.SaveDirectory;
}

void TMainForm::OpenButtonClick() {
    // The folder last opened or saved, this run or (saved) an earlier one.
    if (OpenDirectory.empty())
        OpenDirectory = Settings.SaveDirectory.empty() ? ExePath : Settings.SaveDirectory;
    const QString folder = QFile::decodeName(QByteArray::fromStdString(OpenDirectory));
    const QString filter = QStringLiteral("HTML (*.htm *.html);;*.* (*)");
    const QString chosen = Answers.OpenFileName ? Answers.OpenFileName(this, folder, filter)
                                                : PickOpenFileName(this, folder, filter);
    if (chosen.isEmpty())
        return;
    const QString fullName = QFileInfo(chosen).absoluteFilePath();
    TFileCommand open;
    open.Path = QFile::encodeName(fullName).toStdString();
    open.Title = StoredText(fullName); // the history shows the file name
    ProcessCommand(open.Text());
    OpenDirectory = QFile::encodeName(FolderOf(chosen)).toStdString();
}

} // namespace versaro
