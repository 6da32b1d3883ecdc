#pragma once

#include <string>
#include <vector>

namespace versaro {

// A scripture reference found in an entry's markup.
struct TFoundReference {
    std::string Target;      // the osisRef (or ThML passage) attribute, else the element's text
    bool IsOsisRef = false;  // Target is an attribute value, not text meant for people
    std::string Text;        // the element's text for people, read where the attribute fails
    std::string AnnotateRef; // the osisRef of the enclosing commentary section, if any
    bool InCrossReferenceNote = false;
};

// The references of an entry in the order they stand, leaving out those that name the
// note's own verse (type "annotateRef" or subType "x-origin").
std::vector<TFoundReference> FindReferences(const std::string& raw);

} // namespace versaro
