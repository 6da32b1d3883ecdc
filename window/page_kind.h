#pragma once

namespace versaro {

// What the viewer shows. Copying, printing and the context menu treat both file kinds alike.
enum class TPageKind {
    Chapter,    // a chapter or range of verses composed from the open module
    File,       // an HTML file
    ModuleFile, // an HTML file of a module: a search results page
};

// What a pop-up panel that serves more than one feature is showing.
enum class TPanelMode {
    None,
    HistoryList,    // the history panel lists the places shown
    BookmarkList,   // the history panel lists the bookmarks
    Memo,           // the memo panel edits a verse memo
    BookmarkEditor, // the memo panel describes a new bookmark
};

} // namespace versaro
