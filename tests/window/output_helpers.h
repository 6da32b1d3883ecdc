#pragma once

// Modules and tools the output tests share: a psalter long enough to print on many
// pages, and the PDF reader of poppler-utils.
#include "window_fixture.h"

#include <QProcess>
#include <QStringList>

#include <string>

namespace versaro {

// A Bible module "psalter" with 19 books of which only book 19, Psalms, has a file: 150
// chapters; chapter 1 holds 20 verses (one page), chapter 119 holds 1000 (more than 17
// pages), the others one verse. Verse texts never contain the chapter's title.
inline void WritePsalter(const TWindowFixture& fixture, const std::string& extraDescriptorLines = {}) {
    std::string descriptor = "BibleName=Long Psalter\r\nBibleShortName=LP\r\nBible=y\r\nOldTestament=y\r\n"
                             "NewTestament=n\r\nApocrypha=n\r\nChapterSign=<h4>\r\nVerseSign=<p>\r\n"
                             "DesiredFontCharset=0\r\n" +
                             extraDescriptorLines + "BookQty=19\r\n\r\n";
    for (int book = 1; book <= 18; ++book)
        descriptor += "PathName=none.htm\r\nFullName=Book" + std::to_string(book) + "\r\nShortName=B" +
                      std::to_string(book) + "\r\nChapterQty=1\r\n\r\n";
    descriptor += "PathName=psalms.htm\r\nFullName=Psalms\r\nShortName=Ps\r\nChapterQty=150\r\n";
    fixture.WriteProgramFile("psalter/versaro.ini", descriptor);

    std::string book = "<html><body>\r\n";
    for (int chapter = 1; chapter <= 150; ++chapter) {
        book += "<h4>Chapter " + std::to_string(chapter) + "</h4>\r\n";
        const int verses = chapter == 1 ? 20 : chapter == 119 ? 1000 : 1;
        for (int verse = 1; verse <= verses; ++verse)
            book += "<p>" + std::to_string(verse) + " the song of the long page goes on, line " +
                    std::to_string(verse) + "\r\n";
    }
    fixture.WriteProgramFile("psalter/psalms.htm", book);
}

// Output of a poppler tool, empty when it did not run.
inline QString Poppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int PdfPageCount(const QString& pdf) {
    for (const QString& line : Poppler(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return 0;
}

// The non-empty lines of one page (from 1), trimmed, as pdftotext lays them out.
inline QStringList PdfPageLines(const QString& pdf, int page) {
    const QString number = QString::number(page);
    const QString text =
        Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), number,
                                              QStringLiteral("-l"), number, pdf, QStringLiteral("-")});
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed().remove(QLatin1Char('\f'));
        if (!trimmed.isEmpty())
            lines << trimmed;
    }
    return lines;
}

} // namespace versaro
