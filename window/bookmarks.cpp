// Bookmarks.
#include "window/main_form.h"

namespace versaro {

void TMainForm::BookmarkButtonClick() {}

void TMainForm::miAddBookmarkClick() {}

void TMainForm::miAddPassageBookmarkClick() {}

void TMainForm::MemoOKButtonClick() {}

void TMainForm::HistoryLBKeyDown(int&, Qt::KeyboardModifiers) {}

} // namespace versaro
