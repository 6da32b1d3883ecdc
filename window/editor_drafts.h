#pragma once

#include <QString>

#include <map>
#include <string>

namespace versaro {

// What the reader typed in the memo and bookmark editor and left there, neither stored nor
// cancelled (a click on the page, another panel's key): opened again for the same verse or
// bookmark, the editor shows that text again. Drafts live in memory only; nothing reaches
// a list file before the reader stores it.
class TEditorDrafts {
public:
    // The editor opens on target (a verse's memo, a bookmark), whose text so far is
    // original. Returns the text to show: the draft left for target, else original.
    QString Open(const std::string& target, const QString& original);
    // The editor closes without storing: its text is kept as target's draft, unless it is
    // the text the editor opened with.
    void Leave(const QString& text);
    // Stored or cancelled: the open target keeps no draft.
    void Close();

    bool IsOpen() const { return !OpenTarget.empty(); }
    bool HasDraft(const std::string& target) const { return Drafts.count(target) != 0; }

private:
    std::map<std::string, QString> Drafts;
    std::string OpenTarget;
    QString OpenedWith;
};

} // namespace versaro
