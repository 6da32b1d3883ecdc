#pragma once

#include "tools/import/markup_tag.h"

#include <functional>
#include <string>

// Reduction of the markup of commentaries and dictionaries (OSIS, and the TEI of SWORD's
// lexicons) to the HTML a page of an other book shows: bold, italic, line breaks and links.
// Works on UTF-8 and knows nothing of SWORD itself.
namespace versaro {

// The "go" command a reference element stands for ("go kjv 1 1 1"), or empty when it
// leads nowhere; given the element's opening tag and its text as written.
using TLinkResolver = std::function<std::string(const TMarkupTag& tag, const std::string& text)>;

// Put between the lines of an entry where the source breaks its lines (TEI "lb") when
// these breaks are to become lines of their own; other breaks are always "<br>".
constexpr char LineBreakMark = '\n';

struct TStudyMarkupOptions {
    TLinkResolver Link;             // null: references stay plain text
    bool SplitAtLineBreaks = false; // "lb" gives LineBreakMark instead of "<br>"
};

// The entry's text, HTML-escaped, with <b>, <i>, <br> and <a href="..."> as its only tags,
// all closed. Notes and Strong's numbers are dropped; runs of blanks are one blank and runs
// of breaks one break; no break starts or ends the text.
std::string ReduceStudyMarkup(const std::string& raw, const TStudyMarkupOptions& options);

} // namespace versaro
