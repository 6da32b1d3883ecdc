// Large pages load line by line in blocks of their own (see viewer_bench for times).
#include "viewer_fixture.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace versaro {
namespace {

TEST(ViewerLargePage, ResultsPageOfFiveThousandHitsShowsEveryHitOnItsOwnLine) {
    THtmlViewer viewer;
    viewer.LoadText(test::ResultsPage(5000));
    EXPECT_EQ(viewer.DocumentTitle(), "Search: light");
    for (int hit : {2, 2500, 5000}) {
        const int position = test::TextPosition(viewer, QString("hit %1").arg(hit));
        ASSERT_GE(position, 0) << hit;
        // The hit's line is a block of its own (the last one keeps the closing breaks).
        const QString line = viewer.document()->findBlock(position).text().section(QChar(0x2028), 0, 0);
        EXPECT_TRUE(line.startsWith("Gen")) << line.toStdString();
        EXPECT_TRUE(line.endsWith(QString("hit %1").arg(hit))) << line.toStdString();
    }
}

TEST(ViewerLargePage, LinksOfALargePageKeepTheirText) {
    THtmlViewer viewer;
    viewer.LoadText(test::ResultsPage(3000));
    const QTextBlock block = viewer.document()->findBlock(test::TextPosition(viewer, "hit 2999"));
    EXPECT_EQ(block.begin().fragment().charFormat().anchorHref(), "go kjv 30 50 30");
}

} // namespace
} // namespace versaro
