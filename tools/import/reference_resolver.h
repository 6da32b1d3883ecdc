#pragma once

#include "tools/import/reference_text.h"

#include <memory>
#include <string>
#include <vector>

namespace sword {
class VerseKey;
}

namespace versaro {

// Reads the reference elements of commentaries and dictionaries with libsword, in one
// versification and in the abbreviations of one language.
class TReferenceResolver {
public:
    TReferenceResolver(const std::string& versification, const std::string& language);
    ~TReferenceResolver();
    TReferenceResolver(const TReferenceResolver&) = delete;
    TReferenceResolver& operator=(const TReferenceResolver&) = delete;

    // The places a reference element names: those of its attribute (osisRef or passage),
    // else those of its text for people. The text is read instead of the attribute when the
    // attribute names a place that does not exist ("jud 6:24" read as Jude, which has one
    // chapter, for the text "Judges 6:24"), and the book is the one the text names when the
    // attribute's abbreviation fits it too ("jud 1" with "Read first chapter of Judges").
    // context is the OSIS reference of the entry the element stands in ("Judg.16.1"), for
    // texts without a book ("16:28"). No-break spaces read as blanks. Places that do not
    // exist are left out.
    std::vector<TPlace> Places(const std::string& attribute, const std::string& text,
                               const std::string& context);

    // The place is in the versification: its book, chapter and verse (0 for a chapter) exist.
    bool Exists(const TPlace& place) const;
    // The chapters of the book in the versification; 0 for a book it does not have.
    int ChapterCount(const std::string& osisBook) const;

private:
    struct TParsed {
        std::vector<TPlace> Places;
        bool AllExist = true; // every reference gave places, and all of them exist
    };
    TParsed ParseText(const std::string& text, const std::string& context);
    TParsed ParseAttribute(const std::string& attribute, const std::string& text, const std::string& context);
    // The book the text names by a whole word that the abbreviation also starts; empty for none.
    std::string BookNamedBy(const std::string& text, const std::string& abbreviation,
                            const std::string& otherThan) const;

    std::unique_ptr<sword::VerseKey> Parser;
    std::vector<std::pair<std::string, std::string>> BookNames; // OSIS name, its name in lower case
};

} // namespace versaro
