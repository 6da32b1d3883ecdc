/*
 * Keeps unsaved editor text per target: Open records the target and its original text and returns
 * any draft, Leave stores the text as a draft or drops it if unchanged, and Close drops the open
 * target's draft.
 */
#include "window/editor_drafts.h"

namespace versaro {

QString TEditorDrafts::Open(const std::string& target, const QString& original) {
    OpenTarget = target;
    OpenedWith = original;
    const auto draft = Drafts.find(target);
    return draft != Drafts.end() ? draft->second : original;
}

void TEditorDrafts::Leave(const QString& text) {
    if (!IsOpen())
        return;
    if (text == OpenedWith)
        Drafts.erase(OpenTarget);
    else
        Drafts[OpenTarget] = text;
    OpenTarget.clear();
}

void TEditorDrafts::Close() {
    Drafts.erase(OpenTarget);
    OpenTarget.clear();
}

} // namespace versaro
