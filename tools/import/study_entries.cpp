/*
 * Gets keys, entries and configuration values out of SWORD modules as UTF-8 and shapes text for
 * pages. IsUtf8 checks only the lead and continuation bit patterns; EntryUtf8, ConfigText and
 * LexiconEntries convert with ToUtf8 whenever the bytes fail it. LexiconEntries walks a dictionary
 * from its top, reporting progress before each entry.
 */
#include "tools/import/study_entries.h"

#include "engine/string_procs.h"
#include "tools/import/html_text.h"
#include "tools/import/import_progress.h"
#include "tools/import/study_markup.h"
#include "tools/import/sword_library.h"

#include "platform/code_page.h"

#include <swld.h>
#include <swmodule.h>

namespace versaro {

bool IsUtf8(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        auto u = static_cast<unsigned char>(text[at]);
        // The lead byte fixes the length: "é" as C3 A9 gives 2, and A9 passes as a continuation
        // byte; a stray continuation byte or a lead of F8 and above gives 0.
        std::size_t length = u < 0x80             ? 1
                             : (u & 0xE0) == 0xC0 ? 2
                             : (u & 0xF0) == 0xE0 ? 3
                             : (u & 0xF8) == 0xF0 ? 4
                                                  : 0;
        // A sequence cut off by the end of the text fails.
        if (length == 0 || at + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80)
                return false;
        at += length;
    }
    return true;
}

std::string EntryUtf8(sword::SWModule& module) {
    std::string raw = module.getRawEntry();
    // Kept as it is when declared UTF-8 or when its bytes already pass; otherwise converted.
    return module.getEncoding() == sword::ENC_UTF8 || IsUtf8(raw) ? raw : ToUtf8(raw, 0);
}

std::string ConfigText(const sword::SWModule& module, const char* key, const std::string& fallback) {
    std::string value = ConfigEntry(module, key);
    if (value.empty())
        value = fallback;
    // The fallback goes through the same check as a configured value.
    return IsUtf8(value) ? value : ToUtf8(value, 0);
}

std::string TrimmedBlanks(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // Only ' ' is trimmed, not tabs: "  ab " gives "ab".
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Heading(const std::string& command, const std::string& text) {
    if (command.empty())
        return "<b>" + EscapeHtmlText(text) + "</b>";
    return "<b><a href=\"" + command + "\">" + EscapeHtmlText(text) + "</a></b>";
}

std::vector<TLexiconEntry> LexiconEntries(sword::SWModule& module, TProgress& progress) {
    auto* lexicon = dynamic_cast<sword::SWLD*>(&module);
    // A module that is not an SWLD reports 0 as the total.
    const long total = lexicon ? lexicon->getEntryCount() : 0;
    std::vector<TLexiconEntry> entries;
    // popError after increment signals that the walk has passed the last entry.
    for (module.setPosition(sword::TOP); !module.popError(); module.increment()) {
        // Reported before the entry is added, so the first step is 0 of the total.
        progress.Step(static_cast<long>(entries.size()), total);
        std::string keyText = module.getKeyText();
        if (!IsUtf8(keyText))
            keyText = ToUtf8(keyText, 0);
        entries.push_back({TrimmedBlanks(keyText), EntryUtf8(module)});
    }
    return entries;
}

} // namespace versaro
