// Search panel and results page.
#include "window/main_form.h"

namespace versaro {

void TMainForm::SearchButtonClick() {}

void TMainForm::FindButtonClick() {}

void TMainForm::MainBookVerseFound(TBible&, int, int, int, int, const std::string&) {}

void TMainForm::MainBookSearchComplete(TBible&) {}

void TMainForm::FillSearchRanges() {}

} // namespace versaro
