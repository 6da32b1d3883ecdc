/*
 * Table-driven checks of SplitItems, which cuts a value at each occurrence of a separator and
 * trims the pieces. An empty piece before or between separators is kept. A blank or empty tail
 * after the last separator adds no item. An empty or blank value gives no items, and an empty
 * separator leaves the value whole.
 */
#include "lang/item_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace versaro {
namespace {

struct TItemsCase {
    const char* Name;
    std::string Value;
    std::string Separator;
    std::vector<std::string> Expected;
};

// Worked case: " , " gives one empty item, because the blank before the comma is a kept empty
// piece and the blank after it is a dropped tail; with ";;", "a;;b;c" cuts only at the double
// mark.
const TItemsCase ItemsCases[] = {
    {"PiecesAreTrimmed", "All books, Some books", ",", {"All books", "Some books"}},
    {"EmptyPieceBetweenSeparatorsIsKept", "a,,b", ",", {"a", "", "b"}},
    {"TrailingSeparatorAddsNoItem", "a,b,", ",", {"a", "b"}},
    {"LeadingSeparatorGivesEmptyFirstItem", ",a", ",", {"", "a"}},
    {"BlankRestIsDropped", " , ", ",", {""}},
    {"SingleItem", " single ", ",", {"single"}},
    {"EmptyValueGivesNoItems", "", ",", {}},
    {"BlankValueGivesNoItems", "   ", ",", {}},
    {"LongerSeparator", "a;;b;c", ";;", {"a", "b;c"}},
    {"EmptySeparatorCutsNothing", "a,b", "", {"a,b"}},
    {"NumbersThenLastItem", "100,200,1000,no limit", ",", {"100", "200", "1000", "no limit"}},
};

class ItemListTest : public testing::TestWithParam<TItemsCase> {};

TEST_P(ItemListTest, SplitsValueByListRule) {
    const TItemsCase& c = GetParam();
    EXPECT_EQ(SplitItems(c.Value, c.Separator), c.Expected);
}

// Each case's Name becomes the gtest test name, so Names must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(ListRule, ItemListTest, testing::ValuesIn(ItemsCases),
                         [](const testing::TestParamInfo<TItemsCase>& info) { return info.param.Name; });

} // namespace
} // namespace versaro
