/*
 * Collects the scripture references of an entry's markup as WalkMarkup feeds tags and text to a
 * TReferenceScanner. The scanner keeps the enclosing container divisions and one milestone
 * division to attach the commentary section's annotateRef, notes whether a cross-reference note is
 * open, and holds one open reference element whose text gathers until its closing tag. Result
 * moves the list out, so it is read once.
 */
#include "tools/import/reference_scan.h"

#include "tools/import/markup_tag.h"

namespace versaro {
namespace {

class TReferenceScanner {
public:
    void Tag(const TMarkupTag& tag) {
        if (tag.Name == "div")
            return Division(tag);
        if (tag.Name == "note") {
            // A self-closing note leaves the flag as it is; any closing note clears it, even
            // inside an outer cross-reference note.
            if (!tag.SelfClosing)
                InCrossReferenceNote = !tag.Closing && tag.Attribute("type") == "crossReference";
            return;
        }
        if (tag.Name != "reference" && tag.Name != "scripRef")
            return;
        if (tag.Closing)
            return EndReference();
        // Skipping stops the text of an open self-reference from being gathered; its closing tag
        // then only resets the flags, as Open was not set for it.
        if (tag.Attribute("type") == "annotateRef" || tag.Attribute("subType") == "x-origin") {
            if (!tag.SelfClosing)
                Skipping = true;
            return;
        }
        TFoundReference found;
        found.Target = tag.Name == "reference" ? tag.Attribute("osisRef") : tag.Attribute("passage");
        // Without an attribute, Target stays empty here and is filled from the element's text in
        // Text.
        found.IsOsisRef = !found.Target.empty();
        found.AnnotateRef = CurrentAnnotateRef();
        found.InCrossReferenceNote = InCrossReferenceNote;
        // A self-closing element has no text, so it counts only when its attribute gives a target.
        if (tag.SelfClosing) {
            if (found.IsOsisRef)
                Found.push_back(found);
            return;
        }
        Open = true;
        Pending = found;
    }

    void Text(const std::string& text) {
        if (!Open || Skipping)
            return;
        Pending.Text += text;
        // Text may arrive in several pieces; for an element without an attribute each piece also
        // extends Target, so "Gen" and " 1:1" join into "Gen 1:1".
        if (!Pending.IsOsisRef)
            Pending.Target += text;
    }

    std::vector<TFoundReference> Result() { return std::move(Found); }

private:
    void EndReference() {
        // An element that gathered no text and had no attribute is dropped.
        if (Open && !Pending.Target.empty())
            Found.push_back(Pending);
        Open = false;
        Skipping = false;
    }

    // Milestones (sID, eID) set and clear one MilestoneRef, the eID only when its annotateRef
    // matches; each container division pushes its ref, even an empty one, so that every closing
    // div pops its own entry.
    void Division(const TMarkupTag& tag) {
        std::string ref = tag.Attribute("annotateRef");
        if (!tag.Attribute("sID").empty()) {
            if (!ref.empty())
                MilestoneRef = ref;
        } else if (!tag.Attribute("eID").empty()) {
            if (!ref.empty() && ref == MilestoneRef)
                MilestoneRef.clear();
        } else if (tag.Closing) {
            if (!Divisions.empty())
                Divisions.pop_back();
        } else if (!tag.SelfClosing) {
            Divisions.push_back(ref);
        }
    }

    std::string CurrentAnnotateRef() const {
        // A milestone wins; otherwise the innermost container with a ref does: an outer div with
        // annotateRef "Gen.1" around an inner one without gives "Gen.1".
        if (!MilestoneRef.empty())
            return MilestoneRef;
        for (auto it = Divisions.rbegin(); it != Divisions.rend(); ++it)
            if (!it->empty())
                return *it;
        return {};
    }

    std::vector<TFoundReference> Found;
    std::vector<std::string> Divisions;
    std::string MilestoneRef;
    TFoundReference Pending;
    bool Open = false;
    bool Skipping = false;
    bool InCrossReferenceNote = false;
};

} // namespace

std::vector<TFoundReference> FindReferences(const std::string& raw) {
    TReferenceScanner scanner;
    WalkMarkup(raw, scanner, [](const std::string&) {}); // text after an unclosed "<" holds no reference
    return scanner.Result();
}

} // namespace versaro
