// The headings of a parallel page fitted to its columns: a word of a heading is never split
// between two lines, however narrow the page; the page is composed again when its width asks
// for other headings.
#include "window/main_form.h"

#include "platform/code_page.h"
#include "platform/html_viewer.h"
#include "window/event_hook.h"
#include "window/parallel_page.h"

#include <QFontMetrics>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

namespace versaro {

namespace {

// A cell's padding on both sides; the table spans the page's width, the document's margins aside.
constexpr int CellPadding = 2 * 4;

} // namespace

std::vector<std::string> TMainForm::FittedParallelHeadings() const {
    std::vector<TParallelColumn> columns;
    for (const TBible* module : ParallelModules()) {
        const int charset = CharsetOf(*module);
        columns.push_back(
            {ToUtf8(module->BibleName, charset), "", {}, ToUtf8(module->BibleShortName, charset)});
    }
    // Headings are bold, in the text's size: one step above the page's font.
    QFont font = Browser->document()->defaultFont();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    const QFontMetrics metrics(font, Browser->viewport());
    const int table =
        Browser->viewport()->width() - 2 * static_cast<int>(Browser->document()->documentMargin());
    const int width =
        std::max(table / static_cast<int>(std::max<std::size_t>(columns.size(), 1)) - CellPadding, 1);
    const auto wordFits = [&](const std::string& word) {
        return metrics.horizontalAdvance(QString::fromStdString(word)) <= width;
    };
    std::vector<std::string> headings = FittedHeadings(columns, wordFits);
    for (std::size_t at = 0; at < headings.size(); ++at)
        if (headings[at].empty()) // even the short name is too wide: it is cut, and shows it is
            headings[at] =
                metrics.elidedText(QString::fromStdString(columns[at].ShortHeading), Qt::ElideRight, width)
                    .toStdString();
    return headings;
}

std::vector<const TBible*> TMainForm::ParallelModules() const {
    std::vector<const TBible*> modules{&MainBook};
    for (const std::unique_ptr<TBible>& other : ParallelBooks)
        modules.push_back(other.get());
    return modules;
}

void TMainForm::WatchParallelHeadings() {
    auto* resized = new TEventHook(Browser, [this](QObject*, QEvent* event) {
        if (event->type() == QEvent::Resize && !ParallelHeadingsShown.empty() && !ParallelRefitPending) {
            ParallelRefitPending = true; // a drag of the window's edge refits once it pauses
            QTimer::singleShot(0, this, [this] {
                ParallelRefitPending = false;
                RunHandler([this] { RefitParallelHeadings(); });
            });
        }
        return false;
    });
    resized->Watch(Browser);
}

void TMainForm::RefitParallelHeadings() {
    if (PageKind != TPageKind::Chapter || ParallelBooks.empty() || Preview.Shown() ||
        FittedParallelHeadings() == ParallelHeadingsShown)
        return;
    // The same verses again, at the line the reader has at the top.
    const int position = Browser->Position();
    const bool range = PageFirstVerse > 1 || PageLastVerse < static_cast<int>(MainBook.Verses.size());
    int book = MainBook.CurrentBook;
    int chapter = MainBook.CurrentChapter;
    int fromVerse = range ? PageFirstVerse : PageStartVerse;
    int toVerse = range ? PageLastVerse : 0;
    ComposeChapterPage(book, chapter, fromVerse, toVerse);
    Browser->SetPosition(position);
}

} // namespace versaro
